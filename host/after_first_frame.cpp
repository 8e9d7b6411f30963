/*
 * Runs a callback once after a window's first expose. A watcher parented to the window filters the
 * window's events. On the first expose that finds the window exposed, it unhooks itself, queues
 * the work and deletes itself later.
 */
#include "after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace vexlow::host {
namespace {

class FirstExposeWatcher final : public QObject {
public:
    // As a child of the window, the watcher is destroyed with it if no expose ever comes, and the
    // work then never runs.
    FirstExposeWatcher(QWindow* window, std::function<void()> work)
        : QObject(window), m_work(std::move(work)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // With the window as context, the queued call is dropped if the window is destroyed
            // before the timer fires.
            QTimer::singleShot(0, watched, m_work);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterFirstFrame(QWindow* window, std::function<void()> work) {
    if (window)
        new FirstExposeWatcher(window, std::move(work));
    else
        QTimer::singleShot(0, std::move(work));
}

} // namespace vexlow::host

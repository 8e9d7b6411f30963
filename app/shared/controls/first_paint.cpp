/*
 * Watches a widget until its first paint, then removes itself as a filter, queues the action on
 * the widget and schedules its own deletion.
 */
#include "shared/controls/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vexlow {
namespace {

class FirstPaintWatcher final : public QObject {
    Q_DISABLE_COPY_MOVE(FirstPaintWatcher)

public:
    // Parented to the widget, so the watcher and its action go away with the widget even if it
    // never paints.
    FirstPaintWatcher(QWidget* widget, std::function<void()> action)
        : QObject(widget), m_widget(widget), m_action(std::move(action)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::Paint) {
            m_widget->removeEventFilter(this);
            // Queued, so the action starts once this paint has been flushed to the screen.
            QTimer::singleShot(0, m_widget, std::move(m_action));
            deleteLater();
        }
        // The paint event is passed on rather than consumed, so the widget still draws it.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_widget;
    std::function<void()> m_action;
};

} // namespace

void afterFirstPaint(QWidget* widget, std::function<void()> action) {
    new FirstPaintWatcher(widget, std::move(action));
}

} // namespace vexlow

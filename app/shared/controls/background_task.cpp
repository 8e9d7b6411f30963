#include "shared/controls/background_task.h"

#include "core/errors.h"

#include <QPointer>
#include <QThread>
#include <memory>

namespace vexlow {

void runOffUiThread(QObject* receiver, std::function<void()> work, WorkDone done) {
    auto outcome = std::make_shared<std::optional<QString>>();
    QThread* thread = QThread::create([work = std::move(work), outcome] {
        try {
            work();
        } catch (const std::exception& error) {
            *outcome = errorMessage(error);
        } catch (...) {
            *outcome = QStringLiteral("Unknown error");
        }
    });
    // The thread has no parent: it must outlive a receiver closed while it runs, and goes once finished.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, receiver,
                     [receiver = QPointer<QObject>(receiver), outcome, done = std::move(done)] {
                         if (receiver)
                             done(*outcome);
                     });
    thread->start();
}

} // namespace vexlow

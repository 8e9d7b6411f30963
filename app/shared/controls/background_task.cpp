#include "shared/controls/background_task.h"

#include "core/database/worker_connection.h"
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

void runDatabaseWorkOffUiThread(QObject* receiver, const SqliteConnection& connection,
                                std::function<void(SqliteConnection&)> work, WorkDone done) {
    // Opened here, so a file that cannot be opened is reported like any other failure of the work.
    auto own = std::make_shared<SqliteConnection>();
    runOffUiThread(
        receiver,
        [own, path = databaseFilePath(connection), work = std::move(work)] {
            *own = openWorkerConnection(path);
            work(*own);
            own->close();
        },
        std::move(done));
}

} // namespace vexlow

#pragma once

#include <QString>
#include <functional>

namespace vexlow {

// How far a long operation has come: a short status text for the user ("Importing employees") and
// `done` of `total` steps, total 0 when the amount is not known. A service calls the callback it was given
// from the thread it runs on; an empty callback costs nothing.
struct Progress {
    QString status;
    qint64 done = 0;
    qint64 total = 0;
};

using ProgressCallback = std::function<void(const Progress&)>;

inline void reportProgress(const ProgressCallback& callback, const QString& status, qint64 done = 0,
                           qint64 total = 0) {
    if (callback)
        callback({status, done, total});
}

} // namespace vexlow

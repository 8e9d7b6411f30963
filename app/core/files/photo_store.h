#pragma once

#include <QDateTime>
#include <QString>

namespace vexlow {

// Employee photos copied into the application's support folder, one folder per employee. The program
// never deletes a stored photo; every copy gets a new, time-stamped name.
class PhotoStore {
public:
    // <app data>/vexlow/employee_photos/<employeeId>
    static QString employeeDirectory(qint64 employeeId);
    // Copies `sourcePath` into the employee's folder (created with its parents when missing) as
    // file_store::storedFileName(sourcePath, at) and returns the stored path. Throws StateError when the
    // source is missing or the copy fails.
    static QString storePhoto(qint64 employeeId, const QString& sourcePath, const QDateTime& at);
};

} // namespace vexlow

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

    // A large photo takes long to copy, so the copy is made before the save, off the interface thread:
    // stagePhoto copies `sourcePath` into the store's staging folder under a name of its own (same errors
    // as storePhoto) and returns the staged path; placeStagedPhoto then only renames it into the
    // employee's folder as storePhoto would have named the copy of `sourcePath`. Throws StateError when the
    // folder or the rename fails. Neither touches the database, so staging may run on any thread.
    static QString stagePhoto(const QString& sourcePath);
    static QString placeStagedPhoto(qint64 employeeId, const QString& stagedPath, const QString& sourcePath,
                                    const QDateTime& at);
};

} // namespace vexlow

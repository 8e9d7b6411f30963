#pragma once

#include "core/utils/progress.h"

#include <QFileDevice>
#include <QString>

// Files and folders that hold personal data (names, NI numbers, salaries) are made readable by their owner
// only, and get that mode as they are created, so there is no moment in which another account can open
// them. On systems without Unix modes the calls succeed and change nothing.
namespace vexlow::private_files {

inline constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Creates `folder` and each of its missing parents owner-only (0700); false when one cannot be made.
// Folders that exist are left as they are.
bool makeFolder(const QString& folder);

// Creates an empty owner-only (0600) file at `path` when there is none, for a writer (SQLite) that would
// otherwise create it readable by all; false when it cannot be created.
bool createEmptyFile(const QString& path);

// Gives a file opened for writing, and not yet written, the owner-only mode; false when refused.
bool makeOwnerOnly(QFileDevice& file);

// Creates the file's folder with any missing parents and writes `bytes` in one piece (temporary file, then
// rename), so a failure never leaves a half file; the file is readable by its owner only. Throws StateError
// with the reason on failure.
void writeFile(const QString& path, const QByteArray& bytes);

// Copies `source` to the new file `target` (which must not exist), created owner-only, streaming in
// chunks and reporting the bytes copied after each under `status`; on failure no part of the target is
// left and the reason is thrown as InvalidArgumentError.
void copyFile(const QString& source, const QString& target, const ProgressCallback& progress = {},
              const QString& status = {});

} // namespace vexlow::private_files

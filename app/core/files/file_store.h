#pragma once

#include "core/utils/progress.h"

#include <QString>

namespace vexlow::file_store {

// How a store words its failures, so each keeps the message its screen shows: `folderFailed` is
// followed by the folder's path, `copyFailed` by the system's reason ("%1" in it becomes the target).
struct FailureTexts {
    QString folderFailed;
    QString copyFailed;
};

// `name` with every character that is unsafe in a file name (\ / : * ? " < > |) made "_", so a chosen
// name is one valid file name everywhere and can never leave its folder.
QString sanitisedFileName(const QString& name);

// "<timeMs>_<sanitised file name of sourcePath>": every copy gets a new, time-stamped name.
QString storedFileName(const QString& sourcePath, qint64 timeMs);

// Copies `sourcePath` into `folder` (made with its parents when missing, owner-only) under
// storedFileName(), as a file only its owner can read, and returns the copy's full path; the bytes copied
// are reported as "Copying <file name>". Throws StateError, worded by `texts`, when the folder or the copy
// fails.
QString copyInto(const QString& folder, const QString& sourcePath, qint64 timeMs, const FailureTexts& texts,
                 const ProgressCallback& progress = {});

} // namespace vexlow::file_store

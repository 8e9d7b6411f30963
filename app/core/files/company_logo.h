#pragma once

#include <QString>

namespace vexlow {

// The folder logo copies live in: "<documents>/vexlow/company_logos".
QString companyLogoFolder();

// Copies the image at `sourcePath` into the logo folder (created when missing) as
// "<timeMs>_<sanitised file name>" and returns the copy's full path. Throws StateError when the
// folder cannot be made or the copy fails.
QString copyLogoIntoDocuments(const QString& sourcePath, qint64 timeMs);

} // namespace vexlow

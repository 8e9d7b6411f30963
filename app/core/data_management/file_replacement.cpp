#include "core/data_management/file_replacement.h"

#include "core/errors.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace vexlow {
namespace {

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

void replaceFile(const QString& source, const QString& target) {
    // QFile::rename refuses an existing target; std::filesystem::rename replaces it atomically (rename(2),
    // MoveFileEx with MOVEFILE_REPLACE_EXISTING).
    std::error_code error;
    std::filesystem::rename(nativePath(source), nativePath(target), error);
    if (error)
        throw InvalidArgumentError(QString::fromLocal8Bit(error.message().c_str()));
}

bool isSameExistingFile(const QString& first, const QString& second) {
    const QString canonicalFirst = QFileInfo(first).canonicalFilePath();
    return !canonicalFirst.isEmpty() && canonicalFirst == QFileInfo(second).canonicalFilePath();
}

} // namespace vexlow

// Feeds arbitrary bytes, mostly mutations of a real database file, to the check that restore runs before
// a file replaces the live database. Every file must be accepted or refused with a message; nothing else
// may escape, and nothing may crash.
#include "core/data_management/database_file_check.h"
#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

const QString& candidatePath() {
    static const QTemporaryDir folder;
    static const QString path = QDir(folder.path()).filePath(QStringLiteral("candidate.db"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QFile file(candidatePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    try {
        vexlow::requireVexlowDatabaseFile(candidatePath());
    } catch (const vexlow::InvalidArgumentError& error) {
        if (error.message().isEmpty())
            std::abort();
    }
    return 0;
}

/*
 * Creates folders, files and copies with owner-only modes from the start. makeFolder and copyFile
 * serve the stores, and writeFile writes whole files through QSaveFile.
 */
#include "core/files/private_files.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vexlow::private_files {
namespace {

constexpr qint64 kCopyChunk = 1 << 20;

} // namespace

bool makeFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (info.exists() || info.isRoot())
        return false;
    // Parents are made first, by recursion: for "/a/b/c" with only "/a" present, "/a/b" and then
    // "/a/b/c" are created, each 0700. A file in the way, or reaching the root, fails.
    return makeFolder(info.absolutePath()) && QDir().mkdir(info.absoluteFilePath(), kOwnerOnlyFolder);
}

bool createEmptyFile(const QString& path) {
    QFile file(path);
    if (file.exists())
        return true;
    // NewOnly fails rather than opening a file that appeared after the exists check.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnlyFile);
}

bool makeOwnerOnly(QFileDevice& file) {
    return file.setPermissions(kOwnerOnlyFile);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw StateError(QStringLiteral("Could not create the folder ") + folder);
    QSaveFile file(path);
    // The mode is set before any byte is written, and a short write or a failed commit leaves the
    // target untouched.
    if (!file.open(QIODevice::WriteOnly) || !makeOwnerOnly(file) || file.write(bytes) != bytes.size() ||
        !file.commit())
        throw StateError(file.errorString());
}

void copyFile(const QString& source, const QString& target, const ProgressCallback& progress,
              const QString& status) {
    QFile input(source);
    // The source is opened before the target is created, so an unreadable source leaves no file
    // behind.
    if (!input.open(QIODevice::ReadOnly))
        throw InvalidArgumentError(input.errorString());
    QFile output(target);
    if (!output.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnlyFile))
        throw InvalidArgumentError(output.errorString());
    const qint64 total = input.size();
    QString failure;
    // Reads 1 MiB at a time, so a 2.5 MiB file reports progress three times, at 1, 2 and 2.5 MiB.
    while (failure.isEmpty() && !input.atEnd()) {
        const QByteArray chunk = input.read(kCopyChunk);
        if (input.error() != QFileDevice::NoError)
            failure = input.errorString();
        else if (output.write(chunk) != chunk.size())
            failure = output.errorString();
        else
            reportProgress(progress, status, input.pos(), total);
    }
    if (failure.isEmpty() && !output.flush())
        failure = output.errorString();
    output.close();
    if (!failure.isEmpty()) {
        output.remove();
        throw InvalidArgumentError(failure);
    }
}

} // namespace vexlow::private_files

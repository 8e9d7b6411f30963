/*
 * Moves bundle bytes between memory and disk with Qt's file classes, turning each failure into
 * InvalidArgumentError with the file's error text.
 */
#include "core/bundle/bundle_file_io.h"

#include "core/errors.h"
#include "core/files/private_files.h"

#include <QFile>
#include <QSaveFile>

namespace vexlow::bundle_file_io {

QByteArray readBundleFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InvalidArgumentError(file.errorString());
    QByteArray bytes = file.readAll();
    // readAll returns what it got even after an error, so the device's error state decides.
    if (file.error() != QFileDevice::NoError)
        throw InvalidArgumentError(file.errorString());
    return bytes;
}

void writeBundleFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !private_files::makeOwnerOnly(file) ||
        file.write(bytes) != bytes.size() || !file.commit())
        throw InvalidArgumentError(file.errorString());
}

} // namespace vexlow::bundle_file_io

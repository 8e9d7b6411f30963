#pragma once

#include <QByteArray>
#include <QString>

// Reading and writing ".vxbundle" files; no database or GUI, so a worker thread can do it.
namespace vexlow::bundle_file_io {

// The whole file; InvalidArgumentError with the platform's message when it cannot be read.
QByteArray readBundleFile(const QString& path);

// Replaces the file in one piece (temporary file, then rename), so a failure leaves no half file behind;
// InvalidArgumentError with the platform's message when it cannot be written.
void writeBundleFile(const QString& path, const QByteArray& bytes);

} // namespace vexlow::bundle_file_io

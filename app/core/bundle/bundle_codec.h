#pragma once

#include "core/bundle/bundle_crypto.h"
#include "core/bundle/bundle_file_format.h"
#include "core/utils/progress.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

// Turns a bundle document into the bytes of a ".vxbundle" file and back. Pure computation on values:
// safe to run on a worker thread.
namespace vexlow::bundle_codec {

// Compact UTF-8 JSON, encrypted under a key derived from the password with a fresh salt and
// initialisation vector, in the file layout.
QByteArray seal(const nlohmann::ordered_json& document, const QString& password, int iterations,
                const ProgressCallback& progress = {});

// The document of a file's bytes. Fails with ConversionError carrying one of the two messages of
// bundle_file_format; the signature is checked before any key is derived.
nlohmann::ordered_json open(const QByteArray& fileBytes, const QString& password, int iterations,
                            const ProgressCallback& progress = {});

// Decrypts and parses the envelope's ciphertext under a ready key and checks the document's shape.
nlohmann::ordered_json openEnvelope(const bundle_file_format::BundleEnvelope& envelope,
                                    const bundle_crypto::BundleKey& key);

} // namespace vexlow::bundle_codec

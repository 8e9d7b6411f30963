/*
 * Packs a BundleEnvelope into the file layout and splits one back out. The offsets follow from the
 * field lengths: signature at 0, version at 8, salt at 9, IV at 25, length at 41 and ciphertext at
 * 45. The static_assert stops the build if a length changes without kHeaderLength following it.
 */
#include "core/bundle/bundle_file_format.h"

#include "core/bundle/bundle_crypto.h"
#include "core/errors.h"

#include <QtEndian>

namespace vexlow::bundle_file_format {
namespace {

constexpr int kVersionOffset = kSignatureLength;
constexpr int kSaltOffset = kVersionOffset + 1;
constexpr int kIvOffset = kSaltOffset + bundle_crypto::kSaltLength;
constexpr int kLengthOffset = kIvOffset + bundle_crypto::kIvLength;
static_assert(kLengthOffset + 4 == kHeaderLength);

[[noreturn]] void failUnreadable() {
    throw ConversionError(QString::fromLatin1(kUnreadableBundleMessage));
}

QByteArray signatureBytes() {
    return QByteArray(kSignature, kSignatureLength);
}

} // namespace

QByteArray encodeEnvelope(const BundleEnvelope& envelope) {
    if (envelope.salt.size() != bundle_crypto::kSaltLength || envelope.iv.size() != bundle_crypto::kIvLength)
        throw InvalidArgumentError(
            QStringLiteral("A bundle needs a 16-byte salt and a 16-byte initialisation vector."));
    QByteArray bytes;
    bytes.reserve(kHeaderLength + envelope.ciphertext.size());
    bytes.append(signatureBytes());
    bytes.append(static_cast<char>(envelope.version));
    bytes.append(envelope.salt);
    bytes.append(envelope.iv);
    char length[4];
    // The length goes in as four big-endian bytes at offset 41, the place decodeEnvelope reads it
    // from.
    qToBigEndian(static_cast<quint32>(envelope.ciphertext.size()), length);
    bytes.append(length, sizeof(length));
    bytes.append(envelope.ciphertext);
    return bytes;
}

BundleEnvelope decodeEnvelope(const QByteArray& fileBytes) {
    // The signature is checked before the size, so a file under 8 bytes is not a bundle, while one
    // that has the signature but fewer than 45 bytes is unreadable.
    if (!fileBytes.startsWith(signatureBytes()))
        throw ConversionError(QString::fromLatin1(kNotABundleMessage));
    if (fileBytes.size() < kHeaderLength)
        failUnreadable();
    const quint32 length = qFromBigEndian<quint32>(fileBytes.constData() + kLengthOffset);
    const qsizetype available = fileBytes.size() - kHeaderLength;
    // Example: a 93-byte file leaves 48 after the header; a length of 48 passes, 64 runs past the
    // end and 40 is not whole blocks.
    if (length == 0 || length > static_cast<quint64>(available) ||
        length % bundle_crypto::kCipherBlockLength != 0)
        failUnreadable();
    BundleEnvelope envelope;
    envelope.version = static_cast<quint8>(fileBytes.at(kVersionOffset));
    envelope.salt = fileBytes.mid(kSaltOffset, bundle_crypto::kSaltLength);
    envelope.iv = fileBytes.mid(kIvOffset, bundle_crypto::kIvLength);
    envelope.ciphertext = fileBytes.mid(kHeaderLength, length);
    return envelope;
}

} // namespace vexlow::bundle_file_format

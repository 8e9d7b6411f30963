#pragma once

#include <QByteArray>

// The byte layout of a ".vxbundle" file: the 8-byte signature "VXBNDLE\0", one version byte, the 16-byte
// salt, the 16-byte initialisation vector, the ciphertext length as a big-endian unsigned 32-bit number
// and the ciphertext.
namespace vexlow::bundle_file_format {

inline constexpr char kNotABundleMessage[] = "Not a valid Vexlow bundle file.";
inline constexpr char kUnreadableBundleMessage[] = "Incorrect password or corrupted bundle file.";

inline constexpr char kSignature[] = "VXBNDLE"; // the terminating zero byte is the signature's eighth byte
inline constexpr int kSignatureLength = sizeof(kSignature);
inline constexpr quint8 kFormatVersion = 1;
inline constexpr int kHeaderLength = 45;

struct BundleEnvelope {
    quint8 version = kFormatVersion;
    QByteArray salt;
    QByteArray iv;
    QByteArray ciphertext;
};

// The file's bytes; salt and initialisation vector must be 16 bytes each.
QByteArray encodeEnvelope(const BundleEnvelope& envelope);

// Splits a file's bytes into their parts, allocating no more than the file holds. A file that does not
// start with the signature raises ConversionError(kNotABundleMessage); a short header or a length field
// that runs past the end or is not a whole number of cipher blocks raises
// ConversionError(kUnreadableBundleMessage). The version byte is carried, not judged; bytes after the
// ciphertext are ignored.
BundleEnvelope decodeEnvelope(const QByteArray& fileBytes);

} // namespace vexlow::bundle_file_format

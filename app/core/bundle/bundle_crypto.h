#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The cryptography of company bundles: PBKDF2-HMAC-SHA-256 key derivation, AES-256-CBC with PKCS#7
// padding and a secure random source, all through OpenSSL. Nothing here touches the database or the
// GUI, so a screen can run it on a worker thread.
namespace vexlow::bundle_crypto {

inline constexpr int kKeyDerivationIterations = 100000;
inline constexpr int kSaltLength = 16;
inline constexpr int kIvLength = 16;
inline constexpr int kCipherBlockLength = 16;

// A 32-byte AES-256 key, wiped when it goes away. Moving wipes the source.
class BundleKey {
public:
    static constexpr int kLength = 32;

    BundleKey() = default;
    ~BundleKey();
    BundleKey(BundleKey&& other) noexcept;
    BundleKey& operator=(BundleKey&& other) noexcept;
    BundleKey(const BundleKey&) = delete;
    BundleKey& operator=(const BundleKey&) = delete;

    unsigned char* data() { return m_bytes.data(); }
    const unsigned char* data() const { return m_bytes.data(); }

private:
    std::array<unsigned char, kLength> m_bytes{};
};

// PBKDF2 (RFC 8018) with HMAC-SHA-256 over the UTF-8 bytes of the password. The iteration count is a
// parameter so tests can run fast; bundles always use kKeyDerivationIterations.
BundleKey deriveKey(const QString& password, const QByteArray& salt, int iterations);

// `count` bytes from OpenSSL's cryptographically secure generator.
QByteArray randomBytes(int count);

// AES-256-CBC with PKCS#7 padding under the key and the 16-byte initialisation vector.
QByteArray encrypt(const QByteArray& plaintext, const BundleKey& key, const QByteArray& iv);
// None when the ciphertext does not decrypt to correctly padded data (wrong key or damaged bytes).
std::optional<QByteArray> decrypt(const QByteArray& ciphertext, const BundleKey& key, const QByteArray& iv);

} // namespace vexlow::bundle_crypto

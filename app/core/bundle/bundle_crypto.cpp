/*
 * Carries out bundle encryption, decryption and key derivation on OpenSSL's EVP interface. encrypt
 * and decrypt both go through applyCipher, which checks the IV length, sets up an AES-256-CBC
 * context and lets runCipher do the work. A refused final block comes back as none: decrypt passes
 * that on for a wrong key or damaged bytes, and encrypt turns it into StateError. BundleKey, the
 * temporary copy of the password and failed output are all wiped with OPENSSL_cleanse once done.
 */
#include "core/bundle/bundle_crypto.h"

#include "core/errors.h"

#include <limits>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace vexlow::bundle_crypto {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The unique_ptr frees the context on every path out of applyCipher, including the StateError
// thrown when initialisation fails.
CipherContext newCipherContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw StateError(QStringLiteral("The cipher could not be set up."));
    return context;
}

void requireIv(const QByteArray& iv) {
    if (iv.size() != kIvLength)
        throw InvalidArgumentError(
            QStringLiteral("The initialisation vector must be %1 bytes.").arg(kIvLength));
}

const unsigned char* bytesOf(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* bytesOf(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Runs an initialised context over the input; false when the final block is refused (bad padding).
bool runCipher(EVP_CIPHER_CTX* context, const QByteArray& input, QByteArray& output) {
    // OpenSSL takes int lengths and the output needs one block of headroom, so an input within 16
    // bytes of the int maximum is refused as a failed run rather than overflowing the size.
    if (input.size() > std::numeric_limits<int>::max() - kCipherBlockLength)
        return false;
    // CBC with padding emits at most one block more than it takes: encrypting 20 bytes gives 16
    // from the update and 16 from the final call, 32 in all; decrypting those 32 gives 16 then 4,
    // the padding stripped.
    output.resize(input.size() + kCipherBlockLength);
    int written = 0;
    if (EVP_CipherUpdate(context, bytesOf(output), &written, bytesOf(input),
                         static_cast<int>(input.size())) != 1)
        return false;
    int finalWritten = 0;
    if (EVP_CipherFinal_ex(context, bytesOf(output) + written, &finalWritten) != 1)
        return false;
    output.resize(written + finalWritten);
    return true;
}

std::optional<QByteArray> applyCipher(const QByteArray& input, const BundleKey& key, const QByteArray& iv,
                                      bool encrypting) {
    requireIv(iv);
    CipherContext context = newCipherContext();
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), bytesOf(iv),
                          encrypting ? 1 : 0) != 1)
        throw StateError(QStringLiteral("The cipher could not be set up."));
    QByteArray output;
    if (!runCipher(context.get(), input, output)) {
        // The output may already hold part of a decryption under the wrong key or of damaged
        // bytes, so it is wiped before being dropped.
        OPENSSL_cleanse(output.data(), static_cast<size_t>(output.size()));
        return std::nullopt;
    }
    return output;
}

} // namespace

BundleKey::~BundleKey() {
    OPENSSL_cleanse(m_bytes.data(), m_bytes.size());
}

// std::array has no pointer to take over, so the bytes are copied and then the source's bytes are
// wiped.
BundleKey::BundleKey(BundleKey&& other) noexcept : m_bytes(other.m_bytes) {
    OPENSSL_cleanse(other.m_bytes.data(), other.m_bytes.size());
}

BundleKey& BundleKey::operator=(BundleKey&& other) noexcept {
    if (this != &other) {
        m_bytes = other.m_bytes;
        OPENSSL_cleanse(other.m_bytes.data(), other.m_bytes.size());
    }
    return *this;
}

BundleKey deriveKey(const QString& password, const QByteArray& salt, int iterations) {
    if (iterations < 1)
        throw InvalidArgumentError(QStringLiteral("The key derivation needs at least one iteration."));
    QByteArray secret = password.toUtf8();
    BundleKey key;
    const int ok = PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()), bytesOf(salt),
                                     static_cast<int>(salt.size()), iterations, EVP_sha256(),
                                     BundleKey::kLength, key.data());
    // The UTF-8 copy of the password is wiped whether or not the derivation succeeded, before any
    // throw.
    OPENSSL_cleanse(secret.data(), static_cast<size_t>(secret.size()));
    if (ok != 1)
        throw StateError(QStringLiteral("The bundle key could not be derived."));
    return key;
}

QByteArray randomBytes(int count) {
    QByteArray bytes(count, '\0');
    if (RAND_bytes(bytesOf(bytes), count) != 1)
        throw StateError(QStringLiteral("The system's secure random source is not available."));
    return bytes;
}

QByteArray encrypt(const QByteArray& plaintext, const BundleKey& key, const QByteArray& iv) {
    std::optional<QByteArray> ciphertext = applyCipher(plaintext, key, iv, true);
    if (!ciphertext)
        throw StateError(QStringLiteral("The bundle could not be encrypted."));
    return *std::move(ciphertext);
}

std::optional<QByteArray> decrypt(const QByteArray& ciphertext, const BundleKey& key, const QByteArray& iv) {
    return applyCipher(ciphertext, key, iv, false);
}

} // namespace vexlow::bundle_crypto

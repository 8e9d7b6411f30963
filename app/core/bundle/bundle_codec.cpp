#include "core/bundle/bundle_codec.h"

#include "core/bundle/bundle_preview.h"
#include "core/errors.h"

#include <functional>
#include <vector>

namespace vexlow::bundle_codec {
namespace {

using Json = nlohmann::ordered_json;

// Bounds that keep a hostile document from exhausting the reader. ordered_json copies values recursively
// when an object grows and finds keys by linear search, so text nested thousands of levels deep would
// overflow the stack and an object with a huge number of keys would take quadratic time. A real bundle
// nests six levels deep (document, companies, entry, employees, entry, rows) and its widest object is a
// row of a few dozen columns.
constexpr int kMaxNestingDepth = 32;
constexpr int kMaxKeysPerObject = 1000;

// A parser callback that refuses everything once a bound is crossed.
class ParseBounds {
public:
    bool operator()(int depth, Json::parse_event_t event, const Json&) {
        if (m_exceeded)
            return false;
        switch (event) {
        case Json::parse_event_t::object_start:
            m_keysAtDepth.resize(depth + 2);
            m_keysAtDepth[depth + 1] = 0;
            m_exceeded = depth >= kMaxNestingDepth;
            break;
        case Json::parse_event_t::array_start:
            m_exceeded = depth >= kMaxNestingDepth;
            break;
        case Json::parse_event_t::key:
            m_exceeded = ++m_keysAtDepth[depth] > kMaxKeysPerObject;
            break;
        default:
            break;
        }
        return !m_exceeded;
    }
    bool exceeded() const { return m_exceeded; }

private:
    // Keys seen so far in the open object whose members sit at each depth.
    std::vector<int> m_keysAtDepth;
    bool m_exceeded = false;
};

[[noreturn]] void failUnreadable() {
    throw ConversionError(QString::fromLatin1(bundle_file_format::kUnreadableBundleMessage));
}

Json parseDocument(const QByteArray& text) {
    ParseBounds bounds;
    Json document = Json::parse(text.cbegin(), text.cend(), std::ref(bounds), false);
    if (bounds.exceeded())
        return Json(Json::value_t::discarded);
    return document;
}

} // namespace

QByteArray seal(const Json& document, const QString& password, int iterations,
                const ProgressCallback& progress) {
    reportProgress(progress, QStringLiteral("Preparing the data"));
    const std::string text = document.dump();
    bundle_file_format::BundleEnvelope envelope;
    envelope.salt = bundle_crypto::randomBytes(bundle_crypto::kSaltLength);
    envelope.iv = bundle_crypto::randomBytes(bundle_crypto::kIvLength);
    reportProgress(progress, QStringLiteral("Deriving the key from the password"));
    const bundle_crypto::BundleKey key = bundle_crypto::deriveKey(password, envelope.salt, iterations);
    reportProgress(progress, QStringLiteral("Encrypting"));
    envelope.ciphertext = bundle_crypto::encrypt(QByteArray::fromStdString(text), key, envelope.iv);
    return bundle_file_format::encodeEnvelope(envelope);
}

Json open(const QByteArray& fileBytes, const QString& password, int iterations,
          const ProgressCallback& progress) {
    const bundle_file_format::BundleEnvelope envelope = bundle_file_format::decodeEnvelope(fileBytes);
    reportProgress(progress, QStringLiteral("Deriving the key from the password"));
    const bundle_crypto::BundleKey key = bundle_crypto::deriveKey(password, envelope.salt, iterations);
    reportProgress(progress, QStringLiteral("Decrypting"));
    return openEnvelope(envelope, key);
}

Json openEnvelope(const bundle_file_format::BundleEnvelope& envelope, const bundle_crypto::BundleKey& key) {
    const std::optional<QByteArray> plaintext = bundle_crypto::decrypt(envelope.ciphertext, key, envelope.iv);
    if (!plaintext)
        failUnreadable();
    Json document = parseDocument(*plaintext);
    if (document.is_discarded() || !hasBundleShape(document))
        failUnreadable();
    return document;
}

} // namespace vexlow::bundle_codec

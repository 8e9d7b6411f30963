// Feeds arbitrary bytes to the bundle reader under a fixed key, so no run pays for key derivation.
// The first byte picks what the rest is: even, the bytes of a whole ".vxbundle" file; odd, a plaintext
// that is encrypted first, so the JSON parser and the shape check see fuzzed text.
#include "core/bundle/bundle_codec.h"
#include "core/bundle/bundle_preview.h"
#include "core/errors.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace vexlow;

const bundle_crypto::BundleKey& fixedKey() {
    static const bundle_crypto::BundleKey key =
        bundle_crypto::deriveKey(QStringLiteral("fuzz"), QByteArray(bundle_crypto::kSaltLength, '\0'), 1);
    return key;
}

bundle_file_format::BundleEnvelope sealedUnderFixedKey(const QByteArray& plaintext) {
    bundle_file_format::BundleEnvelope envelope;
    envelope.salt = QByteArray(bundle_crypto::kSaltLength, '\0');
    envelope.iv = QByteArray(bundle_crypto::kIvLength, '\0');
    envelope.ciphertext = bundle_crypto::encrypt(plaintext, fixedKey(), envelope.iv);
    return envelope;
}

void readBundle(const bundle_file_format::BundleEnvelope& envelope) {
    nlohmann::ordered_json document = bundle_codec::openEnvelope(envelope, fixedKey());
    const std::size_t companies = document.at("companies").size();
    const BundlePreview preview = makeBundlePreview(std::move(document));
    if (static_cast<std::size_t>(preview.companies.size()) != companies)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        readBundle((data[0] & 1) ? sealedUnderFixedKey(rest) : bundle_file_format::decodeEnvelope(rest));
    } catch (const ConversionError&) {
        // The reader's two refusals are the expected outcome for most inputs.
    }
    return 0;
}

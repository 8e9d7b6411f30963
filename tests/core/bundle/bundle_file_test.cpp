/*
 * Checks the encrypted bundle format against an independent OpenSSL implementation. Helpers derive
 * the PBKDF2 key, run AES-256-CBC, and build or parse the header by hand. This shows that files
 * written by BundleService decrypt outside it and that hand-built files import. Further tests feed
 * hostile documents, wrong passwords, unreadable paths and damaged copies. They assert the exact
 * message for each and, for damaged files, that no company or audit rows are added. Offsets used
 * throughout: signature 0–7, version 8, salt 9–24, IV 25–40, big-endian ciphertext length 41–44,
 * ciphertext from 45.
 */
#include "bundle_fixture.h"

#include "core/bundle/bundle_service.h"

#include <QFile>
#include <QtEndian>
#include <functional>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace vexlow::test {
namespace {

// The non-ASCII characters make the tests agree with the bundle code only if both encode the
// password as UTF-8 before deriving the key.
const QString kPassword = QStringLiteral("Pässwörd£ 2025");
const char* const kNotABundle = "Not a valid Vexlow bundle file.";
const char* const kUnreadable = "Incorrect password or corrupted bundle file.";
// Equals the text messageOf returns when nothing is thrown, so a case expecting it passes only if
// the call raised no error.
const char* const kNoError = "(no error)";
// The independent key matches BundleService's only while this equals the iteration count the
// bundle code uses; otherwise the independent round-trip tests fail.
constexpr int kIterations = 100000;

const unsigned char* bytesOf(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// Gives lower-case hex of all key bytes, for comparison with the reference strings.
std::string hexOf(const bundle_crypto::BundleKey& key) {
    return QByteArray(reinterpret_cast<const char*>(key.data()), bundle_crypto::BundleKey::kLength)
        .toHex()
        .toStdString();
}

// PBKDF2 and AES-256-CBC straight from OpenSSL, independent of the bundle code.
QByteArray independentKey(const QString& password, const QByteArray& salt) {
    const QByteArray secret = password.toUtf8();
    // 32 bytes is the AES-256 key length.
    QByteArray key(32, '\0');
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()), bytesOf(salt),
                                static_cast<int>(salt.size()), kIterations, EVP_sha256(), 32,
                                reinterpret_cast<unsigned char*>(key.data())),
              1);
    return key;
}

QByteArray independentCipher(const QByteArray& input, const QByteArray& key, const QByteArray& iv,
                             bool encrypt) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // Room for the input plus one block covers the extra padding block that encryption can add.
    QByteArray output(input.size() + 16, '\0');
    int updated = 0;
    int finished = 0;
    EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, bytesOf(key), bytesOf(iv), encrypt ? 1 : 0);
    EVP_CipherUpdate(context, reinterpret_cast<unsigned char*>(output.data()), &updated, bytesOf(input),
                     static_cast<int>(input.size()));
    // Only the final step is checked: on decryption, that is where wrong padding from a wrong key
    // or changed data shows up.
    EXPECT_EQ(
        EVP_CipherFinal_ex(context, reinterpret_cast<unsigned char*>(output.data()) + updated, &finished), 1);
    EVP_CIPHER_CTX_free(context);
    // Trims to the bytes actually produced. On encryption that is the input rounded up to the next
    // multiple of 16, for example 30 to 32 and 32 to 48.
    output.resize(updated + finished);
    return output;
}

// The file layout written out by hand: signature, version 1, salt, initialisation vector, big-endian length.
QByteArray independentBundle(const QByteArray& json, const QString& password) {
    QByteArray salt(16, '\0');
    QByteArray iv(16, '\0');
    // Fresh random salt and IV on each call make two bundles of the same JSON differ byte for
    // byte.
    RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), 16);
    RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), 16);
    const QByteArray ciphertext = independentCipher(json, independentKey(password, salt), iv, true);
    const quint32 length = static_cast<quint32>(ciphertext.size());
    // The two-argument constructor keeps the trailing zero byte; built from the literal alone, the
    // array would stop at it and hold 7 bytes.
    QByteArray file("VXBNDLE\0", 8);
    file.append('\x01').append(salt).append(iv);
    // Writes the length most significant byte first, so 48 becomes 00 00 00 30.
    for (int shift = 24; shift >= 0; shift -= 8)
        file.append(static_cast<char>((length >> shift) & 0xFF));
    return file.append(ciphertext);
}

QByteArray independentPlaintext(const QByteArray& file, const QString& password) {
    const quint32 length = qFromBigEndian<quint32>(file.constData() + 41);
    // The file must end exactly where the declared ciphertext ends, with nothing trailing.
    EXPECT_EQ(file.size(), 45 + static_cast<qsizetype>(length));
    return independentCipher(file.mid(45, length), independentKey(password, file.mid(9, 16)),
                             file.mid(25, 16), false);
}

// Overwrites the header's length in place without changing the file size, so a damage case can
// make the two disagree.
void setLength(QByteArray& file, quint32 length) {
    qToBigEndian(length, file.data() + 41);
}

using BundleFileTest = BundleFixture;

TEST_F(BundleFileTest, KeyDerivationIsPbkdf2WithHmacSha256) {
    // The salt is the sixteen bytes 0 to 15.
    QByteArray salt;
    for (char byte = 0; byte < 16; ++byte)
        salt.append(byte);
    // Reference values from Python's hashlib.pbkdf2_hmac("sha256", ...).
    EXPECT_EQ(hexOf(BundleService::deriveKey(QStringLiteral("Pässwörd£"), salt)),
              "f76ccc601d5055e55d4f4aaf8c6423e4c7c0b44ae22863673a978e9c8c36a665");
    // The three-argument form takes the iteration count, checked here at just 2 iterations.
    EXPECT_EQ(hexOf(bundle_crypto::deriveKey(QStringLiteral("password"), "salt", 2)),
              "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
}

TEST_F(BundleFileTest, AnIndependentReaderFindsTheLayoutAndTheCompactDocument) {
    seedCompanies();
    const Json document = BundleService::gatherExport(db(), {9});
    const QString bundle = filePath(QStringLiteral("export.vxbundle"));
    BundleService::writeBundle(document, bundle, kPassword);

    const QByteArray file = readFile(bundle);
    ASSERT_GT(file.size(), 45);
    EXPECT_EQ(file.left(8), QByteArray("VXBNDLE\0", 8));
    EXPECT_EQ(file.at(8), 1);
    // CBC output is always whole 16-byte blocks, so the declared length must be a multiple of 16.
    EXPECT_EQ(qFromBigEndian<quint32>(file.constData() + 41) % 16, 0u);
    const QByteArray plaintext = independentPlaintext(file, kPassword);
    // The expected prefix also pins the key order: version, then app, then exported_at.
    EXPECT_TRUE(plaintext.startsWith(R"({"version":1,"app":"vexlow","exported_at":")"))
        << plaintext.left(60).data();
    // dump() without an indent gives the compact form, so the file must hold exactly that text
    // with no whitespace added.
    EXPECT_EQ(plaintext.toStdString(), document.dump());
}

TEST_F(BundleFileTest, AFileFromAnIndependentWriterImports) {
    const QByteArray json =
        R"({"version":1,"app":"vexlow","exported_at":"2025-06-01T10:00:00.000","companies":[)"
        R"({"company":{"id":3,"name":"Handmade Ltd","trading_name":null},"defaults":[],)"
        R"("employees":[{"employee":{"id":5,"first_name":"Hana","last_name":"Hart"},)"
        R"("employment_records":[{"id":8,"employee_id":5,"company_id":3,"job_title":"Roofer",)"
        R"("pay_rate":17.5,"start_date":"2024-01-01","effective_date":"2024-01-01"}],)"
        R"("bonuses":[{"id":2,"employment_record_id":8,"employee_id":5,"company_id":3,)"
        R"("bonus_amount":300,"effective_date":"2024-06-01"}],"notes":[],"documents":[]}],)"
        R"("subcontractors":[],"projects":[],"quick_calculations":[]}]})";
    const QString bundle = filePath(QStringLiteral("handmade.vxbundle"));
    writeFile(bundle, independentBundle(json, kPassword));

    const BundlePreview preview = BundleService::decryptBundle(bundle, kPassword);
    ASSERT_EQ(preview.companies.size(), 1);
    EXPECT_EQ(preview.companies[0].displayName, QStringLiteral("Handmade Ltd"));
    // The document holds one company, so the import is expected to report 1.
    EXPECT_EQ(BundleService::importBundle(db(), preview.document), 1);
    // The join requires the bonus to reach the right employment record and company through the ids
    // assigned on import, not only to exist.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM employee_bonuses b JOIN employment_records r ON "
                  "r.id = b.employment_record_id JOIN companies c ON c.id = b.company_id "
                  "WHERE r.job_title = 'Roofer' AND c.name = 'Handmade Ltd' AND b.bonus_amount = 300")),
              1);
}

// Hostile documents far deeper or wider than any bundle are refused as damaged, rather than overflowing
// the stack or parsing for hours.
TEST_F(BundleFileTest, AbsurdlyDeepOrWideDocumentsAreRefusedLikeDamage) {
    QByteArray manyKeys;
    // Makes 200000 distinct keys in one object, for the wide case.
    for (int key = 0; key < 200000; ++key)
        manyKeys += "\"k" + QByteArray::number(key) + "\":1,";
    // Gives a name value nested 100000 arrays deep for the deep case, and the wide object for the
    // second.
    const QByteArray nameValues[] = {QByteArray(100000, '[') + QByteArray(100000, ']'),
                                     "{" + manyKeys + "\"x\":1}"};
    for (const QByteArray& name : nameValues) {
        const QByteArray json = R"({"companies":[{"company":{"name":)" + name +
                                R"(},"employees":[],"subcontractors":[],"projects":[]}]})";
        const QString bundle = filePath(QStringLiteral("hostile.vxbundle"));
        writeFile(bundle, independentBundle(json, kPassword));

        EXPECT_EQ(messageOf([&] { BundleService::decryptBundle(bundle, kPassword); }),
                  QString::fromUtf8(kUnreadable));
    }
}

TEST_F(BundleFileTest, AWrongPasswordIsRefusedLikeDamage) {
    seedCompanies();
    const QString bundle = filePath(QStringLiteral("locked.vxbundle"));
    BundleService::exportCompanies(db(), {7}, bundle, kPassword);
    // The first password differs from the real one only in the case of its first letter; the
    // second is empty.
    for (const QString& password : {QStringLiteral("pässwörd£ 2025"), QString()})
        EXPECT_EQ(messageOf([&] { BundleService::decryptBundle(bundle, password); }),
                  QString::fromUtf8(kUnreadable));
}

// Each damaged copy of a good bundle fails with its message, and the import then stores nothing.
TEST_F(BundleFileTest, DamagedFilesFailWithTheirMessageAndStoreNothing) {
    seedCompanies();
    const QString good = filePath(QStringLiteral("good.vxbundle"));
    BundleService::exportCompanies(db(), {7, 9}, good, kPassword);
    const QByteArray original = readFile(good);
    const quint32 length = qFromBigEndian<quint32>(original.constData() + 41);
    // Three blocks let the damage cases chop one block and still leave a next-to-last block for
    // the padding case. At 48 bytes the file is 93 long, and byte 76 ends the second block.
    ASSERT_GE(length, 48u) << "three cipher blocks at least";

    struct Case {
        const char* name;
        std::function<void(QByteArray&)> damage;
        const char* message;
    };
    // Damage to the first eight bytes, or too few bytes to hold them, reads as not a bundle.
    // Damage after the signature, including a header cut at 44 bytes, gives the
    // password-or-corruption message.
    const Case cases[] = {
        {"empty file", [](QByteArray& b) { b.clear(); }, kNotABundle},
        {"seven bytes", [](QByteArray& b) { b.truncate(7); }, kNotABundle},
        {"first signature byte", [](QByteArray& b) { b[0] = 'W'; }, kNotABundle},
        {"signature's zero byte", [](QByteArray& b) { b[7] = '!'; }, kNotABundle},
        {"header cut at 44 bytes", [](QByteArray& b) { b.truncate(44); }, kUnreadable},
        {"last block cut off", [](QByteArray& b) { b.chop(16); }, kUnreadable},
        {"huge length field", [](QByteArray& b) { setLength(b, 0xFFFFFFFFu); }, kUnreadable},
        {"length not whole blocks", [&](QByteArray& b) { setLength(b, length - 1); }, kUnreadable},
        {"length zero", [](QByteArray& b) { setLength(b, 0); }, kUnreadable},
        {"salt byte", [](QByteArray& b) { b[9] = static_cast<char>(b[9] ^ 0x01); }, kUnreadable},
        {"initialisation vector byte", [](QByteArray& b) { b[25] = static_cast<char>(b[25] ^ 0x01); },
         kUnreadable},
        {"first ciphertext byte", [](QByteArray& b) { b[45] = static_cast<char>(b[45] ^ 0x01); },
         kUnreadable},
        // Flipping the last byte of the next-to-last block turns the padding byte into a value above 16.
        {"padding", [](QByteArray& b) { b[b.size() - 17] = static_cast<char>(b[b.size() - 17] ^ 0xFF); },
         kUnreadable},
        // The version byte is carried but not judged, so a changed one still opens.
        {"version byte", [](QByteArray& b) { b[8] = 2; }, kNoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an unchanged copy of the good file and overwrites the same path.
        QByteArray damaged = original;
        c.damage(damaged);
        const QString bundle = filePath(QStringLiteral("damaged.vxbundle"));
        writeFile(bundle, damaged);
        const qint64 companiesBefore = rowsIn("companies");
        const qint64 auditBefore = rowsIn("audit_log");

        EXPECT_EQ(messageOf([&] { BundleService::importBundleFile(db(), bundle, kPassword); }),
                  QString::fromUtf8(c.message));
        // This compares pointers, which works because every case uses the shared constants
        // themselves.
        const bool stored = c.message == kNoError;
        // A successful import of the good file adds its two companies, 7 and 9, and one audit row;
        // every failing case must add none.
        EXPECT_EQ(rowsIn("companies"), companiesBefore + (stored ? 2 : 0));
        EXPECT_EQ(rowsIn("audit_log"), auditBefore + (stored ? 1 : 0));
    }
}

TEST_F(BundleFileTest, PathsThatCannotBeReadOrWrittenFailWithoutLeavingAFile) {
    const QString absent = filePath(QStringLiteral("absent.vxbundle"));
    const QString intoMissingFolder = filePath(QStringLiteral("no/such/folder/out.vxbundle"));
    // Both calls must throw, reading a missing file and writing into a missing folder, with a
    // non-empty message.
    for (const QString& message :
         {messageOf([&] { BundleService::decryptBundle(absent, kPassword); }),
          messageOf([&] { BundleService::exportCompanies(db(), {}, intoMissingFolder, kPassword); })}) {
        EXPECT_FALSE(message.isEmpty());
        EXPECT_NE(message, QString::fromUtf8(kNoError));
    }
    // A failed export must not leave a partial file behind.
    EXPECT_FALSE(QFile::exists(intoMissingFolder));
}

} // namespace
} // namespace vexlow::test

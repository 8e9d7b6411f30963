#pragma once

#include "core/bundle/bundle_crypto.h"
#include "core/bundle/bundle_preview.h"
#include "core/database/sqlite_connection.h"
#include "core/utils/progress.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

namespace vexlow {

// Password-protected ".vxbundle" files that carry whole companies between installations.
//
// The slow part (100,000 rounds of key derivation, encryption) never touches the database, so screens
// split the work: export = gatherExport (UI thread) then writeBundle (worker); import = decryptBundle
// (worker) then importBundle (UI thread). exportCompanies and importBundleFile do both steps in a row.
// Passwords are used only to derive keys, never stored or logged.
class BundleService {
public:
    BundleService() = delete;

    // PBKDF2-HMAC-SHA-256 of the password's UTF-8 bytes with the salt, 100,000 iterations, 32 bytes.
    static bundle_crypto::BundleKey deriveKey(const QString& password, const QByteArray& salt);

    // The document of the listed companies.
    static nlohmann::ordered_json gatherExport(SqliteConnection& connection, const QList<qint64>& companyIds);
    // Encrypts the document under the password and replaces the file at `path` in one piece.
    static void writeBundle(const nlohmann::ordered_json& document, const QString& path,
                            const QString& password, const ProgressCallback& progress = {});
    static void exportCompanies(SqliteConnection& connection, const QList<qint64>& companyIds,
                                const QString& path, const QString& password);

    // Reads and decrypts the file; ConversionError "Not a valid Vexlow bundle file." or "Incorrect password
    // or corrupted bundle file.", InvalidArgumentError with the platform's message when the file cannot be
    // read.
    static BundlePreview decryptBundle(const QString& path, const QString& password,
                                       const ProgressCallback& progress = {});
    // Adds every company of the document as new rows and writes the "bundle_import" audit row, all in one
    // transaction (a crash between the two would keep the companies without their record); returns the
    // number of employees imported. Nothing is stored when it fails. Reports each employee to `progress`.
    static int importBundle(SqliteConnection& connection, const nlohmann::ordered_json& document,
                            const ProgressCallback& progress = {});
    static int importBundleFile(SqliteConnection& connection, const QString& path, const QString& password);
};

} // namespace vexlow

/*
 * Static entry points for exporting and importing bundle files, each a short pipeline over the
 * codec, file and importer helpers. Export gathers a document from the database, then seals it and
 * writes the file. Import reads and opens the file into a BundlePreview, then adds its companies
 * and an audit row inside one immediate transaction. Sealing, opening and deriveKey all pass
 * kKeyDerivationIterations, so they use the same round count.
 */
#include "core/bundle/bundle_service.h"

#include "core/bundle/bundle_codec.h"
#include "core/bundle/bundle_document.h"
#include "core/bundle/bundle_file_io.h"
#include "core/bundle/bundle_importer.h"
#include "core/database/audit_writer.h"

#include <QDateTime>
#include <QDebug>

namespace vexlow {
namespace {

QString counted(int count, const char* singular, const char* plural) {
    // Chooses the noun from the count: 1 gives "1 company", while 0 or 2 give "0 companies" or "2
    // companies".
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? singular : plural);
}

QString importNotes(const BundleImportCounts& counts) {
    // For example, 2 companies and 1 employee give "Imported 2 companies, 1 employee from
    // .vxbundle".
    return QStringLiteral("Imported ") + counted(counts.companies, "company", "companies") +
           QStringLiteral(", ") + counted(counts.employees, "employee", "employees") +
           QStringLiteral(" from .vxbundle");
}

} // namespace

bundle_crypto::BundleKey BundleService::deriveKey(const QString& password, const QByteArray& salt) {
    return bundle_crypto::deriveKey(password, salt, bundle_crypto::kKeyDerivationIterations);
}

nlohmann::ordered_json BundleService::gatherExport(SqliteConnection& connection,
                                                   const QList<qint64>& companyIds) {
    return gatherBundleDocument(connection, companyIds, QDateTime::currentDateTime());
}

void BundleService::writeBundle(const nlohmann::ordered_json& document, const QString& path,
                                const QString& password, const ProgressCallback& progress) {
    const QByteArray bytes =
        bundle_codec::seal(document, password, bundle_crypto::kKeyDerivationIterations, progress);
    // Reported after seal returns, so this is the last progress step before the file is written.
    reportProgress(progress, QStringLiteral("Writing the file"));
    bundle_file_io::writeBundleFile(path, bytes);
}

void BundleService::exportCompanies(SqliteConnection& connection, const QList<qint64>& companyIds,
                                    const QString& path, const QString& password) {
    writeBundle(gatherExport(connection, companyIds), path, password);
}

BundlePreview BundleService::decryptBundle(const QString& path, const QString& password,
                                           const ProgressCallback& progress) {
    reportProgress(progress, QStringLiteral("Reading the file"));
    const QByteArray bytes = bundle_file_io::readBundleFile(path);
    return makeBundlePreview(
        bundle_codec::open(bytes, password, bundle_crypto::kKeyDerivationIterations, progress));
}

int BundleService::importBundle(SqliteConnection& connection, const nlohmann::ordered_json& document,
                                const ProgressCallback& progress) {
    // If importBundleDocument or writeAudit throws, commit is never reached, so the companies and
    // their audit row are kept together or not at all.
    Transaction transaction(connection, Transaction::Mode::Immediate);
    const BundleImportCounts counts = importBundleDocument(connection, document, progress);
    writeAudit(connection, {QStringLiteral("bundle_import"), QStringLiteral("app"), 0, std::nullopt,
                            importNotes(counts)});
    transaction.commit();
    // Logged only after the commit succeeds; skipped rows are reported but do not fail the import.
    if (counts.skippedRows > 0)
        qWarning() << "Bundle import left out" << counts.skippedRows
                   << "bonuses or assignments whose record, employee or subcontractor is not in the bundle";
    // Only the employee count is returned. The company count goes only into the audit notes, and
    // the skipped count only into the log.
    return counts.employees;
}

int BundleService::importBundleFile(SqliteConnection& connection, const QString& path,
                                    const QString& password) {
    // Decrypts and imports with no progress callback, passing the whole decrypted document
    // straight on; the preview list is dropped.
    return importBundle(connection, decryptBundle(path, password).document);
}

} // namespace vexlow

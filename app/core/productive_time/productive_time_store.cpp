/*
 * Reads and writes the versioned productive-time settings of a company. inForce picks the newest
 * version or falls back to member defaults. save validates the settings, compares them with the
 * version in force, and inserts a new version with an audit row, all inside one transaction.
 */
#include "core/productive_time/productive_time_store.h"

#include "core/database/audit_writer.h"
#include "core/database/record_queries.h"
#include "core/database/record_writer.h"
#include "core/errors.h"
#include "core/utils/date_time.h"

namespace vexlow::productive_time_store {

ProductiveTimeSettings inForce(SqliteConnection& connection, qint64 companyId) {
    // Sorting by effective date and then by id, both descending, means that among versions with
    // the same date the one with the highest id wins.
    std::optional<ProductiveTimeSettings> stored = record_queries::first<ProductiveTimeSettings>(
        connection,
        QStringLiteral("SELECT * FROM productive_time_settings WHERE company_id = ? "
                       "ORDER BY effective_date DESC, id DESC LIMIT 1"),
        {companyId});
    if (stored)
        return *stored;
    ProductiveTimeSettings defaults;
    defaults.companyId = companyId;
    return defaults;
}

bool save(SqliteConnection& connection, const ProductiveTimeSettings& settings, const QDateTime& effective) {
    const QString problem = settings.problem();
    if (!problem.isEmpty())
        throw InvalidArgumentError(problem);
    // The transaction opens before the in-force read, so the comparison and the insert see the
    // same state. Returning false leaves it uncommitted.
    Transaction transaction(connection);
    if (settings.sameValuesAs(inForce(connection, settings.companyId)))
        return false;
    ProductiveTimeSettings version = settings;
    // Clearing the id keeps the caller's id out of the new row.
    version.id.reset();
    version.effectiveDate = effective;
    insertRow(connection, QStringLiteral("productive_time_settings"), version.toMap());
    writeAudit(connection, {QStringLiteral("updated"), QStringLiteral("productive_time"), version.companyId,
                            version.companyId,
                            QStringLiteral("Productive time updated. Effective: ") + toIsoLocal(effective)});
    transaction.commit();
    return true;
}

} // namespace vexlow::productive_time_store

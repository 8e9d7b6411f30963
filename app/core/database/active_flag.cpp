/*
 * Turns a project's or subcontractor's is_active flag on or off. The check, the update and its
 * audit row all run in one immediate transaction, so a change is never recorded without its audit
 * row or the other way round.
 */
#include "core/database/active_flag.h"

#include "core/database/audit_writer.h"
#include "core/errors.h"
#include "core/utils/date_time.h"

namespace vexlow {
namespace {

// Table and entity names are fixed text of this file, never from the user.
struct Owned {
    QString table;
    QString entityType;
};

// Any owner other than Project maps to the subcontractors table.
Owned ownedBy(ActiveFlagOwner owner) {
    if (owner == ActiveFlagOwner::Project)
        return {QStringLiteral("projects"), QStringLiteral("project")};
    return {QStringLiteral("subcontractors"), QStringLiteral("subcontractor")};
}

} // namespace

void setActive(SqliteConnection& connection, ActiveFlagOwner owner, qint64 id,
               const std::optional<qint64>& companyId, bool active) {
    const Owned owned = ownedBy(owner);
    // Immediate takes the write lock before the read, so no other connection can change the flag
    // between the check and the update.
    Transaction transaction(connection, Transaction::Mode::Immediate);
    const Rows found =
        connection.query(QStringLiteral("SELECT is_active FROM %1 WHERE id = ?").arg(owned.table), {id});
    if (found.isEmpty())
        throw StateError(QStringLiteral("This record no longer exists."));
    // Any non-zero value counts as active. When the flag already matches, the function returns
    // before commit, so nothing is updated or audited.
    if ((found.first().value(QStringLiteral("is_active")).toLongLong() != 0) == active)
        return;
    connection.execute(
        QStringLiteral("UPDATE %1 SET is_active = ?, updated_at = ? WHERE id = ?").arg(owned.table),
        {active ? 1 : 0, toIsoLocal(QDateTime::currentDateTime()), id});
    writeAudit(connection,
               {active ? QStringLiteral("reactivated") : QStringLiteral("deactivated"), owned.entityType, id,
                companyId, active ? QStringLiteral("Made active again") : QStringLiteral("Made inactive")});
    transaction.commit();
}

} // namespace vexlow

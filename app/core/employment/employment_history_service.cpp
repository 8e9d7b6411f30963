/*
 * Reads an employee's pay versions at a company and adds, edits or deletes the historical ones.
 * Each write runs in an immediate transaction together with its audit row, which is filed on the
 * employee. Edits and deletes are guarded twice: requireHistoricalId checks the caller's copy, and
 * the SQL repeats "is_current = 0" against the stored row. A version that has become current since
 * it was read is therefore not changed, and the StateError leaves the transaction uncommitted.
 */
#include "core/employment/employment_history_service.h"

#include "core/database/audit_writer.h"
#include "core/database/record_writer.h"
#include "core/database/row_cursor.h"
#include "core/employment/pay_versions.h"
#include "core/errors.h"
#include "core/utils/date_time.h"

#include <QStringList>
#include <optional>

namespace vexlow {
namespace {

// Rejects versions that this service must not write: unsaved ones and the current one.
qint64 requireHistoricalId(const EmploymentRecord& version) {
    // Without an id there is no row to update or delete.
    if (!version.id)
        throw StateError(QStringLiteral("Employment record has not been saved."));
    if (version.isCurrent)
        throw StateError(QStringLiteral("The current employment record cannot be changed here."));
    return *version.id;
}

// "Title @ £12.50 from 2024-04-06T00:00:00.000", the readable tail of the audit notes.
QString describePay(const EmploymentRecord& version) {
    // The rate always shows two decimals, so a rate of 12.5 reads "12.50".
    return version.jobTitle + QStringLiteral(" @ £") + QString::number(version.payRate, 'f', 2) +
           QStringLiteral(" from ") + toIsoLocal(version.effectiveDate);
}

// The audit row of a change to a version, on the employee it belongs to.
void insertAudit(SqliteConnection& connection, const EmploymentRecord& version, const QString& action,
                 const QString& oldValue, const std::optional<QString>& newValue, const QString& notes) {
    // The audit entity is the employee, not the record, so history changes show up on the
    // employee; old and new values travel as the second argument.
    writeAudit(connection, {action, QStringLiteral("employee"), version.employeeId, version.companyId, notes},
               {oldValue, newValue});
}

// "Historical pay record added: Joiner @ £12.50 from 06/04/2024".
QString historicalRecordAddedNote(const EmploymentRecord& record) {
    // This note uses the display date, whereas the update and delete notes use the ISO text from
    // describePay.
    return QStringLiteral("Historical pay record added: ") + record.jobTitle + QStringLiteral(" @ £") +
           QString::number(record.payRate, 'f', 2) + QStringLiteral(" from ") +
           formatDisplayDate(record.effectiveDate.date());
}

// Only a row that is still historical is replaced, so a version made current meanwhile is refused.
int updateStillHistorical(SqliteConnection& connection, qint64 id, const EmploymentRecord& edited) {
    // The id is left out of the SET list and is_current is forced to 0, so an edit can never make
    // a version current. The parameters are the map's values followed by the id for the WHERE
    // clause. The result is 1 when the row is still historical, and 0 when it is gone or has
    // become current.
    Row values = edited.toMap();
    values.remove(QStringLiteral("id"));
    values.insert(QStringLiteral("is_current"), 0);
    QStringList assignments;
    for (const QString& column : values.keys())
        assignments.append(column + QStringLiteral(" = ?"));
    QVariantList parameters = values.values();
    parameters.append(id);
    return connection.execute(
        QStringLiteral("UPDATE employment_records SET %1 WHERE id = ? AND is_current = 0")
            .arg(assignments.join(QStringLiteral(", "))),
        parameters);
}

} // namespace

QList<EmploymentRecord> EmploymentHistoryService::versions(SqliteConnection& connection, qint64 employeeId,
                                                           qint64 companyId) {
    // "+company_id" keeps SQLite on the employee's index: the company's index would read every record of the
    // company for each employee, which makes costing a large company quadratic.
    RowCursor cursor(
        connection,
        QStringLiteral("SELECT * FROM employment_records WHERE employee_id = ? AND +company_id = ? "
                       "ORDER BY effective_date, id"),
        {employeeId, companyId});
    // Every matching row is read through the cursor; the ordering comes from SQL, on the stored
    // effective date and then the id.
    QList<EmploymentRecord> records;
    while (cursor.next())
        records.append(EmploymentRecord::fromCursor(cursor));
    return records;
}

// The record's own id and current flag are ignored: a new row is always inserted, and it is always
// stored as historical.
qint64 EmploymentHistoryService::addHistoricalRecord(SqliteConnection& connection,
                                                     const EmploymentRecord& record) {
    Row values = record.toMap();
    values.remove(QStringLiteral("id"));
    values.insert(QStringLiteral("is_current"), 0);
    Transaction transaction(connection, Transaction::Mode::Immediate);
    const qint64 id = insertRow(connection, QStringLiteral("employment_records"), values);
    writeAudit(connection, {QStringLiteral("historical_record_added"), QStringLiteral("employee"),
                            record.employeeId, record.companyId, historicalRecordAddedNote(record)});
    transaction.commit();
    return id;
}

void EmploymentHistoryService::updateHistoricalRecord(SqliteConnection& connection,
                                                      const EmploymentRecord& stored,
                                                      const EmploymentRecord& edited) {
    const qint64 id = requireHistoricalId(stored);
    // Moving a version to another employee or company is refused, since its bonus lines and audit
    // trail stay with the stored owner.
    if (edited.employeeId != stored.employeeId || edited.companyId != stored.companyId)
        throw InvalidArgumentError(QStringLiteral("Employment record ownership cannot be changed."));

    Transaction transaction(connection, Transaction::Mode::Immediate);
    // Anything other than exactly one updated row throws before the bonus dates change or the
    // commit.
    if (updateStillHistorical(connection, id, edited) != 1)
        throw StateError(QStringLiteral("Historical employment record was not updated."));
    // Bonus lines take the edited effective date, so they stay in step with their version.
    connection.execute(
        QStringLiteral("UPDATE employee_bonuses SET effective_date = ? WHERE employment_record_id = ?"),
        {toIsoLocal(edited.effectiveDate), id});
    // The old and new audit values are the change summaries of the stored and the edited version.
    insertAudit(connection, edited, QStringLiteral("historical_record_updated"),
                pay_versions::changeSummary(stored), pay_versions::changeSummary(edited),
                QStringLiteral("Historical pay record updated: ") + describePay(edited));
    transaction.commit();
}

void EmploymentHistoryService::deleteHistoricalRecord(SqliteConnection& connection,
                                                      const EmploymentRecord& stored) {
    const qint64 id = requireHistoricalId(stored);

    Transaction transaction(connection, Transaction::Mode::Immediate);
    // Bonus lines go first: their foreign key has no ON DELETE rule.
    connection.execute(QStringLiteral("DELETE FROM employee_bonuses WHERE employment_record_id = ?"), {id});
    const int deleted = connection.execute(
        QStringLiteral("DELETE FROM employment_records WHERE id = ? AND is_current = 0"), {id});
    if (deleted != 1)
        throw StateError(QStringLiteral("Historical employment record was not deleted."));
    // There is no new value: the version no longer exists.
    insertAudit(connection, stored, QStringLiteral("historical_record_deleted"),
                pay_versions::changeSummary(stored), std::nullopt,
                QStringLiteral("Historical pay record deleted: ") + describePay(stored));
    transaction.commit();
}

} // namespace vexlow

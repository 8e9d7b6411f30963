/*
 * Validates, stores, lists and deletes employee sickness records. save() runs its checks in order:
 * qualifying dates, earnings, amount and status, calculation basis, SSP date selection, and
 * finally that an estimate still matches a fresh calculation. It then calls write(), which in one
 * immediate transaction refuses overlapping dates, updates or inserts the row and records an audit
 * entry. Updates and deletes are narrowed to the id, employee and company together. Any
 * affected-row count other than one is reported as a missing record. Both lists return the newest
 * start date first, with the higher id first on a tie.
 */
#include "core/sickness/sickness_service.h"

#include "core/database/audit_writer.h"
#include "core/database/record_writer.h"
#include "core/database/row_cursor.h"
#include "core/errors.h"
#include "core/models/row_reader.h"
#include "core/models/stored_codes.h"

#include <QStringList>
#include <cmath>

namespace vexlow {
namespace {

// A stored estimate may differ from a fresh one by this much in pounds.
constexpr double kEstimateTolerance = 0.001;

// Rejects NaN, infinities and negative amounts; zero is accepted. The status must be exactly the
// estimate or paid code.
bool isValidAmountAndStatus(double amount, const QString& status) {
    return std::isfinite(amount) && amount >= 0 &&
           (status == codes::kSicknessEstimate || status == codes::kSicknessPaid);
}

bool isKnownBasis(const QString& basis) {
    // The list is built once, on the first call.
    static const QStringList bases{codes::kBasisLegacy, codes::kBasisStandard, codes::kBasisEarnings,
                                   codes::kBasisManual};
    return bases.contains(basis);
}

// Automatic bases and unpaid estimates must match what the rules give now; a payroll-confirmed
// amount saved as paid is stored as typed.
void requireCurrentEstimate(const SicknessRecord& record) {
    const QString& basis = record.calculationBasis;
    // A legacy or manual record saved as paid returns early. A standard or earnings record is
    // always checked, and so is any record still marked as an estimate.
    const bool automatic = basis == codes::kBasisStandard || basis == codes::kBasisEarnings;
    if (!automatic && record.status != codes::kSicknessEstimate)
        return;
    // Average weekly earnings feed the estimate only on the earnings basis, so earnings stored on
    // a standard record do not change its figure.
    const std::optional<double> earnings =
        basis == codes::kBasisEarnings ? record.averageWeeklyEarnings : std::nullopt;
    const double fresh =
        SicknessService::estimateSelected(record.startDate, record.endDate, record.qualifyingWeekdays,
                                          record.sspDates.value_or(QList<QDateTime>()), earnings);
    // A stored 109.40 against a fresh 109.4005 passes, since the difference is 0.0005. A stored
    // 109.41 fails, since the difference is 0.01.
    if (std::abs(record.amount - fresh) > kEstimateTolerance)
        throw InvalidArgumentError(QStringLiteral("Estimate has changed. Please recalculate."));
}

void refuseOverlap(SqliteConnection& connection, const SicknessRecord& record, const Row& row) {
    // The bounds are inclusive, so a record ending on the day another starts counts as an overlap.
    // When the record has an id, the id condition leaves out its own row, so an edit does not
    // clash with itself. The comparison uses the row's stored date forms from toMap.
    const Rows overlapping = connection.query(
        QStringLiteral("SELECT id FROM employee_sickness WHERE employee_id = ? AND company_id = ? "
                       "AND start_date <= ? AND end_date >= ? AND (? IS NULL OR id <> ?) LIMIT 1"),
        {record.employeeId, record.companyId, row.value(QStringLiteral("end_date")),
         row.value(QStringLiteral("start_date")), rows::stored(record.id), rows::stored(record.id)});
    if (!overlapping.isEmpty())
        throw StateError(
            QStringLiteral("These dates overlap an existing sickness record. Edit that record instead."));
}

[[noreturn]] void failMissingRecord() {
    throw StateError(QStringLiteral("Sickness record no longer exists."));
}

// Updates only the row of this employee at this company.
void updateScoped(SqliteConnection& connection, qint64 id, const SicknessRecord& record, const Row& row) {
    QStringList assignments;
    QVariantList parameters;
    for (auto column = row.cbegin(); column != row.cend(); ++column) {
        assignments.append(column.key() + QStringLiteral(" = ?"));
        parameters.append(column.value());
    }
    parameters << id << record.employeeId << record.companyId;
    const int changed = connection.execute(
        QStringLiteral("UPDATE employee_sickness SET %1 WHERE id = ? AND employee_id = ? AND company_id = ?")
            .arg(assignments.join(QStringLiteral(", "))),
        parameters);
    // A count other than one means no row matched: either it was deleted, or the id belongs to
    // another employee or company.
    if (changed != 1)
        failMissingRecord();
}

void write(SqliteConnection& connection, const SicknessRecord& record, qsizetype qualifyingDays) {
    Transaction transaction(connection, Transaction::Mode::Immediate);
    Row row = record.toMap();
    // The stored day count comes from the dates save() computed, not from any field of the record.
    row.insert(QStringLiteral("qualifying_days"), QVariant::fromValue<qint64>(qualifyingDays));
    refuseOverlap(connection, record, row);
    // The presence of an id picks both the update-or-insert path and the audit action just below.
    if (record.id)
        updateScoped(connection, *record.id, record, row);
    else
        insertRow(connection, QStringLiteral("employee_sickness"), row);
    writeAudit(connection, {record.id ? QStringLiteral("sickness_updated") : QStringLiteral("sickness_added"),
                            QStringLiteral("employee"), record.employeeId, record.companyId,
                            QStringLiteral("Sickness dates and SSP cost recorded (%1).").arg(record.status)});
    // The commit is reached only when the overlap check, the write and the audit have all returned
    // without throwing.
    transaction.commit();
}

QList<SicknessRecord> readRecords(SqliteConnection& connection, const QString& sql,
                                  const QVariantList& params) {
    RowCursor cursor(connection, sql, params);
    QList<SicknessRecord> records;
    while (cursor.next())
        records.append(SicknessRecord::fromCursor(cursor));
    return records;
}

} // namespace

QList<SicknessRecord> SicknessService::list(SqliteConnection& connection, qint64 employeeId,
                                            qint64 companyId) {
    return readRecords(
        connection,
        QStringLiteral("SELECT * FROM employee_sickness WHERE employee_id = ? AND company_id = ? "
                       "ORDER BY start_date DESC, id DESC"),
        {employeeId, companyId});
}

QList<SicknessRecord> SicknessService::listForCompany(SqliteConnection& connection, qint64 companyId) {
    return readRecords(
        connection,
        QStringLiteral(
            "SELECT * FROM employee_sickness WHERE company_id = ? ORDER BY start_date DESC, id DESC"),
        {companyId});
}

void SicknessService::save(SqliteConnection& connection, const SicknessRecord& record) {
    // A range in which no selected weekday falls yields no dates and is rejected with the amount
    // message below.
    const QList<QDateTime> dates =
        qualifyingDates(record.startDate, record.endDate, record.qualifyingWeekdays);
    requireValidEarnings(record.averageWeeklyEarnings);
    if (!isValidAmountAndStatus(record.amount, record.status) || dates.isEmpty())
        throw InvalidArgumentError(QStringLiteral("Enter at least one working day and a valid amount."));
    if (!isKnownBasis(record.calculationBasis))
        throw InvalidArgumentError(QStringLiteral("Invalid calculation method."));
    // SSP dates are checked against the qualifying dates only when they are given.
    if (record.sspDates && !isDistinctSelection(*record.sspDates, dates))
        throw InvalidArgumentError(QStringLiteral("Invalid SSP dates."));
    // The estimate comparison runs last, once the dates, amount and basis it relies on are known
    // to be valid.
    requireCurrentEstimate(record);
    write(connection, record, dates.size());
}

void SicknessService::deleteRecord(SqliteConnection& connection, qint64 id, qint64 employeeId,
                                   qint64 companyId) {
    Transaction transaction(connection, Transaction::Mode::Immediate);
    // The delete is narrowed to the employee and company as well as the id, so a stale or foreign
    // id removes nothing and reports a missing record.
    if (connection.execute(
            QStringLiteral(
                "DELETE FROM employee_sickness WHERE id = ? AND employee_id = ? AND company_id = ?"),
            {id, employeeId, companyId}) != 1)
        failMissingRecord();
    writeAudit(connection, {QStringLiteral("sickness_deleted"), QStringLiteral("employee"), employeeId,
                            companyId, QStringLiteral("Sickness record removed.")});
    transaction.commit();
}

} // namespace vexlow

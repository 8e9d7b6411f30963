/*
 * Turns the employee wizard's draft into rows: the employee, an employment record at the draft's
 * company, its bonus lines, audit rows and finally the stored photo path. save opens an immediate
 * transaction around writeEmployeeRows, which writes the employee first because the record needs
 * its id, then either inserts a new current record (the old one stays as history) or corrects the
 * current one in place. Typed numbers go through parseEnteredNumber with a fallback per field, so
 * unreadable text becomes a default rather than an error. The photo file is handled after every
 * row, as the closing comment explains.
 */
#include "core/employment/employee_save_service.h"

#include "core/costing/employment_cost_inputs.h"
#include "core/employment/employee_rows_writer.h"

#include "core/database/audit_writer.h"
#include "core/database/record_writer.h"
#include "core/errors.h"
#include "core/files/photo_store.h"
#include "core/models/stored_codes.h"
#include "core/utils/date_time.h"

#include <cmath>

namespace vexlow {
namespace {

const QString kEmployees = QStringLiteral("employees");
const QString kEmploymentRecords = QStringLiteral("employment_records");

// Pay terms left unchanged by an in-place correction; a change to any of them makes a new record.
const char* const kPayTermColumns[] = {"employee_id",          "pay_type",  "pay_period", "pay_rate",
                                       "employer_pension_pct", "is_current"};

// Blank or whitespace-only text becomes none, so optional columns store NULL instead of an empty
// string; other text is stored trimmed.
std::optional<QString> trimmedOrNull(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

double numberOr(const QString& text, double fallback) {
    return parseEnteredNumber(text).value_or(fallback);
}

// A date from the wizard becomes the start of that day; no date stays none, so callers can chain
// value_or.
std::optional<QDateTime> atMidnight(const std::optional<QDate>& date) {
    return date ? std::optional<QDateTime>(QDateTime(*date, QTime(0, 0))) : std::nullopt;
}

// Starts from the stored employee, so fields the draft does not set, such as the id and photo
// path, keep their stored values; a new employee starts from a default Employee without an id,
// which makes writeEmployee insert it.
Employee employeeFrom(const EmployeeDraft& draft, const std::optional<Employee>& editing) {
    Employee employee = editing.value_or(Employee{});
    const auto text = [&draft](EmployeeText field) { return trimmedOrNull(draft.text(field)); };
    // First and last names are stored trimmed even when empty, unlike the other texts, which
    // become NULL when blank.
    employee.firstName = draft.text(EmployeeText::FirstName).trimmed();
    employee.lastName = draft.text(EmployeeText::LastName).trimmed();
    employee.preferredName = text(EmployeeText::PreferredName);
    employee.employeeNumber = text(EmployeeText::EmployeeNumber);
    employee.niNumber = text(EmployeeText::NiNumber);
    employee.addressLine1 = text(EmployeeText::AddressLine1);
    employee.addressLine2 = text(EmployeeText::AddressLine2);
    employee.town = text(EmployeeText::Town);
    employee.county = text(EmployeeText::County);
    employee.postcode = text(EmployeeText::Postcode);
    employee.phone = text(EmployeeText::Phone);
    employee.email = text(EmployeeText::Email);
    employee.emergencyContactName = text(EmployeeText::EmergencyContactName);
    employee.emergencyContactPhone = text(EmployeeText::EmergencyContactPhone);
    employee.dateOfBirth = atMidnight(draft.dateOfBirth);
    // Only removal is applied here; a newly chosen photo path is written later by
    // storePendingPhoto, once the employee id is known.
    if (draft.photoRemoved)
        employee.photoPath.reset();
    return employee;
}

// Inserts when the employee has no id and updates otherwise; either path writes one audit row
// under the draft's company, which may be none, and returns the employee's row id.
qint64 writeEmployee(SqliteConnection& connection, const Employee& employee,
                     std::optional<qint64> companyId) {
    if (!employee.id) {
        const qint64 id = insertRow(connection, kEmployees, employee.toMap());
        writeAudit(connection, {QStringLiteral("created"), QStringLiteral("employee"), id, companyId,
                                QStringLiteral("Employee created: ") + employee.fullName()});
        return id;
    }
    // Zero rows updated means the row is gone; throwing leaves the surrounding transaction
    // uncommitted.
    if (updateRowById(connection, kEmployees, *employee.id, employee.toMap()) == 0)
        throw StateError(QStringLiteral("The employee no longer exists."));
    writeAudit(connection, {QStringLiteral("updated"), QStringLiteral("employee"), *employee.id, companyId,
                            QStringLiteral("Employee details updated")});
    return *employee.id;
}

EmploymentRecord recordFrom(const EmployeeDraft& draft, qint64 employeeId, qint64 companyId,
                            const QDateTime& effective, const QDateTime& now) {
    EmploymentRecord record;
    record.employeeId = employeeId;
    record.companyId = companyId;
    record.jobTitle = draft.text(EmployeeText::JobTitle).trimmed();
    record.department = trimmedOrNull(draft.text(EmployeeText::Department));
    record.payType = draft.payType;
    record.payRate = numberOr(draft.text(EmployeeText::PayRate), 0);
    record.payPeriod = draft.payPeriod;
    record.contractedHoursPerWeek = numberOr(draft.text(EmployeeText::HoursPerWeek), 40);
    record.workingDaysPerWeek = numberOr(draft.text(EmployeeText::WorkingDays), 5);
    record.regularOvertimeHoursPerWeek = numberOr(draft.text(EmployeeText::RegularOvertimeHours), 0);
    record.overtimeRateMultiplier = numberOr(draft.overtimeMultiplier, 1.5);
    record.holidayEntitlement = numberOr(draft.text(EmployeeText::HolidayEntitlement), 28);
    record.holidayCalcMethod = draft.holidayCalcMethod;
    record.employerPensionPct = numberOr(draft.text(EmployeeText::EmployerPension), 3);
    record.pensionBasis = draft.pensionBasis;
    record.isNiExempt = draft.niExempt;
    record.isApprentice = draft.apprentice;
    record.recruitmentSource = trimmedOrNull(draft.text(EmployeeText::RecruitmentSource));
    record.recruitmentCost = parseEnteredNumber(draft.text(EmployeeText::RecruitmentCost));
    record.uniformPpe = numberOr(draft.text(EmployeeText::UniformPpe), 0);
    record.training = numberOr(draft.text(EmployeeText::Training), 0);
    record.tools = numberOr(draft.text(EmployeeText::Tools), 0);
    record.travel = numberOr(draft.text(EmployeeText::Travel), 0);
    record.otherOverhead = numberOr(draft.text(EmployeeText::OtherOverhead), 0);
    const QString& notes = draft.text(EmployeeText::OtherNotes);
    // Notes are not trimmed: only empty text becomes NULL, so whitespace-only notes are stored as
    // typed.
    record.otherOverheadNotes = notes.isEmpty() ? std::nullopt : std::optional<QString>(notes);
    record.startDate = atMidnight(draft.startDate).value_or(now);
    record.endDate = atMidnight(draft.lastDayOfEmployment);
    record.effectiveDate = effective;
    record.isCurrent = true;
    return record;
}

// Marks the stored record as no longer current and inserts the draft's record as current, so the
// old version and its bonus lines stay as history. The audit action is "created" only for a new
// employee; an existing employee who gets a first record at the company is logged as
// "rate_change".
qint64 replaceRecord(SqliteConnection& connection, const EmployeeDraft& draft,
                     const std::optional<EmploymentRecord>& current, qint64 employeeId, qint64 companyId,
                     bool newEmployee, const QDateTime& effective, const QDateTime& now) {
    if (current)
        connection.execute(QStringLiteral("UPDATE employment_records SET is_current = 0 WHERE id = ?"),
                           {QVariant::fromValue(*current->id)});
    const qint64 id = insertRow(connection, kEmploymentRecords,
                                recordFrom(draft, employeeId, companyId, effective, now).toMap());
    writeAudit(connection, {newEmployee ? QStringLiteral("created") : QStringLiteral("rate_change"),
                            QStringLiteral("employment_record"), id, companyId,
                            QStringLiteral("Employment record ") +
                                (newEmployee ? QStringLiteral("created") : QStringLiteral("updated")) +
                                QStringLiteral(". Effective: ") + toIsoLocal(effective)});
    return id;
}

// Corrects the current record without making a new version. The pay-term columns are removed from
// the update, so they keep their stored values, which changesPayTerms has already found equal to
// the draft's. The effective date comes from the draft's payEffectiveFrom or stays as stored; the
// start date is not used here, unlike in writeEmployeeRows. The current bonus lines are deleted so
// that writeBonuses can write the draft's list afresh.
qint64 correctRecordInPlace(SqliteConnection& connection, const EmployeeDraft& draft,
                            const EmploymentRecord& current, qint64 companyId, const QDateTime& now) {
    const QDateTime effective = atMidnight(draft.payEffectiveFrom).value_or(current.effectiveDate);
    Row changes = recordFrom(draft, current.employeeId, companyId, effective, now).toMap();
    for (const char* column : kPayTermColumns)
        changes.remove(QLatin1String(column));
    // A correction stores these two as typed: empty text rather than NULL.
    changes.insert(QStringLiteral("recruitment_source"),
                   draft.text(EmployeeText::RecruitmentSource).trimmed());
    changes.insert(QStringLiteral("other_overhead_notes"), draft.text(EmployeeText::OtherNotes));
    // The count of updated rows is not checked on this path.
    updateRowById(connection, kEmploymentRecords, *current.id, changes);
    connection.execute(
        QStringLiteral("DELETE FROM employee_bonuses WHERE employment_record_id = ? AND is_current = 1"),
        {QVariant::fromValue(*current.id)});
    return *current.id;
}

// Inserts one current bonus row for each line whose amount parses above 0; blank, zero, negative
// or unreadable amounts are skipped. The amount goes into bonus_amount for a fixed line and into
// bonus_percentage for a percentage line, with the other column NULL: a percentage line typed as
// "5" stores NULL and 5.
void writeBonuses(SqliteConnection& connection, const QList<BonusEntry>& lines, qint64 recordId,
                  qint64 employeeId, qint64 companyId, const QDateTime& effective) {
    for (const BonusEntry& line : lines) {
        const double amount = numberOr(line.amountText, 0);
        if (!(amount > 0))
            continue;
        const auto amountWhen = [&line, amount](QLatin1String type) {
            return line.bonusType == type ? QVariant(amount) : QVariant();
        };
        connection.execute(
            QStringLiteral("INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, "
                           "bonus_type, bonus_amount, bonus_percentage, bonus_frequency, effective_date, "
                           "is_current) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"),
            {recordId, employeeId, companyId, line.bonusType, amountWhen(codes::kBonusFixed),
             amountWhen(codes::kBonusPercentage), line.bonusFrequency, toIsoLocal(effective)});
    }
}

// Does nothing when the photo was removed or none was chosen. A staged copy is moved into place;
// otherwise the pending file is stored. The returned path and the update time are then written on
// the employee row.
void storePendingPhoto(SqliteConnection& connection, const EmployeeDraft& draft, qint64 employeeId,
                       const QDateTime& now) {
    if (draft.photoRemoved || !draft.pendingPhoto)
        return;
    const QString storedPath =
        draft.stagedPhoto
            ? PhotoStore::placeStagedPhoto(employeeId, *draft.stagedPhoto, *draft.pendingPhoto, now)
            : PhotoStore::storePhoto(employeeId, *draft.pendingPhoto, now);
    connection.execute(QStringLiteral("UPDATE employees SET photo_path = ?, updated_at = ? WHERE id = ?"),
                       {storedPath, toIsoLocal(now), employeeId});
}

} // namespace

std::optional<double> parseEnteredNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// A rate of 0, below 0 or unreadable gives none. Otherwise it builds the record the save would
// store, with zero ids and null dates, and hands it to the cost engine's annualBasePay.
std::optional<double> EmployeeSaveService::annualBasePay(const EmployeeDraft& draft) {
    if (numberOr(draft.text(EmployeeText::PayRate), 0) <= 0)
        return std::nullopt;
    return vexlow::annualBasePay(recordFrom(draft, 0, 0, {}, {}));
}

// Uses the same fallbacks as recordFrom, so an unreadable pension compares as 3. The comparison is
// exact on the parsed value: typed "12.50" against a stored 12.5 is no change.
bool EmployeeSaveService::changesPayTerms(const EmploymentRecord& current, const EmployeeDraft& draft) {
    return current.payRate != numberOr(draft.text(EmployeeText::PayRate), 0) ||
           current.payType != draft.payType || current.payPeriod != draft.payPeriod ||
           current.employerPensionPct != numberOr(draft.text(EmployeeText::EmployerPension), 3);
}

EmployeeSaveResult EmployeeSaveService::save(SqliteConnection& connection, const EmployeeDraft& draft,
                                             const std::optional<Employee>& editing,
                                             const std::optional<EmploymentRecord>& currentRecord,
                                             const QDateTime& now) {
    // An immediate transaction takes the write lock at the start. commit is reached only when
    // every row and the photo succeed; an exception skips it.
    Transaction transaction(connection, Transaction::Mode::Immediate);
    const EmployeeSaveResult result = writeEmployeeRows(connection, draft, editing, currentRecord, now);
    transaction.commit();
    return result;
}

EmployeeSaveResult writeEmployeeRows(SqliteConnection& connection, const EmployeeDraft& draft,
                                     const std::optional<Employee>& editing,
                                     const std::optional<EmploymentRecord>& currentRecord,
                                     const QDateTime& now) {
    EmployeeSaveResult result;
    result.employeeId = writeEmployee(connection, employeeFrom(draft, editing), draft.companyId);

    // With no company, only the employee row and the photo are written, and employmentRecordId
    // stays none.
    if (draft.companyId) {
        const qint64 companyId = *draft.companyId;
        // A record without an id is treated as absent, so the save inserts a new one rather than
        // updating nothing.
        const std::optional<EmploymentRecord> stored =
            currentRecord && currentRecord->id ? currentRecord : std::nullopt;
        // The effective date is payEffectiveFrom when set, else the start date, else now; a draft
        // with only a start date takes effect at the start of that day.
        const QDateTime effective =
            atMidnight(draft.payEffectiveFrom ? draft.payEffectiveFrom : draft.startDate).value_or(now);
        // Replaces when adding an employee, when no stored record exists, or when the pay terms
        // changed; editing only a name or an address corrects the record in place.
        const bool replace = !editing || !stored || EmployeeSaveService::changesPayTerms(*stored, draft);
        result.employmentRecordId = replace
                                        ? replaceRecord(connection, draft, stored, result.employeeId,
                                                        companyId, !editing, effective, now)
                                        : correctRecordInPlace(connection, draft, *stored, companyId, now);
        // On both paths the bonus lines go to the resulting record id, with the same effective
        // date as the record.
        writeBonuses(connection, draft.bonuses, *result.employmentRecordId, result.employeeId, companyId,
                     effective);
    }

    // The photo is copied last: when any row fails to write, nothing has been copied yet, and a failed
    // copy rolls back every row, so no employee points at a photo that is not there.
    storePendingPhoto(connection, draft, result.employeeId, now);
    return result;
}

} // namespace vexlow

/*
 * Builds an hourly employment version for tests, with fixed job, hours, holiday and pension terms.
 * Only the employee, company, pay rate, effective date and current flag vary. storedVersion then
 * inserts that version through insertRow and returns it carrying the id the insert produced, so
 * tests chain the two.
 */
#include "support/employment_record_builder.h"

#include "core/database/record_writer.h"

namespace vexlow::test {

EmploymentRecord hourlyVersion(qint64 employeeId, qint64 companyId, double payRate, const QDate& effective,
                               bool isCurrent) {
    EmploymentRecord record;
    record.employeeId = employeeId;
    record.companyId = companyId;
    record.jobTitle = QStringLiteral("Joiner");
    record.payType = QStringLiteral("hourly");
    record.payRate = payRate;
    record.payPeriod = QStringLiteral("monthly");
    record.contractedHoursPerWeek = 40;
    record.holidayEntitlement = 28;
    record.holidayCalcMethod = QStringLiteral("fixed_days");
    record.workingDaysPerWeek = 5;
    record.employerPensionPct = 3;
    record.pensionBasis = QStringLiteral("qualifying");
    record.startDate = QDateTime(QDate(2020, 1, 6), QTime(0, 0));
    // Both dates are held at local midnight, and every version shares the same start date.
    record.effectiveDate = QDateTime(effective, QTime(0, 0));
    record.isCurrent = isCurrent;
    return record;
}

EmploymentRecord storedVersion(SqliteConnection& connection, EmploymentRecord record) {
    record.id = insertRow(connection, QStringLiteral("employment_records"), record.toMap());
    return record;
}

} // namespace vexlow::test

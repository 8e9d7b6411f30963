/*
 * Combines one company's productive-time settings with its sickness average to cost an employment
 * record per productive hour. rateOf turns the record into working time, applies the company's
 * allowances and spreads the annual cost over the productive hours that remain.
 */
#include "core/productive_time/company_productive_time.h"

#include "core/models/stored_codes.h"
#include "core/productive_time/productive_time_store.h"

namespace vexlow {

// Overtime hours are paid hours only where the cost engine pays for them: on hourly pay.
WorkingTime workingTimeOf(const EmploymentRecord& record) {
    // Overtime hours count only on hourly pay; on any other pay type they are 0.
    const double overtime = record.payType == codes::kPayHourly ? record.regularOvertimeHoursPerWeek : 0;
    return {record.contractedHoursPerWeek, overtime, record.workingDaysPerWeek, record.holidayCalcMethod,
            record.holidayEntitlement};
}

ProductiveRate CompanyProductiveTime::rateOf(const EmploymentRecord& record, double annualCost) const {
    return productiveRate(annualCost, productiveHours(workingTimeOf(record), allowances()), chargeOutTerms());
}

CompanyProductiveTime companyProductiveTime(SqliteConnection& connection, qint64 companyId,
                                            const QDate& today) {
    // Both the settings and the sickness figures are read fresh on each call; today sets the
    // sickness window.
    return {productive_time_store::inForce(connection, companyId),
            companySicknessAverage(connection, companyId, today)};
}

} // namespace vexlow

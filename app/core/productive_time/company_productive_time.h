#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/employment_record.h"
#include "core/productive_time/company_sickness_average.h"
#include "core/productive_time/productive_rate.h"
#include "core/productive_time/productive_time_settings.h"

#include <QDate>

namespace vexlow {

// The hours of an employment record: contracted hours, regular overtime hours where they are paid (hourly
// pay), working days and holiday.
WorkingTime workingTimeOf(const EmploymentRecord& record);

// Everything a company's figures per productive hour are worked out under: its settings in force and its
// own sickness record, which stands in for expected sick days that are not set.
struct CompanyProductiveTime {
    ProductiveTimeSettings settings;
    CompanySicknessAverage sickness;

    TimeAllowances allowances() const { return settings.allowances(sickness.daysPerEmployee()); }
    ChargeOutTerms chargeOutTerms() const { return settings.chargeOutTerms(); }
    // The record's year in hours and `annualCost` (the true cost the screens show) spread over it.
    ProductiveRate rateOf(const EmploymentRecord& record, double annualCost) const;
};

// The company's settings in force and its sickness over the 12 months to `today`.
CompanyProductiveTime companyProductiveTime(SqliteConnection& connection, qint64 companyId,
                                            const QDate& today);

} // namespace vexlow

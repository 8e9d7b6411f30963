#pragma once

#include "core/forecast/cost_forecast.h"
#include "core/models/employment_record.h"
#include "support/database_fixture.h"

#include <QDate>
#include <QDateTime>
#include <optional>

namespace vexlow::test {

// A company whose statutory rates are NI 15 % above £5,000 and pension 3 % between £6,240 and £50,270, in
// force from 6 April 2024, forecast at noon on 15 December 2026 for 6 April 2027. Its people work 40 hours
// over 5 days with 28 days' holiday, so each £1 an hour of pay above the thresholds costs
// 2,080 x (1 + 0.15 + 0.03 + 28 / 260) = £2,678.40 a year, and £r an hour costs 2,678.40 r - 937.20.
class ForecastFixture : public DatabaseFixture {
public:
    static inline const QDateTime kNow{QDate(2026, 12, 15), QTime(12, 0)};
    static inline const QDate kOn{2027, 4, 6};

    void SetUp() override;

    void addRates(const QDate& from, double niRatePct, double pensionLowerThreshold = 6240);
    void addMinimumWageRates(const QDate& from, double adult, double age18To20);
    qint64 addEmployee(const QString& firstName, const std::optional<QDate>& born = std::nullopt);
    // An hourly version of the employee; stored, with its id.
    EmploymentRecord addVersion(qint64 employeeId, double payRate, const QDate& effective,
                                bool isCurrent = true, bool isApprentice = false);
    // Confirmed SSP of £73.95 for 3, 4 and 5 June 2026, exact days.
    void addPaidSickness(qint64 employeeId);

    ForecastScenario scenario() const;
    CostForecast forecast(const ForecastScenario& scenario) const;

    qint64 m_companyId = 0;
};

} // namespace vexlow::test

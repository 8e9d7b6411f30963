/*
 * Builds a test database holding one company with statutory rates in force from 6 April 2024. Each
 * test then adds employees, employment versions, minimum wage sets and sickness, and runs the cost
 * forecast for that company. SetUp must run first, because every helper writes or reads against
 * m_companyId, which it takes from the inserted company row. scenario() and forecast() pin the
 * forecast day to kOn and the clock to kNow, so results never depend on the real date.
 */
#include "forecast_fixture.h"

#include "core/database/record_writer.h"
#include "core/minimum_wage/minimum_wage_rates.h"
#include "core/models/company_defaults.h"
#include "core/utils/date_time.h"
#include "support/employment_record_builder.h"
#include "support/ssp_fixture.h"

namespace vexlow::test {

void ForecastFixture::SetUp() {
    // The base fixture runs first so that db() is ready before the company row is inserted.
    DatabaseFixture::SetUp();
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Acme Builders')"));
    // lastInsertId is read straight after the insert, before any other write, so it is the
    // company's id.
    m_companyId = db().lastInsertId();
    // The baseline set has 15 % NI and the default pension lower threshold of 6240. A test can add
    // a later set by calling addRates with a later date.
    addRates(QDate(2024, 4, 6), 15);
}

void ForecastFixture::addRates(const QDate& from, double niRatePct, double pensionLowerThreshold) {
    // Starts from standardDefaults and overrides only the company, the NI rate, the pension
    // threshold and the date, so every other field keeps its standard value.
    CompanyDefaults rates = standardDefaults();
    rates.companyId = m_companyId;
    rates.employerNiRate = niRatePct;
    rates.pensionLowerThreshold = pensionLowerThreshold;
    rates.effectiveDate = QDateTime(from, QTime(0, 0));
    insertRow(db(), QStringLiteral("company_defaults"), rates.toMap());
}

void ForecastFixture::addMinimumWageRates(const QDate& from, double adult, double age18To20) {
    // No id is given. The under-18 and apprentice rates are fixed at 7.55, so only the adult and
    // 18-to-20 rates vary between tests.
    insertRow(db(), QStringLiteral("minimum_wage_rates"),
              MinimumWageRates{std::nullopt, from, adult, age18To20, 7.55, 7.55}.toMap());
}

qint64 ForecastFixture::addEmployee(const QString& firstName, const std::optional<QDate>& born) {
    // The last name is always 'Stone'. The date of birth is stored as ISO local text, or as NULL
    // when born is empty.
    db().execute(
        QStringLiteral("INSERT INTO employees (first_name, last_name, date_of_birth) VALUES (?, 'Stone', ?)"),
        {firstName, born ? QVariant(toIsoLocal(*born)) : QVariant()});
    return db().lastInsertId();
}

EmploymentRecord ForecastFixture::addVersion(qint64 employeeId, double payRate, const QDate& effective,
                                             bool isCurrent, bool isApprentice) {
    // hourlyVersion takes no apprentice flag, so the flag is set on the built record afterwards.
    EmploymentRecord record = hourlyVersion(employeeId, m_companyId, payRate, effective, isCurrent);
    record.isApprentice = isApprentice;
    return storedVersion(db(), record);
}

void ForecastFixture::addPaidSickness(qint64 employeeId) {
    Sickness sickness = absence(QDate(2026, 6, 3), QDate(2026, 6, 5), 73.95);
    // 3 to 5 June 2026 runs Wednesday to Friday, so sspDays is counted over the same start and end
    // as the absence itself.
    sickness.sspDays = weekdaysBetween(sickness.start, sickness.end);
    insertRow(db(), QStringLiteral("employee_sickness"), sicknessRow(sickness, employeeId, m_companyId));
}

ForecastScenario ForecastFixture::scenario() const {
    ForecastScenario scenario;
    // Only the forecast day is set; every other field keeps the ForecastScenario default.
    scenario.on = kOn;
    return scenario;
}

CostForecast ForecastFixture::forecast(const ForecastScenario& scenario) const {
    return CostForecastService::forecast(db(), m_companyId, scenario, kNow);
}

} // namespace vexlow::test

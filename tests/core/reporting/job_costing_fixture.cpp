/*
 * Sets up the job costing fixture. SetUp adds a company_defaults row for the fixture's company.
 * addEmployee creates an employee through the base fixture and stores an hourly record that
 * carries the job title. addSubcontractor inserts a limited company with a rate link to the
 * fixture's company and returns the new subcontractor's id.
 */
#include "job_costing_fixture.h"

#include "core/database/record_writer.h"
#include "core/utils/date_time.h"
#include "support/employment_record_builder.h"

namespace vexlow::test {

void JobCostingFixture::SetUp() {
    SspFixture::SetUp();
    CompanyDefaults defaults = standardDefaults();
    defaults.companyId = m_companyId;
    // Effective 6 April 2024, so the defaults are in force on every date the job costing tests
    // use.
    defaults.effectiveDate = QDateTime(QDate(2024, 4, 6), QTime(0, 0));
    insertRow(db(), QStringLiteral("company_defaults"), defaults.toMap());
}

qint64 JobCostingFixture::addEmployee(const QString& firstName, const QString& jobTitle, double rate,
                                      std::optional<qint64> companyId) {
    const qint64 id = SspFixture::addEmployee(firstName);
    // The record goes to the given company when one is passed, which lets a test make an employee
    // who belongs elsewhere; it takes effect on 1 January 2024.
    EmploymentRecord record =
        hourlyVersion(id, companyId.value_or(m_companyId), rate, QDate(2024, 1, 1), true);
    record.jobTitle = jobTitle;
    storedVersion(db(), record);
    return id;
}

qint64 JobCostingFixture::addSubcontractor(const QString& name, const QString& trade, const QString& rateType,
                                           double rate, double travelExpenses, std::optional<QDate> expiry) {
    // An absent expiry is written as NULL, which the comparison reports as no insurance recorded.
    db().execute(
        QStringLiteral("INSERT INTO subcontractors (entity_type, business_name, public_liability_expiry) "
                       "VALUES ('limited_company', ?, ?)"),
        {name, expiry ? QVariant(toIsoLocal(*expiry)) : QVariant()});
    // Read straight after the subcontractor insert, before the link insert can replace the last
    // insert id.
    const qint64 id = db().lastInsertId();
    // The link is always to the fixture's company, with VAT at 20 % and effective from 1 January
    // 2024.
    db().execute(
        QStringLiteral("INSERT INTO subcontractor_company_links (subcontractor_id, company_id, trade, "
                       "rate_type, rate_amount, vat_rate, travel_expenses, effective_date) "
                       "VALUES (?, ?, ?, ?, ?, 20, ?, '2024-01-01T00:00:00.000')"),
        {id, m_companyId, trade, rateType, rate, travelExpenses});
    return id;
}

} // namespace vexlow::test

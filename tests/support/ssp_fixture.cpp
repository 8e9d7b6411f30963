/*
 * Supplies the sickness and employment data that SSP and labour cost tests build on. Free
 * functions turn a Sickness into the row employee_sickness holds and give standard company rates.
 * SspFixture adds one company and one employee on top of DatabaseFixture and writes versions,
 * bonuses and absences for them. Its other members rely on the ids SetUp stores.
 */
#include "support/ssp_fixture.h"

#include "support/employment_record_builder.h"

#include "core/database/record_writer.h"
#include "core/utils/date_time.h"

#include <QStringList>

namespace vexlow::test {
namespace {

// Stored as ISO text at UTC midnight: 2024-03-04 becomes "2024-03-04T00:00:00.000Z".
QString storedDay(const QDate& day) {
    return day.toString(Qt::ISODate) + QStringLiteral("T00:00:00.000Z");
}

// No list gives a null QVariant. Otherwise the result is an array text of quoted stored days, and
// an empty list gives "[]".
QVariant storedDays(const std::optional<QList<QDate>>& days) {
    if (!days)
        return {};
    QStringList texts;
    for (const QDate& day : *days)
        texts.append(QLatin1Char('"') + storedDay(day) + QLatin1Char('"'));
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace

Sickness absence(const QDate& start, const QDate& end, double amount, const QString& status) {
    Sickness sickness;
    sickness.start = start;
    sickness.end = end;
    sickness.amount = amount;
    sickness.status = status;
    return sickness;
}

Row sicknessRow(const Sickness& sickness, qint64 employeeId, qint64 companyId) {
    return {
        {QStringLiteral("employee_id"), employeeId},
        {QStringLiteral("company_id"), companyId},
        {QStringLiteral("start_date"), storedDay(sickness.start)},
        {QStringLiteral("end_date"), storedDay(sickness.end)},
        {QStringLiteral("qualifying_weekdays"), sickness.weekdays},
        {QStringLiteral("qualifying_days"), qint64(weekdaysBetween(sickness.start, sickness.end).size())},
        {QStringLiteral("average_weekly_earnings"),
         sickness.averageWeeklyEarnings ? QVariant(*sickness.averageWeeklyEarnings) : QVariant()},
        {QStringLiteral("ssp_dates"), storedDays(sickness.sspDays)},
        {QStringLiteral("calculation_basis"), sickness.basis},
        {QStringLiteral("amount"), sickness.amount},
        {QStringLiteral("status"), sickness.status},
    };
}

QList<QDate> weekdaysBetween(const QDate& from, const QDate& to) {
    QList<QDate> days;
    // Both ends are included. dayOfWeek runs from 1 (Monday) to 7 (Sunday), so days 1 to 5 are
    // kept. A start after the end gives an empty list.
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        if (day.dayOfWeek() <= 5)
            days.append(day);
    }
    return days;
}

QDateTime midnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0));
}

CompanyDefaults standardDefaults() {
    CompanyDefaults defaults;
    defaults.niSecondaryThreshold = 5000;
    defaults.employerNiRate = 15;
    defaults.pensionLowerThreshold = 6240;
    defaults.pensionUpperThreshold = 50270;
    return defaults;
}

void expectBreakdownNear(const LabourCostBreakdown& actual, const LabourCostBreakdown& expected) {
    // Each line is reached through its member pointer, and its name is attached to a failure so
    // the differing line is named.
    for (const LabourCostBreakdown::Field& field : LabourCostBreakdown::fields())
        EXPECT_NEAR(actual.*field.value, expected.*field.value, 1e-6) << field.name;
}

void SspFixture::SetUp() {
    DatabaseFixture::SetUp();
    m_companyId = addCompany();
    m_employeeId = addEmployee(QStringLiteral("Ada"));
}

EmploymentRecord SspFixture::version(double payRate, const QDate& effective, bool isCurrent) const {
    return test::hourlyVersion(m_employeeId, m_companyId, payRate, effective, isCurrent);
}

EmploymentRecord SspFixture::store(EmploymentRecord record) {
    return storedVersion(db(), std::move(record));
}

qint64 SspFixture::addEmployee(const QString& firstName) {
    // The last name is fixed. The new row's id is read straight after its insert.
    db().execute(QStringLiteral("INSERT INTO employees (first_name, last_name) VALUES (?, 'Stone')"),
                 {firstName});
    return db().lastInsertId();
}

qint64 SspFixture::addCompany() {
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Acme Builders')"));
    return db().lastInsertId();
}

void SspFixture::addBonus(qint64 recordId, double annualAmount, bool isCurrent) {
    db().execute(
        QStringLiteral("INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, "
                       "bonus_type, bonus_amount, bonus_frequency, effective_date, is_current) "
                       "VALUES (?, ?, ?, 'fixed', ?, 'annual', ?, ?)"),
        {recordId, m_employeeId, m_companyId, annualAmount, toIsoLocal(QDate(2020, 1, 6)),
         isCurrent ? 1 : 0});
}

void SspFixture::addSickness(const Sickness& sickness, std::optional<qint64> employeeId,
                             std::optional<qint64> companyId) {
    // Ids left out fall back to the fixture's own employee and company, so a test can file an
    // absence against another employee.
    insertRow(db(), QStringLiteral("employee_sickness"),
              sicknessRow(sickness, employeeId.value_or(m_employeeId), companyId.value_or(m_companyId)));
}

} // namespace vexlow::test

#pragma once

#include "core/costing/labour_cost_breakdown.h"
#include "core/models/company_defaults.h"
#include "core/models/employment_record.h"
#include "support/database_fixture.h"

#include <QDate>
#include <QList>
#include <gtest/gtest.h>
#include <optional>

namespace vexlow::test {

// One sickness absence as employee_sickness stores it.
struct Sickness {
    QDate start;
    QDate end;
    double amount = 0;
    QString status = QStringLiteral("paid");
    QString basis = QStringLiteral("manual");
    std::optional<QList<QDate>> sspDays; // none: no exact SSP days
    std::optional<double> averageWeeklyEarnings;
    QString weekdays = QStringLiteral("1,2,3,4,5");
};

// An absence of the given amount and status, without exact SSP days, over weekdays.
Sickness absence(const QDate& start, const QDate& end, double amount,
                 const QString& status = QStringLiteral("paid"));
// The row as SQLite hands it back, for the employee and company given.
Row sicknessRow(const Sickness& sickness, qint64 employeeId = 1, qint64 companyId = 1);
// Every weekday (Monday to Friday) from..to.
QList<QDate> weekdaysBetween(const QDate& from, const QDate& to);
QDateTime midnight(const QDate& day);
// Company rates with NI 15 % above £5,000 and pension 3 % between £6,240 and £50,270.
CompanyDefaults standardDefaults();
// Compares every one of the sixteen lines to the penny fraction.
void expectBreakdownNear(const LabourCostBreakdown& actual, const LabourCostBreakdown& expected);

// A fresh database file per test, with one company and one employee.
class SspFixture : public DatabaseFixture {
protected:
    void SetUp() override;

    // An hourly version at 40 hours over 5 days for the fixture's employee; not yet stored.
    EmploymentRecord version(double payRate, const QDate& effective, bool isCurrent = true) const;
    EmploymentRecord store(EmploymentRecord record);
    qint64 addEmployee(const QString& firstName);
    qint64 addCompany();
    void addBonus(qint64 recordId, double annualAmount, bool isCurrent);
    void addSickness(const Sickness& sickness, std::optional<qint64> employeeId = std::nullopt,
                     std::optional<qint64> companyId = std::nullopt);

    qint64 m_companyId = 0;
    qint64 m_employeeId = 0;
};

} // namespace vexlow::test

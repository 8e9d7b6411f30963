#pragma once

#include "core/costing/labour_cost_calculator.h"
#include "core/state/app_state.h"
#include "shared/app_context.h"
#include "support/database_fixture.h"
#include "support/widgets/fake_platform_services.h"

#include <QDate>
#include <QString>

namespace vexlow::test {

// The pay terms of a stored employment record; the defaults describe a full-time hourly worker.
struct TestEmployment {
    QString jobTitle = QStringLiteral("Labourer");
    double payRate = 12.5;
    QString payType = QStringLiteral("hourly");
    QString payPeriod = QStringLiteral("monthly");
    double hoursPerWeek = 40;
    double overtimeHoursPerWeek = 0;
    double recruitmentCost = 0;
    double uniformPpe = 0;
    double training = 0;
    double tools = 0;
    double travel = 0;
    double otherOverhead = 0;
    bool isApprentice = false;
    bool isNiExempt = false;
    QDate startDate = QDate(2020, 1, 6);
    bool isCurrent = true;
};

// The calculator's inputs of a fixture employment under the default company rates, written out
// apart from the code under test so that a wrong mapping shows as a different figure.
LabourCostInputs costInputs(const TestEmployment& terms);
double annualCost(const LabourCostInputs& inputs);

// A fresh database, an application state and helpers that store companies and employees directly.
class EmployeeListFixture : public DatabaseFixture {
protected:
    AppContext context() { return {state, platform}; }

    // Adds a company with the default rates and makes it the active one.
    qint64 addCompany(const QString& name);
    void removeCompanyDefaults(qint64 companyId);
    // An employee (born on `born` when valid) with a record at the active company.
    qint64 addEmployee(const QString& firstName, const QString& lastName, const TestEmployment& terms = {},
                       const QDate& born = QDate(1985, 3, 14), bool isActive = true);
    qint64 addEmployment(qint64 employeeId, qint64 companyId, const TestEmployment& terms);
    void setDateOfBirthText(qint64 employeeId, const QString& text);

    FakePlatformServices platform;
    AppState state{nullptr};
};

} // namespace vexlow::test

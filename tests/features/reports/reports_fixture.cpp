/*
 * Helpers that seed the fixture's database for the report tests, each returning the id of the row
 * it inserts so later calls can link employees, projects and quick calculations to a company. A
 * company goes through addActiveCompany on the shared state, and the other rows are written
 * directly with insertRow.
 */
#include "reports_fixture.h"

#include "core/database/record_writer.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "support/company_setup.h"

namespace vexlow::test {

qint64 ReportsFixture::addCompany(const QString& name) {
    return addActiveCompany(state, name);
}

// The employee row is inserted first because its new id becomes the employment record's
// employeeId. The record's title, pay rate of 15 and start date are fixed, and the effective date
// equals the start date. The id returned is the employee's, not the record's. Passing isCurrent
// false leaves the employee without a current record.
qint64 ReportsFixture::addEmployee(const QString& firstName, const QString& lastName, qint64 companyId,
                                   bool isActive, bool isCurrent) {
    Employee employee;
    employee.firstName = firstName;
    employee.lastName = lastName;
    employee.isActive = isActive;
    const qint64 id = insertRow(db(), QStringLiteral("employees"), employee.toMap());
    EmploymentRecord record;
    record.employeeId = id;
    record.companyId = companyId;
    record.jobTitle = QStringLiteral("Joiner");
    record.payRate = 15;
    record.startDate = QDateTime(QDate(2022, 1, 4), QTime(0, 0));
    record.effectiveDate = record.startDate;
    record.isCurrent = isCurrent;
    insertRow(db(), QStringLiteral("employment_records"), record.toMap());
    return id;
}

// is_active is stored as the integer 1 or 0, not as a bool.
qint64 ReportsFixture::addProject(const QString& name, qint64 companyId, bool isActive) {
    return insertRow(db(), QStringLiteral("projects"),
                     {{QStringLiteral("company_id"), companyId},
                      {QStringLiteral("project_name"), name},
                      {QStringLiteral("is_active"), isActive ? 1 : 0}});
}

// The pay rate is fixed at 12.5, and createdAt is stored exactly as the text given.
qint64 ReportsFixture::addCalculation(const QString& label, qint64 companyId, const QString& createdAt) {
    return insertRow(db(), QStringLiteral("quick_calculations"),
                     {{QStringLiteral("company_id"), companyId},
                      {QStringLiteral("label"), label},
                      {QStringLiteral("pay_rate"), 12.5},
                      {QStringLiteral("created_at"), createdAt}});
}

} // namespace vexlow::test

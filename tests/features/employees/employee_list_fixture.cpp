/*
 * Holds helpers for the employee list tests. costInputs and annualCost rebuild the calculator's
 * figures for a TestEmployment apart from the code under test. EmployeeListFixture stores
 * companies, employees and employment records straight into the database. addEmployee writes the
 * employee row and then one employment record at the active company, so a company must be added
 * first.
 */
#include "employee_list_fixture.h"

#include "core/database/record_writer.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "support/company_setup.h"

namespace vexlow::test {
LabourCostInputs costInputs(const TestEmployment& terms) {
    // A default-built CompanyDefaults supplies the thresholds, the NI rate and the allowance, so
    // the figures assume a company on the default rates.
    const CompanyDefaults rates;
    LabourCostInputs inputs;
    inputs.payRate = terms.payRate;
    inputs.payType = terms.payType;
    inputs.payPeriod = terms.payPeriod;
    inputs.contractedHoursPerWeek = terms.hoursPerWeek;
    // The days, holiday and pension terms repeat the fixed values that addEmployment writes, so
    // the two stay in step.
    inputs.workingDaysPerWeek = 5;
    inputs.holidayCalcMethod = QStringLiteral("fixed_days");
    inputs.holidayEntitlement = 28;
    inputs.pensionBasis = QStringLiteral("qualifying");
    inputs.employerPensionPct = 3;
    inputs.pensionLowerThreshold = rates.pensionLowerThreshold;
    inputs.pensionUpperThreshold = rates.pensionUpperThreshold;
    inputs.employerNiRate = rates.employerNiRate;
    inputs.niSecondaryThreshold = rates.niSecondaryThreshold;
    inputs.employmentAllowanceEnabled = rates.employmentAllowanceEnabled;
    inputs.employmentAllowanceAmount = rates.employmentAllowanceAmount;
    inputs.uniformPpe = terms.uniformPpe;
    inputs.training = terms.training;
    inputs.tools = terms.tools;
    inputs.travel = terms.travel;
    inputs.otherOverhead = terms.otherOverhead;
    inputs.isNiExempt = terms.isNiExempt;
    return inputs;
}

double annualCost(const LabourCostInputs& inputs) {
    // Runs the calculator on the inputs and returns its total cost.
    return LabourCostCalculator::calculate(inputs).totalCost();
}

qint64 EmployeeListFixture::addCompany(const QString& name) {
    return addActiveCompany(state, name);
}

void EmployeeListFixture::removeCompanyDefaults(qint64 companyId) {
    // Lets a test set up a company that has no defaults row.
    db().execute(QStringLiteral("DELETE FROM company_defaults WHERE company_id = ?"),
                 {QVariant::fromValue(companyId)});
}

qint64 EmployeeListFixture::addEmployee(const QString& firstName, const QString& lastName,
                                        const TestEmployment& terms, const QDate& born, bool isActive) {
    Employee employee;
    employee.firstName = firstName;
    employee.lastName = lastName;
    // An invalid date, such as QDate(), leaves the date of birth unset.
    if (born.isValid())
        employee.dateOfBirth = QDateTime(born, QTime(0, 0));
    employee.isActive = isActive;
    const qint64 id = insertRow(db(), QStringLiteral("employees"), employee.toMap());
    // The active company is dereferenced without a check, so addCompany must have run before this
    // call.
    addEmployment(id, *state.activeCompany()->id, terms);
    return id;
}

qint64 EmployeeListFixture::addEmployment(qint64 employeeId, qint64 companyId, const TestEmployment& terms) {
    EmploymentRecord record;
    record.employeeId = employeeId;
    record.companyId = companyId;
    record.jobTitle = terms.jobTitle;
    record.payType = terms.payType;
    record.payRate = terms.payRate;
    record.payPeriod = terms.payPeriod;
    record.contractedHoursPerWeek = terms.hoursPerWeek;
    record.regularOvertimeHoursPerWeek = terms.overtimeHoursPerWeek;
    record.holidayEntitlement = 28;
    record.holidayCalcMethod = QStringLiteral("fixed_days");
    record.workingDaysPerWeek = 5;
    record.employerPensionPct = 3;
    record.pensionBasis = QStringLiteral("qualifying");
    record.isNiExempt = terms.isNiExempt;
    record.isApprentice = terms.isApprentice;
    record.recruitmentCost = terms.recruitmentCost;
    record.uniformPpe = terms.uniformPpe;
    record.training = terms.training;
    record.tools = terms.tools;
    record.travel = terms.travel;
    record.otherOverhead = terms.otherOverhead;
    record.startDate = QDateTime(terms.startDate, QTime(0, 0));
    // The effective date is set to the start date, so each record takes effect from its first day.
    record.effectiveDate = record.startDate;
    record.isCurrent = terms.isCurrent;
    // Returns the new record's row id.
    return insertRow(db(), QStringLiteral("employment_records"), record.toMap());
}

void EmployeeListFixture::setDateOfBirthText(qint64 employeeId, const QString& text) {
    // Writes the text as given, without going through Employee, so a test can set up any stored
    // text form.
    db().execute(QStringLiteral("UPDATE employees SET date_of_birth = ? WHERE id = ?"),
                 {text, QVariant::fromValue(employeeId)});
}

} // namespace vexlow::test

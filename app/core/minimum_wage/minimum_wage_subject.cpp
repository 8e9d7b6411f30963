/*
 * Builds the check's view of one employee from a loaded Employee and EmploymentRecord, as the
 * service builds it from a query row, and forms the names used in labels.
 */
#include "core/minimum_wage/minimum_wage_subject.h"

namespace vexlow {

MinimumWageSubject MinimumWageSubject::of(const Employee& employee, const EmploymentRecord& record) {
    MinimumWageSubject subject;
    // An employee not yet stored has no id and takes the record's employee id.
    subject.employeeId = employee.id.value_or(record.employeeId);
    subject.firstName = employee.firstName;
    subject.lastName = employee.lastName;
    subject.preferredName = employee.preferredName;
    subject.jobTitle = record.jobTitle;
    if (employee.dateOfBirth)
        subject.dateOfBirth = employee.dateOfBirth->date();
    subject.isApprentice = record.isApprentice;
    subject.recordStart = record.startDate.date();
    subject.payType = record.payType;
    subject.payRate = record.payRate;
    subject.payPeriod = record.payPeriod;
    subject.contractedHoursPerWeek = record.contractedHoursPerWeek;
    subject.workingDaysPerWeek = record.workingDaysPerWeek;
    return subject;
}

QString MinimumWageSubject::displayName() const {
    return calledName() + QLatin1Char(' ') + lastName;
}

QString MinimumWageSubject::calledName() const {
    // An empty preferred name counts as unset; with preferred name "" and first name "Kieran",
    // this returns "Kieran".
    return preferredName && !preferredName->isEmpty() ? *preferredName : firstName;
}

} // namespace vexlow

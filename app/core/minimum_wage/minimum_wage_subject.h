#pragma once

#include "core/models/employee.h"
#include "core/models/employment_record.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vexlow {

// What the minimum wage check needs to know of one employee: who they are, their date of birth and the pay
// terms of their current employment record.
struct MinimumWageSubject {
    qint64 employeeId = 0;
    QString firstName;
    QString lastName;
    std::optional<QString> preferredName;
    QString jobTitle;
    std::optional<QDate> dateOfBirth;
    bool isApprentice = false;
    QDate recordStart; // the current record's start date: an apprenticeship's first year runs from it
    QString payType;
    double payRate = 0;
    QString payPeriod;
    double contractedHoursPerWeek = 0;
    double workingDaysPerWeek = 0;

    static MinimumWageSubject of(const Employee& employee, const EmploymentRecord& record);

    // "Preferred Last" when a preferred name is set, else "First Last".
    QString displayName() const;
    // What the person is called in a sentence: the preferred name, else the first name.
    QString calledName() const;
};

} // namespace vexlow

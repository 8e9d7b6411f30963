#pragma once

#include <QList>
#include <QString>

namespace vexlow {

// What a column of an imported sheet holds. The pay columns say what the amount is: a "pay rate" is read
// with the row's pay type (or the meaning chosen for it), the other three carry their own.
enum class ImportField {
    Ignore,
    EmployeeNumber,
    FirstName,
    LastName,
    PreferredName,
    DateOfBirth,
    NiNumber,
    AddressLine1,
    AddressLine2,
    Town,
    County,
    Postcode,
    Phone,
    Email,
    JobTitle,
    Department,
    StartDate,
    EndDate,
    PayType,
    PayRate,
    AnnualSalary,
    HourlyRate,
    DayRate,
    PayPeriod,
    HoursPerWeek,
    WorkingDays,
    HolidayEntitlement,
    EmployerPension,
    UniformPpe,
    Training,
    Tools,
    Travel,
    OtherOverhead,
};

namespace import_fields {

// Every field but Ignore, in the order the mapping lists them.
const QList<ImportField>& all();
// The name the preview shows: "Date of birth".
QString label(ImportField field);
// The stable key the remembered mapping stores: "date_of_birth".
QString key(ImportField field);
ImportField fromKey(const QString& key);
// The field a column header names, case, spacing and punctuation ignored; Ignore when none does.
ImportField fromHeader(const QString& header);
// The pay amount fields: PayRate, AnnualSalary, HourlyRate, DayRate.
bool isPayAmount(ImportField field);

} // namespace import_fields
} // namespace vexlow

/*
 * Keeps one table of the 32 importable fields, each with its stored key, preview label and
 * recognised header spellings, and answers lookups from it in both directions. Headers are matched
 * after being reduced to lower-case letters and digits, through a hash built on first use. Keys
 * and labels are found by a linear scan. Ignore has no row in the table, so each lookup falls back
 * to "Ignore", "ignore" or ImportField::Ignore when nothing matches.
 */
#include "core/employee_import/import_field.h"

#include <QHash>
#include <QStringList>
#include <array>

namespace vexlow::import_fields {
namespace {

// One row of the field table.
struct FieldName {
    ImportField field;
    // The key stored in remembered mappings. Changing it makes an earlier remembered choice for
    // that column read back as Ignore, since fromKey no longer finds it.
    const char* key;
    const char* label;
    // Headers that name the field, in their compared form: lower case letters and digits only. The
    // first is the header of the application's own CSV export.
    std::initializer_list<const char*> headers;
};

// The size of 32 equals the number of entries, one for each field but Ignore, and their order is
// the order all() returns. A spelling must be written in compared form, or it never matches. A
// spelling should sit under one field only, because the later entry's insert would win.
const std::array<FieldName, 32> kFields = {{
    {ImportField::EmployeeNumber,
     "employee_number",
     "Employee number",
     {"employeenumber", "employeeno", "employeeid", "employeeref", "empno", "empid", "payrollid",
      "payrollnumber", "payrollno", "payrollref", "worksnumber", "worksno", "staffnumber", "staffno",
      "staffid", "clockno"}},
    {ImportField::FirstName,
     "first_name",
     "First name",
     {"firstname", "forename", "forenames", "givenname", "firstnames"}},
    {ImportField::LastName, "last_name", "Last name", {"lastname", "surname", "familyname"}},
    {ImportField::PreferredName, "preferred_name", "Preferred name", {"preferredname", "knownas"}},
    {ImportField::DateOfBirth,
     "date_of_birth",
     "Date of birth",
     {"dateofbirth", "dob", "birthdate", "birthday"}},
    {ImportField::NiNumber,
     "ni_number",
     "NI number",
     {"ninumber", "nino", "nationalinsurancenumber", "nationalinsuranceno", "nationalinsurance", "ni",
      "nicnumber"}},
    {ImportField::AddressLine1,
     "address_line1",
     "Address line 1",
     {"addressline1", "address1", "address", "street"}},
    {ImportField::AddressLine2, "address_line2", "Address line 2", {"addressline2", "address2"}},
    {ImportField::Town, "town", "Town", {"town", "city", "towncity", "posttown"}},
    {ImportField::County, "county", "County", {"county"}},
    {ImportField::Postcode, "postcode", "Postcode", {"postcode", "postalcode", "zipcode", "zip"}},
    {ImportField::Phone,
     "phone",
     "Phone",
     {"phone", "phonenumber", "telephone", "tel", "mobile", "mobilenumber"}},
    {ImportField::Email, "email", "Email", {"email", "emailaddress", "workemail"}},
    {ImportField::JobTitle, "job_title", "Job title", {"jobtitle", "job", "position", "role", "occupation"}},
    {ImportField::Department, "department", "Department", {"department", "dept", "costcentre", "costcenter"}},
    {ImportField::StartDate,
     "start_date",
     "Start date",
     {"startdate", "start", "employmentstartdate", "datestarted", "datejoined", "joindate", "joiningdate",
      "dateofjoining", "hiredate"}},
    {ImportField::EndDate,
     "end_date",
     "End date",
     {"enddate", "leavingdate", "leavedate", "dateleft", "lastdayofemployment", "terminationdate"}},
    {ImportField::PayType, "pay_type", "Pay type", {"paytype", "paybasis", "basisofpay"}},
    {ImportField::PayRate, "pay_rate", "Pay rate", {"payrate", "rate", "rateofpay", "pay"}},
    {ImportField::AnnualSalary,
     "annual_salary",
     "Annual salary",
     {"annualsalary", "salary", "basicsalary", "annualpay", "salarypa", "salaryperannum"}},
    {ImportField::HourlyRate,
     "hourly_rate",
     "Hourly rate",
     {"hourlyrate", "rateperhour", "hourlypay", "hourlywage"}},
    {ImportField::DayRate, "day_rate", "Day rate", {"dayrate", "dailyrate", "rateperday"}},
    {ImportField::PayPeriod,
     "pay_period",
     "Pay period",
     {"payperiod", "payfrequency", "frequency", "payschedule", "paycycle"}},
    {ImportField::HoursPerWeek,
     "contracted_hours",
     "Contracted hours a week",
     {"contractedhoursweek", "contractedhours", "contractedhoursperweek", "hours", "hoursperweek",
      "weeklyhours"}},
    {ImportField::WorkingDays,
     "working_days",
     "Working days a week",
     {"workingdays", "workingdaysperweek", "daysperweek", "workingdaysweek"}},
    {ImportField::HolidayEntitlement,
     "holiday_entitlement",
     "Holiday entitlement",
     {"holidayentitlement", "holiday", "holidays", "annualleave", "holidaydays"}},
    {ImportField::EmployerPension,
     "employer_pension",
     "Employer pension %",
     {"employerpension", "employerpensionpct", "employerpensioncontribution", "employercontribution",
      "pension"}},
    {ImportField::UniformPpe, "uniform_ppe", "Uniform & PPE", {"uniformppe", "uniform", "ppe"}},
    {ImportField::Training, "training", "Training", {"training"}},
    {ImportField::Tools, "tools", "Tools", {"tools"}},
    {ImportField::Travel, "travel", "Travel", {"travel"}},
    {ImportField::OtherOverhead, "other_overhead", "Other overhead", {"otheroverhead", "otheroverheads"}},
}};

// Linear scan over the table; returns null for Ignore or for any value not listed.
const FieldName* nameOf(ImportField field) {
    for (const FieldName& name : kFields) {
        if (name.field == field)
            return &name;
    }
    return nullptr;
}

// Keeps only letters and digits, lower-cased. "Date of Birth" and "date_of_birth" both become
// "dateofbirth", and "NI No." becomes "nino".
QString comparedForm(const QString& header) {
    QString form;
    for (const QChar c : header) {
        if (c.isLetterOrNumber())
            form.append(c.toLower());
    }
    return form;
}

// Spellings are stored already in compared form, so no conversion is needed here.
QHash<QString, ImportField> buildHeaderIndex() {
    QHash<QString, ImportField> index;
    for (const FieldName& name : kFields) {
        for (const char* header : name.headers)
            index.insert(QLatin1String(header), name.field);
    }
    return index;
}

} // namespace

const QList<ImportField>& all() {
    // Built once on first call under the language's rules for static locals, then returned by
    // reference.
    static const QList<ImportField> fields = [] {
        QList<ImportField> list;
        for (const FieldName& name : kFields)
            list.append(name.field);
        return list;
    }();
    return fields;
}

QString label(ImportField field) {
    const FieldName* name = nameOf(field);
    // Ignore and unlisted values have no table row and show as "Ignore".
    return name ? QString::fromUtf8(name->label) : QStringLiteral("Ignore");
}

QString key(ImportField field) {
    const FieldName* name = nameOf(field);
    return name ? QString(QLatin1String(name->key)) : QStringLiteral("ignore");
}

// Exact, case-sensitive match on the stored key. "ignore", empty text or an unknown key all give
// Ignore.
ImportField fromKey(const QString& key) {
    for (const FieldName& name : kFields) {
        if (key == QLatin1String(name.key))
            return name.field;
    }
    return ImportField::Ignore;
}

ImportField fromHeader(const QString& header) {
    // The index is built on the first call and kept. A header with no letters or digits compares
    // as empty text and maps to Ignore; "Surname " maps to LastName.
    static const QHash<QString, ImportField> index = buildHeaderIndex();
    return index.value(comparedForm(header), ImportField::Ignore);
}

// ColumnMapping treats these four as one slot, so a mapping built by fromHeaders gives at most one
// column to any of them.
bool isPayAmount(ImportField field) {
    return field == ImportField::PayRate || field == ImportField::AnnualSalary ||
           field == ImportField::HourlyRate || field == ImportField::DayRate;
}

} // namespace vexlow::import_fields

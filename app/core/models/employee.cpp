/*
 * Converts employees to and from rows and derives the name, address and age shown for them.
 * fromMap and fromCursor share one reader, so a query row and a cursor row are read by the same
 * rules. toMap writes every column but created_at and stamps updated_at. The age helpers are split
 * in two: an instance method that copes with a missing birth date, and a static rule usable
 * without an Employee.
 */
#include "core/models/employee.h"

#include "core/models/row_reader.h"

#include <QStringList>

namespace vexlow {

namespace {

// One reader for both sources keeps the column rules in one place; a change here changes fromMap
// and fromCursor alike.
Employee readColumns(const rows::Source& row) {
    Employee employee;
    employee.id = rows::optionalInteger(row, "id");
    employee.employeeNumber = rows::optionalText(row, "employee_number");
    employee.firstName = rows::requireText(row, "first_name");
    employee.lastName = rows::requireText(row, "last_name");
    employee.preferredName = rows::optionalText(row, "preferred_name");
    // The unreadable set is passed in, so a date of birth that cannot be read is noted there
    // instead of refusing the whole row.
    employee.dateOfBirth = rows::optionalDate(row, "date_of_birth", &employee.unreadable);
    employee.niNumber = rows::optionalText(row, "ni_number");
    employee.addressLine1 = rows::optionalText(row, "address_line1");
    employee.addressLine2 = rows::optionalText(row, "address_line2");
    employee.town = rows::optionalText(row, "town");
    employee.county = rows::optionalText(row, "county");
    employee.postcode = rows::optionalText(row, "postcode");
    employee.phone = rows::optionalText(row, "phone");
    employee.email = rows::optionalText(row, "email");
    employee.emergencyContactName = rows::optionalText(row, "emergency_contact_name");
    employee.emergencyContactPhone = rows::optionalText(row, "emergency_contact_phone");
    employee.photoPath = rows::optionalText(row, "photo_path");
    employee.isActive = rows::readBool(row, "is_active");
    employee.createdAt = rows::requireDate(row, "created_at");
    employee.updatedAt = rows::requireDate(row, "updated_at");
    return employee;
}

} // namespace

Employee Employee::fromMap(const Row& row) {
    return readColumns(row);
}

Employee Employee::fromCursor(const RowCursor& cursor) {
    return readColumns(cursor);
}

Row Employee::toMap() const {
    Row row{
        {QStringLiteral("employee_number"), rows::stored(employeeNumber)},
        {QStringLiteral("first_name"), firstName},
        {QStringLiteral("last_name"), lastName},
        {QStringLiteral("preferred_name"), rows::stored(preferredName)},
        {QStringLiteral("date_of_birth"), rows::stored(dateOfBirth)},
        {QStringLiteral("ni_number"), rows::stored(niNumber)},
        {QStringLiteral("address_line1"), rows::stored(addressLine1)},
        {QStringLiteral("address_line2"), rows::stored(addressLine2)},
        {QStringLiteral("town"), rows::stored(town)},
        {QStringLiteral("county"), rows::stored(county)},
        {QStringLiteral("postcode"), rows::stored(postcode)},
        {QStringLiteral("phone"), rows::stored(phone)},
        {QStringLiteral("email"), rows::stored(email)},
        {QStringLiteral("emergency_contact_name"), rows::stored(emergencyContactName)},
        {QStringLiteral("emergency_contact_phone"), rows::stored(emergencyContactPhone)},
        {QStringLiteral("photo_path"), rows::stored(photoPath)},
        {QStringLiteral("is_active"), rows::stored(isActive)},
    };
    rows::putId(row, id);
    rows::putUpdatedAtNow(row);
    return row;
}

QString Employee::fullName() const {
    return firstName + QLatin1Char(' ') + lastName;
}

QString Employee::displayName() const {
    // Only presence is tested, not emptiness. For example, preferredName "Jo" with lastName
    // "Smith" gives "Jo Smith".
    return preferredName ? *preferredName + QLatin1Char(' ') + lastName : fullName();
}

QString Employee::fullAddress() const {
    QStringList parts;
    for (const std::optional<QString>* part : {&addressLine1, &addressLine2, &town, &county, &postcode}) {
        if (*part && !(*part)->isEmpty())
            parts.append(**part);
    }
    return parts.join(QStringLiteral(", "));
}

std::optional<int> Employee::age(const QDate& today) const {
    if (!dateOfBirth)
        return std::nullopt;
    return ageOn(dateOfBirth->date(), today);
}

int Employee::ageOn(const QDate& born, const QDate& today) {
    // One year is taken off while this year's birthday is still ahead. For someone born on 15
    // June, the age on 14 June is one less than on 15 June. Someone born on 29 February counts as
    // not yet a year older on 28 February of a non-leap year.
    const bool birthdayStillAhead =
        today.month() < born.month() || (today.month() == born.month() && today.day() < born.day());
    return today.year() - born.year() - (birthdayStillAhead ? 1 : 0);
}

bool Employee::isUnder21(const QDate& today) const {
    return isUnder21Age(age(today));
}

} // namespace vexlow

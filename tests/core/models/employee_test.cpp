/*
 * Tests Employee's age on a given day, its under-21 flag, its display and full names, and its
 * joined address. Age cases cover 29 February births and the days either side of a birthday.
 * Address cases cover missing, empty and filled parts.
 */
#include "record_rows_fixture.h"

#include "core/models/employee.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

std::optional<QString> optionalText(const char* value) {
    // A null pointer becomes nullopt, so cases can tell a missing part from an empty one.
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

struct AgeCase {
    QDate born; // invalid: no date of birth
    QDate today;
    std::optional<int> age;
    bool under21;
};

TEST(EmployeeTest, AgeCountsCompletedYearsOnTheGivenDay) {
    // Born 29 February 2004, the person is 20 on 28 February 2025 and 21 on 1 March. On 29
    // February 2024 they are exactly 20. With no date of birth, age is empty and the under-21 flag
    // is false.
    const AgeCase cases[] = {
        {QDate(2004, 2, 29), QDate(2025, 2, 28), 20, true},
        {QDate(2004, 2, 29), QDate(2025, 3, 1), 21, false},
        {QDate(2004, 2, 29), QDate(2024, 2, 29), 20, true},
        {QDate(1990, 6, 15), QDate(2025, 6, 14), 34, false},
        {QDate(1990, 6, 15), QDate(2025, 6, 15), 35, false},
        {QDate(1990, 6, 15), QDate(2025, 5, 31), 34, false},
        {QDate(2005, 1, 1), QDate(2025, 12, 31), 20, true},
        {QDate(), QDate(2025, 6, 15), std::nullopt, false},
    };
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(c.born.toString(Qt::ISODate).toStdString() + " on " +
                     c.today.toString(Qt::ISODate).toStdString());
        Employee employee;
        if (c.born.isValid())
            employee.dateOfBirth = QDateTime(c.born, QTime(0, 0));
        EXPECT_EQ(employee.age(c.today), c.age);
        EXPECT_EQ(employee.isUnder21(c.today), c.under21);
    }
}

TEST(EmployeeTest, DisplayNamePrefersThePreferredName) {
    Employee employee;
    employee.firstName = QStringLiteral("Margaret");
    employee.lastName = QStringLiteral("Okafor");
    EXPECT_EQ(employee.displayName(), QStringLiteral("Margaret Okafor"));
    employee.preferredName = QStringLiteral("Maggie");
    // The preferred name replaces only the first name in the display name, while the full name
    // keeps the legal one.
    EXPECT_EQ(employee.displayName(), QStringLiteral("Maggie Okafor"));
    EXPECT_EQ(employee.fullName(), QStringLiteral("Margaret Okafor"));
}

struct AddressCase {
    const char* line1;
    const char* line2;
    const char* town;
    const char* county;
    const char* postcode;
    const char* expected;
};

TEST(EmployeeTest, FullAddressSkipsEmptyAndMissingParts) {
    // Empty strings are skipped just like missing parts, parts are joined with ", ", and an
    // address with no parts gives an empty string.
    const AddressCase cases[] = {
        {nullptr, nullptr, "Leeds", nullptr, "LS1 4AB", "Leeds, LS1 4AB"},
        {"", "", "Leeds", "", "LS1 4AB", "Leeds, LS1 4AB"},
        {"1 Mill Lane", "Unit 4", "Leeds", "West Yorkshire", "LS1 4AB",
         "1 Mill Lane, Unit 4, Leeds, West Yorkshire, LS1 4AB"},
        {nullptr, nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const AddressCase& c : cases) {
        Employee employee;
        employee.addressLine1 = optionalText(c.line1);
        employee.addressLine2 = optionalText(c.line2);
        employee.town = optionalText(c.town);
        employee.county = optionalText(c.county);
        employee.postcode = optionalText(c.postcode);
        EXPECT_EQ(employee.fullAddress(), QString::fromUtf8(c.expected));
    }
}

} // namespace
} // namespace vexlow::test

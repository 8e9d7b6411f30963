/*
 * Tests the personal tab on its own, without opening the detail screen. ageText is checked against
 * a fixed today, and PersonalTab is built straight from an Employee value and the AppState. Rows
 * are read by label through DetailRow children, and group headers through visible QLabels. The NI
 * number is read through its MaskedField, whose text follows the state's masking setting as it
 * changes.
 */
#include "employee_detail_fixture.h"

#include "features/employees/employee_detail_personal_tab.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/masked_field.h"

#include <QLabel>
#include <QMap>

namespace vexlow::test {
namespace {

using employee_detail::ageText;
using employee_detail::PersonalTab;

class EmployeeDetailPersonalTest : public EmployeeDetailFixture {
protected:
    // Label -> value of every row the tab shows.
    static QMap<QString, QString> rowsOf(const QWidget& tab) {
        QMap<QString, QString> rows;
        // QMap::insert replaces an existing key, so if two rows share a label only the last one
        // found is kept.
        for (const DetailRow* row : tab.findChildren<DetailRow*>())
            rows.insert(row->label(), row->value());
        return rows;
    }
};

TEST_F(EmployeeDetailPersonalTest, AgeTextCarriesTheUnder21NoteOnlyBelow21) {
    // today is passed in, so the expected ages do not depend on the real date.
    const QDate today(2025, 6, 1);
    // These are birthdays on either side of 21 on 2025-06-01. A person born 2004-06-02 is one day
    // short of 21 and gets the note. A person born 2004-06-01 turns 21 that day and does not. No
    // birth date gives an empty string.
    struct Case {
        std::optional<QDate> birth;
        QString expected;
    } const cases[] = {
        {QDate(2004, 6, 2),
         QStringLiteral("20 years old — ⚠ Under 21 (employer NI relief up to £50,270/year)")},
        {QDate(2004, 6, 1), QStringLiteral("21 years old")},
        {QDate(1980, 1, 31), QStringLiteral("45 years old")},
        {std::nullopt, QString()},
    };
    for (const Case& sample : cases) {
        Employee employee;
        if (sample.birth)
            employee.dateOfBirth = employee_detail_support::midnight(*sample.birth);
        // The birth date is streamed into the failure message to tell the cases apart.
        EXPECT_EQ(ageText(employee, today), sample.expected)
            << sample.birth.value_or(QDate()).toString().toStdString();
    }
}

TEST_F(EmployeeDetailPersonalTest, ShowsPresentDetailsAndTheNiNumberBehindTheMaskingSetting) {
    Employee employee;
    employee.firstName = QStringLiteral("Ada");
    employee.lastName = QStringLiteral("Stone");
    employee.employeeNumber = QStringLiteral("E-042");
    // A preferred name made only of spaces counts as none, so no Preferred name row is expected.
    employee.preferredName = QStringLiteral("  ");
    employee.dateOfBirth = employee_detail_support::midnight(QDate(1990, 3, 14));
    employee.niNumber = QStringLiteral("QQ123456C");
    employee.addressLine1 = QStringLiteral("1 High Street");
    employee.town = QStringLiteral("Leeds");
    employee.postcode = QStringLiteral("LS1 1AA");
    employee.emergencyContactPhone = QStringLiteral("07700 900123");
    state.setMaskSensitiveData(true);
    PersonalTab tab(employee, state);

    const QMap<QString, QString> rows = rowsOf(tab);
    EXPECT_EQ(rows.value(QStringLiteral("Full name")), QStringLiteral("Ada Stone"));
    EXPECT_EQ(rows.value(QStringLiteral("Employee number")), QStringLiteral("E-042"));
    EXPECT_FALSE(rows.contains(QStringLiteral("Preferred name")));
    EXPECT_EQ(rows.value(QStringLiteral("Date of birth")), QStringLiteral("14/03/1990"));
    // Only the suffix is checked, so the test does not fix the number of years.
    EXPECT_TRUE(rows.value(QStringLiteral("Age")).endsWith(QStringLiteral(" years old")));
    // The address parts that are set are joined with ", ".
    EXPECT_EQ(rows.value(QStringLiteral("Address")), QStringLiteral("1 High Street, Leeds, LS1 1AA"));
    EXPECT_EQ(rows.value(QStringLiteral("Phone")), QStringLiteral("07700 900123"));
    // The full name appears only under Full name, with no separate Name row.
    EXPECT_FALSE(rows.contains(QStringLiteral("Name")));

    auto* ni = tab.findChild<MaskedField*>(QStringLiteral("ni-number"));
    ASSERT_NE(ni, nullptr);
    // With masking on, the field shows whatever maskedText makes of the number. Turning masking
    // off then changes the same field without rebuilding the tab.
    EXPECT_EQ(ni->displayedText(), maskedText(QStringLiteral("QQ123456C")));
    state.setMaskSensitiveData(false);
    EXPECT_EQ(ni->displayedText(), QStringLiteral("QQ123456C"));
}

TEST_F(EmployeeDetailPersonalTest, AnEmployeeWithoutContactsStillShowsTheContactGroupButNoEmergencyGroup) {
    Employee employee;
    employee.firstName = QStringLiteral("Ada");
    employee.lastName = QStringLiteral("Stone");
    PersonalTab tab(employee, state);
    // The tab is shown so that isVisible reports what a user would see. Hidden headers are still
    // in the child list.
    tab.show();
    QStringList visibleHeaders;
    for (const QLabel* label : tab.findChildren<QLabel*>()) {
        if (label->isVisible())
            visibleHeaders.append(label->text());
    }
    EXPECT_TRUE(visibleHeaders.contains(QStringLiteral("Contact Details")));
    EXPECT_FALSE(visibleHeaders.contains(QStringLiteral("Emergency Contact")));
    EXPECT_FALSE(visibleHeaders.contains(QStringLiteral("Sensitive Information")));
    // With no NI number set, no masked field is created at all.
    EXPECT_EQ(tab.findChild<MaskedField*>(), nullptr);
}

} // namespace
} // namespace vexlow::test

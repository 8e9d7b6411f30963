/*
 * Checks that minimum wage rates entered with enterSteadyMinimumWageRates reach both employee
 * screens. On the list, they appear in the marker column's MinimumWageRole and tooltip. On the
 * detail screen's cost summary tab, they appear in the minimum wage text. The expected messages
 * are worked out from the entered rates.
 */
#include "employee_detail_fixture.h"
#include "employee_list_fixture.h"

#include "features/employees/employee_list_model.h"
#include "features/employees/employee_list_screen.h"
#include "features/employees/employee_list_view.h"
#include "support/minimum_wage_setup.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

using Level = MinimumWageFlag::Level;

class EmployeeListMinimumWageTest : public EmployeeListFixture {};

// An apprentice of 20 past the first year is paid below the 18 to 20 rate: the row carries the red warning
// and says why; an employee paid above every rate carries none.
TEST_F(EmployeeListMinimumWageTest, ARowBelowTheMinimumWageCarriesTheWarningAndItsReason) {
    addCompany(QStringLiteral("Acme"));
    // The messages below tie the first rate, 12.00, to the 21 and over band and the second, 10.00,
    // to the 18 to 20 band.
    enterSteadyMinimumWageRates(db(), 12.00, 10.00, 8.00, 8.00);
    const QDate today = QDate::currentDate();
    // Kieran is 20 and an apprentice for two years, paid 9.00 an hour. The 18 to 20 rate of 10.00
    // applies, so he is 1.00 short. The tooltip's 2,080.00 a year means 1.00 over 2,080 paid
    // hours.
    const qint64 underpaid = addEmployee(QStringLiteral("Kieran"), QStringLiteral("Walsh"),
                                         {.payRate = 9.00,
                                          .payType = QStringLiteral("hourly"),
                                          .isApprentice = true,
                                          .startDate = today.addYears(-2)},
                                         today.addYears(-20));
    const qint64 wellPaid =
        addEmployee(QStringLiteral("Amy"), QStringLiteral("Bell"), {.payRate = 30.00}, QDate(1985, 3, 14));

    EmployeeListScreen screen(context());
    screen.resize(900, 500);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    QCoreApplication::processEvents();

    const QAbstractItemModel* rows = screen.findChild<EmployeeListView*>()->model();
    ASSERT_EQ(rows->rowCount(), 2);
    // Rows are keyed by EmployeeIdRole because the order of the two rows is not part of the check.
    QHash<qint64, QModelIndex> byEmployee;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex indicator = rows->index(row, EmployeeListModel::IndicatorColumn);
        byEmployee.insert(indicator.data(EmployeeListModel::EmployeeIdRole).toLongLong(), indicator);
    }
    const QModelIndex kieran = byEmployee.value(underpaid);
    EXPECT_EQ(kieran.data(EmployeeListModel::MinimumWageRole).toInt(), static_cast<int>(Level::BelowToday));
    EXPECT_TRUE(
        kieran.data(Qt::ToolTipRole)
            .toString()
            .startsWith(QStringLiteral("Minimum wage: £9.00 an hour is £1.00 an hour (£2,080.00 a year) "
                                       "below the 18 to 20 rate of £10.00.")))
        << kieran.data(Qt::ToolTipRole).toString().toStdString();
    const QModelIndex amy = byEmployee.value(wellPaid);
    EXPECT_EQ(amy.data(EmployeeListModel::MinimumWageRole).toInt(), static_cast<int>(Level::None));
    // With no warning there must be no tooltip at all, not an empty one.
    EXPECT_FALSE(amy.data(Qt::ToolTipRole).isValid());
}

class EmployeeDetailMinimumWageTest : public EmployeeDetailFixture {};

// £20,000 a year over 37.5 hours a week is £10.26 an hour: £1.74 an hour, £3,400 a year, short of £12.00.
TEST_F(EmployeeDetailMinimumWageTest, TheCostSummarySaysBothChecksInWords) {
    enterSteadyMinimumWageRates(db(), 12.00, 10.00, 8.00, 8.00);
    EmploymentRecord record = salaryVersion(QDate(2020, 1, 6));
    // 37.5 hours over 52 weeks is 1,950 hours, so 20000 / 1950 = 10.256, shown as 10.26. The
    // yearly gap of 3,400 is 12 × 1950 − 20000, which means it is worked from the unrounded rate.
    record.payRate = 20000;
    store(record);
    openScreen();
    openTab(EmployeeDetailScreen::CostSummary);

    const auto* text = find<QLabel>("minimum-wage-text");
    ASSERT_NE(text, nullptr);
    // Only the start is compared; the text continues after "From ".
    EXPECT_TRUE(text->text().startsWith(QStringLiteral(
        "Minimum wage: £10.26 an hour is £1.74 an hour (£3,400.00 a year) below the 21 and over "
        "rate of £12.00. From ")))
        << text->text().toStdString();
}

} // namespace
} // namespace vexlow::test

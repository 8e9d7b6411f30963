/*
 * Drives EmployeeListScreen the way a user would: it types in the search field, steps the
 * drop-downs with the keyboard, and clicks or presses keys on rows, then reads back what the
 * view's model shows. ShownRow captures one displayed row so whole lists can be compared at once,
 * and PrintTo makes failure output readable. StaffedListTest seeds six employees before opening
 * the screen, so each of its tests starts from the same first load. Expected costs are the
 * calculator's annual cost divided by the period count and formatted with formatMoney. Signals for
 * opening an employee, adding one and comparing costs are counted with QSignalSpy.
 */
#include "employee_list_fixture.h"

#include "core/utils/number_format.h"
#include "features/employees/employee_list_model.h"
#include "features/employees/employee_list_screen.h"
#include "features/employees/employee_list_view.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "support/widgets/typing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace vexlow::test {
namespace {

using Indicator = EmployeeListModel::Indicator;

// What one row shows: marker, name, job title, pay rate, true cost and status.
struct ShownRow {
    Indicator indicator;
    QString name;
    QString jobTitle;
    QString payRate;
    QString trueCost;
    QString status;
    // Defaulted equality compares every field, so a mismatch in any one column fails the whole
    // row.
    bool operator==(const ShownRow&) const = default;
};

// gtest finds this overload by argument-dependent lookup and uses it in failure messages. The
// marker prints as its integer value.
void PrintTo(const ShownRow& row, std::ostream* out) {
    *out << static_cast<int>(row.indicator) << " | " << row.name.toStdString() << " | "
         << row.jobTitle.toStdString() << " | " << row.payRate.toStdString() << " | "
         << row.trueCost.toStdString() << " | " << row.status.toStdString();
}

// The figure the screen shows in its default monthly period: the annual cost of the terms over 12,
// formatted as money.
QString monthly(const TestEmployment& terms) {
    return formatMoney(annualCost(costInputs(terms)) / 12);
}

class EmployeeListScreenTest : public EmployeeListFixture {
protected:
    // Opens the page at a usual size and lets its first load run.
    void open() {
        screen = std::make_unique<EmployeeListScreen>(context());
        screen->resize(900, 500);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        // Processing pending events after the window is exposed lets the first load fill the view
        // before any test reads it.
        QCoreApplication::processEvents();
    }

    // Looked up on every call. Each helper below dereferences the result, so the screen must
    // contain an EmployeeListView.
    EmployeeListView* view() const { return screen->findChild<EmployeeListView*>(); }

    // The marker is read through IndicatorRole as an int and cast back to Indicator. The other
    // columns are read as display text.
    QList<ShownRow> shownRows() const {
        const QAbstractItemModel* rows = view()->model();
        QList<ShownRow> shown;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const auto text = [&](int column) { return rows->index(row, column).data().toString(); };
            shown.append({static_cast<Indicator>(rows->index(row, EmployeeListModel::IndicatorColumn)
                                                     .data(EmployeeListModel::IndicatorRole)
                                                     .toInt()),
                          text(EmployeeListModel::NameColumn), text(EmployeeListModel::JobTitleColumn),
                          text(EmployeeListModel::PayRateColumn), text(EmployeeListModel::TrueCostColumn),
                          text(EmployeeListModel::StatusColumn)});
        }
        return shown;
    }

    QStringList shownColumn(int column) const {
        QStringList texts;
        for (int row = 0; row < view()->model()->rowCount(); ++row)
            texts.append(view()->model()->index(row, column).data().toString());
        return texts;
    }

    void search(const QString& text) {
        // Replaces the search field's text through the typing helper, so the screen reacts as it
        // would to keyboard input.
        retype(screen->findChild<VxTextField*>(QStringLiteral("employee-search"))->lineEdit(), text);
    }

    // Picks the entry with the keyboard, as a user would.
    void choose(const char* dropdown, const QString& value) {
        auto* box = screen->findChild<VxDropdown*>(QString::fromLatin1(dropdown));
        // findData matches an entry's data, not its label, so callers pass values such as
        // "inactive" or "cost_desc". If no entry matches, ASSERT_GE returns here, which also keeps
        // the loop below from running forever.
        const int target = box->findData(value);
        ASSERT_GE(target, 0);
        // Each key press moves one entry toward the target.
        while (box->currentIndex() != target)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }

    // The empty state's message, or nothing while rows are shown.
    QString emptyMessage() const {
        // Returns an empty string when there is no placeholder or it is hidden, so empty means
        // rows are being shown.
        QWidget* placeholder = view()->placeholder();
        if (!placeholder || !placeholder->isVisible())
            return {};
        const auto* label = placeholder->findChild<QLabel*>(QStringLiteral("empty-message"));
        return label ? label->text() : QString();
    }

    void clickCell(int row, int column) {
        // Clicks the centre of the cell's rectangle on the viewport, which is the widget that
        // receives the view's mouse events.
        const QRect cell = view()->visualRect(view()->model()->index(row, column));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    std::unique_ptr<EmployeeListScreen> screen;
};

// A small company: an ordinary worker, an under-21 apprentice, an older apprentice, a salaried
// manager, a lower-case name and an inactive leaver.
class StaffedListTest : public EmployeeListScreenTest {
protected:
    // Bill is born 19 years ago so he is marked Under21, and Carl at 30 is marked only Apprentice.
    // Ed is added inactive so the default status filter hides him. The ids of Zoe and amy are kept
    // for the open-signal tests, and the screen opens last so its first load sees everyone.
    void SetUp() override {
        EmployeeListScreenTest::SetUp();
        addCompany(QStringLiteral("Acme Ltd"));
        const QDate today = QDate::currentDate();
        zoe = addEmployee(QStringLiteral("Zoe"), QStringLiteral("Adams"), zoeTerms);
        addEmployee(QStringLiteral("Bill"), QStringLiteral("Young"), billTerms, today.addYears(-19));
        addEmployee(QStringLiteral("Carl"), QStringLiteral("Cap"), carlTerms, today.addYears(-30));
        addEmployee(QStringLiteral("Dan"), QStringLiteral("Manager"), danTerms);
        amy = addEmployee(QStringLiteral("amy"), QStringLiteral("Baker"), amyTerms);
        addEmployee(QStringLiteral("Ed"), QStringLiteral("Gone"), {.startDate = QDate(2015, 2, 2)},
                    QDate(1970, 1, 1), false);
        open();
    }

    const TestEmployment zoeTerms{.jobTitle = QStringLiteral("Bakery Assistant"),
                                  .startDate = QDate(2021, 5, 1)};
    const TestEmployment billTerms{.jobTitle = QStringLiteral("Apprentice Joiner"),
                                   .payRate = 7.55,
                                   .isApprentice = true,
                                   .startDate = QDate(2024, 9, 2)};
    const TestEmployment carlTerms{.jobTitle = QStringLiteral("Apprentice Plumber"),
                                   .payRate = 11.44,
                                   .isApprentice = true,
                                   .startDate = QDate(2023, 1, 9)};
    const TestEmployment danTerms{.jobTitle = QStringLiteral("Site Manager"),
                                  .payRate = 52000,
                                  .payType = QStringLiteral("salary"),
                                  .payPeriod = QStringLiteral("annual"),
                                  .startDate = QDate(2018, 3, 12)};
    const TestEmployment amyTerms{.jobTitle = QStringLiteral("Labourer"), .startDate = QDate(2022, 7, 4)};
    qint64 zoe = 0;
    qint64 amy = 0;
};

TEST_F(StaffedListTest, ShowsTheActiveEmployeesByNameWithTheirPayAndMonthlyCost) {
    // Bill's relief flags are set by hand because his age is not part of his terms.
    LabourCostInputs billInputs = costInputs(billTerms);
    billInputs.isUnder21 = true;
    billInputs.isApprentice = true;
    // Rows are ordered by full name in plain character order. Ed is absent because he is inactive.
    // Zoe and amy show 12.50, the fixture's default pay rate.
    const QList<ShownRow> expected{
        {Indicator::Under21, QStringLiteral("Bill Young"), QStringLiteral("Apprentice Joiner"),
         QStringLiteral("£7.55 / hourly"), formatMoney(annualCost(billInputs) / 12),
         QStringLiteral("active")},
        {Indicator::Apprentice, QStringLiteral("Carl Cap"), QStringLiteral("Apprentice Plumber"),
         QStringLiteral("£11.44 / hourly"), monthly(carlTerms), QStringLiteral("active")},
        {Indicator::None, QStringLiteral("Dan Manager"), QStringLiteral("Site Manager"),
         QStringLiteral("£52,000.00 / salary"), monthly(danTerms), QStringLiteral("active")},
        {Indicator::None, QStringLiteral("Zoe Adams"), QStringLiteral("Bakery Assistant"),
         QStringLiteral("£12.50 / hourly"), monthly(zoeTerms), QStringLiteral("active")},
        // Plain character order puts lower case after upper case.
        {Indicator::None, QStringLiteral("amy Baker"), QStringLiteral("Labourer"),
         QStringLiteral("£12.50 / hourly"), monthly(amyTerms), QStringLiteral("active")},
    };
    EXPECT_EQ(shownRows(), expected);
    EXPECT_EQ(emptyMessage(), QString());
}

TEST_F(StaffedListTest, SearchMatchesNameOrJobTitleInAnyCaseAndNamesAMiss) {
    // "bAK" matches Zoe's job title, Bakery Assistant, and amy's surname, Baker, regardless of
    // case.
    search(QStringLiteral("bAK"));
    EXPECT_EQ(shownColumn(EmployeeListModel::NameColumn),
              (QStringList{QStringLiteral("Zoe Adams"), QStringLiteral("amy Baker")}));

    search(QStringLiteral("zzz"));
    EXPECT_EQ(view()->model()->rowCount(), 0);
    EXPECT_EQ(emptyMessage(), QStringLiteral("No results for \"zzz\""));

    // Clearing the search brings back the five active rows and hides the empty message.
    search(QString());
    EXPECT_EQ(view()->model()->rowCount(), 5);
    EXPECT_EQ(emptyMessage(), QString());
}

TEST_F(StaffedListTest, StatusChoiceShowsInactiveOrEveryone) {
    choose("status-filter", QStringLiteral("inactive"));
    EXPECT_EQ(shownColumn(EmployeeListModel::NameColumn), QStringList{QStringLiteral("Ed Gone")});
    EXPECT_EQ(shownColumn(EmployeeListModel::StatusColumn), QStringList{QStringLiteral("inactive")});

    choose("status-filter", QStringLiteral("all"));
    EXPECT_EQ(view()->model()->rowCount(), 6);

    // The search stays in force when the status changes. Only Ed matches "gone" and he is not
    // active, so the message names the search.
    search(QStringLiteral("gone"));
    choose("status-filter", QStringLiteral("active"));
    EXPECT_EQ(emptyMessage(), QStringLiteral("No results for \"gone\""));
}

TEST_F(StaffedListTest, SortChoiceReordersTheRows) {
    // Dan's 52,000 salary makes him the most expensive and Bill's 7.55 apprentice rate with relief
    // the cheapest. By start date, Dan (2018) comes first and Bill (2024) last.
    choose("sort-order", QStringLiteral("cost_desc"));
    EXPECT_EQ(shownColumn(EmployeeListModel::NameColumn).first(), QStringLiteral("Dan Manager"));
    EXPECT_EQ(shownColumn(EmployeeListModel::NameColumn).last(), QStringLiteral("Bill Young"));

    choose("sort-order", QStringLiteral("cost_asc"));
    EXPECT_EQ(shownColumn(EmployeeListModel::NameColumn).first(), QStringLiteral("Bill Young"));
    EXPECT_EQ(shownColumn(EmployeeListModel::NameColumn).last(), QStringLiteral("Dan Manager"));

    choose("sort-order", QStringLiteral("start_date"));
    EXPECT_EQ(
        shownColumn(EmployeeListModel::NameColumn),
        (QStringList{QStringLiteral("Dan Manager"), QStringLiteral("Zoe Adams"), QStringLiteral("amy Baker"),
                     QStringLiteral("Carl Cap"), QStringLiteral("Bill Young")}));
}

TEST_F(StaffedListTest, PeriodChoiceRecomputesEveryCost) {
    // Searching first narrows the list to Zoe, so the cost column holds exactly one value for each
    // period chosen.
    search(QStringLiteral("zoe"));
    for (const auto& [period, periods] :
         {std::pair{"weekly", 52.0}, {"annual", 1.0}, {"fortnightly", 26.0}}) {
        SCOPED_TRACE(period);
        choose("cost-period", QString::fromLatin1(period));
        EXPECT_EQ(shownColumn(EmployeeListModel::TrueCostColumn),
                  QStringList{formatMoney(annualCost(costInputs(zoeTerms)) / periods)});
    }
}

TEST_F(StaffedListTest, ClickingARowOrItsViewButtonOpensThatEmployee) {
    QSignalSpy opened(screen.get(), &EmployeeListScreen::employeeOpened);
    // Row positions are looked up by name because the sort order decides them.
    const int amyRow =
        static_cast<int>(shownColumn(EmployeeListModel::NameColumn).indexOf(QStringLiteral("amy Baker")));
    const int zoeRow =
        static_cast<int>(shownColumn(EmployeeListModel::NameColumn).indexOf(QStringLiteral("Zoe Adams")));

    // A click on any cell of a row opens it, tested here on the job title. A click in the action
    // column opens it too, and the spy keeps the ids in click order.
    clickCell(amyRow, EmployeeListModel::JobTitleColumn);
    clickCell(zoeRow, EmployeeListModel::ActionColumn);

    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(opened.at(0).at(0).toLongLong(), amy);
    EXPECT_EQ(opened.at(1).at(0).toLongLong(), zoe);
}

TEST_F(StaffedListTest, EnterOnARowOrSpaceOnItsViewButtonOpensThatEmployee) {
    QSignalSpy opened(screen.get(), &EmployeeListScreen::employeeOpened);
    const int zoeRow =
        static_cast<int>(shownColumn(EmployeeListModel::NameColumn).indexOf(QStringLiteral("Zoe Adams")));
    view()->setCurrentIndex(view()->model()->index(zoeRow, EmployeeListModel::NameColumn));

    // Return opens the current row. Right followed by Space must then open Zoe a second time,
    // through the row's view button.
    QTest::keyClick(view(), Qt::Key_Return);
    QTest::keyClick(view(), Qt::Key_Right);
    QTest::keyClick(view(), Qt::Key_Space);

    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(opened.at(0).at(0).toLongLong(), zoe);
    EXPECT_EQ(opened.at(1).at(0).toLongLong(), zoe);
}

TEST_F(StaffedListTest, ReloadShowsAnEmployeeAddedMeanwhile) {
    addEmployee(QStringLiteral("New"), QStringLiteral("Starter"));
    // An employee added after the load stays unseen, so there are still five rows until reload
    // queries again.
    EXPECT_EQ(view()->model()->rowCount(), 5);
    screen->reload();
    EXPECT_TRUE(shownColumn(EmployeeListModel::NameColumn).contains(QStringLiteral("New Starter")));
}

TEST_F(EmployeeListScreenTest, CompanyWithoutEmployeesOffersToAddOne) {
    addCompany(QStringLiteral("Empty Ltd"));
    open();
    QSignalSpy adds(screen.get(), &EmployeeListScreen::addEmployeeRequested);

    // Both the placeholder's action button and the toolbar's add button must emit
    // addEmployeeRequested, so two requests are expected.
    EXPECT_EQ(emptyMessage(), QStringLiteral("No employees found"));
    QTest::mouseClick(view()->placeholder()->findChild<QPushButton*>(QStringLiteral("empty-action")),
                      Qt::LeftButton);
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("add-employee")), Qt::LeftButton);

    EXPECT_EQ(adds.count(), 2);
    QSignalSpy compares(screen.get(), &EmployeeListScreen::compareRequested);
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("compare-costs")), Qt::LeftButton);
    EXPECT_EQ(compares.count(), 1);
}

TEST_F(EmployeeListScreenTest, WithoutAnActiveCompanyShowsNoEmployees) {
    open();
    // With no company at all, the screen shows the same empty state as a company with no staff,
    // not an error.
    EXPECT_EQ(emptyMessage(), QStringLiteral("No employees found"));
}

} // namespace
} // namespace vexlow::test

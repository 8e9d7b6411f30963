/*
 * Exercises the saved-calculations tab of the calculator screen. Rows are written straight into
 * quick_calculations through calculator_queries or raw SQL, then the tab's list view, its model
 * roles, the summary dialog and each row's delete button are driven by mouse clicks on the view's
 * viewport. Helpers find rows through the view's visual rectangles and the delegate's
 * delete-button rectangle, so clicks land where a user would click. Loading goes through the
 * summary dialog back to the calculator tab, and failure paths use triggers or a moved-aside table
 * to make the database refuse.
 */
#include "calculator_fixture.h"
#include "features/calculator/calculator_queries.h"
#include "features/calculator/saved_calculation_delegate.h"
#include "features/calculator/saved_calculation_model.h"
#include "features/calculator/saved_calculations_tab.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "support/table_moved_aside.h"
#include "support/widgets/load_error_checks.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace vexlow::test {
namespace {

class SavedCalculationsTabTest : public CalculatorFixture {
protected:
    // Stores a row with fixed pay and totals, so tests differ only in label, company, creation
    // time and bonus lines; an unparseable time string gives an invalid QDateTime.
    qint64 store(const QString& label, std::optional<qint64> companyId, const QString& createdAt,
                 const std::optional<QString>& bonusLines = std::nullopt) {
        QuickCalculation calculation;
        calculation.label = label;
        calculation.companyId = companyId;
        calculation.payRate = 12;
        calculation.bonusLines = bonusLines;
        calculation.totalCostMonthly = 2600.3;
        calculation.totalCostAnnual = 31203.6;
        calculation.createdAt = QDateTime::fromString(createdAt, Qt::ISODate);
        return calculator_queries::insertCalculation(db(), calculation);
    }
    QListView* list() const { return m_screen->savedTab()->listView(); }
    // Reads the display text of column 0 in model order, which is the order the list shows.
    QStringList labels() const {
        QStringList shown;
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            shown.append(list()->model()->index(row, 0).data().toString());
        return shown;
    }
    QRect rowRect(int row) const { return list()->visualRect(list()->model()->index(row, 0)); }
    void clickRow(int row) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowRect(row).center());
    }
    // Clicks the centre of the delete button that the delegate places inside the row's rectangle,
    // rather than the centre of the row.
    void clickDelete(int row) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          SavedCalculationDelegate::deleteButtonRect(rowRect(row)).center());
    }
    QString count() const { return find<QLabel>(QStringLiteral("saved-count"))->text(); }
    // Opens the summary of `row` and presses its "Load into Calculator".
    void loadRow(int row) {
        // The handler is set up before the click that opens the modal summary.
        whenModal([](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("summary-load")),
                              Qt::LeftButton);
        });
        clickRow(row);
        // Objects scheduled with deleteLater are destroyed now, so a later findChildren no longer
        // sees widgets that are only waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(SavedCalculationsTabTest, ListsTheCompanysCalculationsAndThoseWithoutACompanyNewestFirst) {
    const qint64 alpha = addCompany(QStringLiteral("Alpha Ltd"));
    const qint64 beta = addCompany(QStringLiteral("Beta Ltd"));
    store(QStringLiteral("Alpha old"), alpha, QStringLiteral("2026-01-01T09:00:00.000"));
    store(QStringLiteral("Unfiled"), std::nullopt, QStringLiteral("2026-02-01T09:00:00.000"));
    store(QStringLiteral("Alpha new"), alpha, QStringLiteral("2026-03-01T09:00:00.000"));
    store(QStringLiteral("Beta"), beta, QStringLiteral("2026-04-01T09:00:00.000"));
    // With Alpha active, Beta's row is left out, the row without a company is kept, and rows are
    // ordered by creation time, newest first.
    state.selectCompany(state.companies().first());
    openScreen();
    showTab(CalculatorScreen::SavedPage);
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("Alpha new"), QStringLiteral("Unfiled"),
                                     QStringLiteral("Alpha old")}));
    EXPECT_EQ(count(), QStringLiteral("3 saved calculations"));
    const QModelIndex first = list()->model()->index(0, 0);
    // The model's extra roles carry preformatted monthly, annual and saved-at text, the last as
    // day/month/year with 24-hour time.
    EXPECT_EQ(first.data(SavedCalculationModel::MonthlyRole).toString(),
              QStringLiteral("Monthly: £2,600.30"));
    EXPECT_EQ(first.data(SavedCalculationModel::AnnualRole).toString(), QStringLiteral("Annual: £31,203.60"));
    EXPECT_EQ(first.data(SavedCalculationModel::SavedAtRole).toString(), QStringLiteral("01/03/2026 09:00"));

    // Without an active company every calculation is listed.
    EXPECT_EQ(calculator_queries::loadCalculations(db(), std::nullopt).size(), 4);
}

TEST_F(SavedCalculationsTabTest, TheListIsReadAfreshEachTimeTheTabIsShown) {
    openScreen();
    // The tab is shown, left and shown again, and the new row appears without any explicit reload
    // call.
    showTab(CalculatorScreen::SavedPage);
    EXPECT_TRUE(isShown(QStringLiteral("saved-empty")));
    EXPECT_EQ(m_screen->savedTab()->findChild<QLabel*>(QStringLiteral("empty-message"))->text(),
              QStringLiteral("No saved calculations yet"));

    showTab(CalculatorScreen::CalculatorPage);
    type(QStringLiteral("pay-rate"), QStringLiteral("12"));
    saveAs(QStringLiteral("Labourer"));
    showTab(CalculatorScreen::SavedPage);
    EXPECT_EQ(labels(), QStringList{QStringLiteral("Labourer")});
    // A count of one uses the singular wording.
    EXPECT_EQ(count(), QStringLiteral("1 saved calculation"));
    EXPECT_TRUE(list()->isVisible());
}

TEST_F(SavedCalculationsTabTest, ASavedCalculationLoadsBackWithItsBonusLinesAndTotal) {
    openScreen();
    type(QStringLiteral("pay-rate"), QStringLiteral("15.5"));
    for (int line = 0; line < 2; ++line)
        click(QStringLiteral("add-bonus-line"));
    // Both lines carry the same child object names, so each line's fields are reached through that
    // line.
    QList<QWidget*> lines = m_screen->findChildren<QWidget*>(QStringLiteral("bonus-line"));
    ASSERT_EQ(lines.size(), 2);
    QTest::keyClicks(lines[0]->findChild<VxTextField*>(QStringLiteral("bonus-amount"))->lineEdit(),
                     QStringLiteral("250"));
    QTest::keyClicks(lines[1]->findChild<VxTextField*>(QStringLiteral("bonus-amount"))->lineEdit(),
                     QStringLiteral("5"));
    auto* type = lines[1]->findChild<VxDropdown*>(QStringLiteral("bonus-type"));
    type->setCurrentIndex(type->findData(QStringLiteral("percentage")));
    // setCurrentIndex does not emit activated, which Qt emits only when a user picks an item, so
    // it is emitted here to act like a pick.
    emit type->activated(type->currentIndex());
    choose(QStringLiteral("results-period"), QStringLiteral("annual"));
    // The annual total is kept to show that the loaded calculation reproduces the same figure.
    const QString total = costTotal();
    saveAs(QStringLiteral("Two bonuses"));

    // Reset comes first, so any bonus lines found after loading can only come from the saved row.
    click(QStringLiteral("calculator-reset"));
    ASSERT_TRUE(m_screen->findChildren<QWidget*>(QStringLiteral("bonus-line")).isEmpty());
    showTab(CalculatorScreen::SavedPage);
    loadRow(0);

    EXPECT_TRUE(m_screen->calculatorTab()->isVisible());
    EXPECT_FALSE(m_screen->pendingCalculation().has_value());
    lines = m_screen->findChildren<QWidget*>(QStringLiteral("bonus-line"));
    ASSERT_EQ(lines.size(), 2);
    // Loaded amounts come back with one decimal, as 250.0, and the percentage line keeps its %
    // salary type.
    EXPECT_EQ(lines[0]->findChild<VxTextField*>(QStringLiteral("bonus-amount"))->text(),
              QStringLiteral("250.0"));
    EXPECT_EQ(lines[1]->findChild<VxDropdown*>(QStringLiteral("bonus-type"))->currentText(),
              QStringLiteral("% salary"));
    EXPECT_EQ(text(QStringLiteral("pay-rate")), QStringLiteral("15.5"));
    // "Show results as:" stays as it was.
    EXPECT_EQ(find<VxDropdown>(QStringLiteral("results-period"))->selectedValue().toString(),
              QStringLiteral("annual"));
    EXPECT_EQ(costTotal(), total);
}

// Reloaded amounts are plain digits: in exponent form ("1e+05") the first keystroke cut them to "1".
TEST_F(SavedCalculationsTabTest, SixFigureAmountsReloadAndKeepTheirValueWhenTypedInto) {
    QuickCalculation calculation;
    calculation.label = QStringLiteral("Director");
    calculation.payType = codes::kPaySalary;
    calculation.payRate = 100000;
    calculation.payPeriod = codes::kPeriodAnnual;
    // One fixed annual bonus of 200000, stored as JSON.
    calculation.bonusLines = QStringLiteral(R"([{"type":"fixed","frequency":"annual","amount":200000}])");
    calculation.createdAt = QDateTime::currentDateTime();
    calculator_queries::insertCalculation(db(), calculation);
    openScreen();
    choose(QStringLiteral("results-period"), QStringLiteral("annual"));
    showTab(CalculatorScreen::SavedPage);
    loadRow(0);

    EXPECT_EQ(text(QStringLiteral("pay-rate")), QStringLiteral("100000.0"));
    // Appending a 0 gives 100000.00, still 100000, so base pay stays £100,000.00; the bonus
    // likewise becomes 200000.00.
    QTest::keyClicks(find<VxTextField>(QStringLiteral("pay-rate"))->lineEdit(), QStringLiteral("0"));
    auto* bonus = find<VxTextField>(QStringLiteral("bonus-amount"));
    EXPECT_EQ(bonus->text(), QStringLiteral("200000.0"));
    QTest::keyClicks(bonus->lineEdit(), QStringLiteral("0"));

    const QStringList labels = costLabels();
    const QStringList amounts = costAmounts();
    ASSERT_TRUE(labels.contains(QStringLiteral("Bonus provision")));
    EXPECT_EQ(amounts.at(labels.indexOf(QStringLiteral("Base pay"))), QStringLiteral("£100,000.00"));
    EXPECT_EQ(amounts.at(labels.indexOf(QStringLiteral("Bonus provision"))), QStringLiteral("£200,000.00"));
}

TEST_F(SavedCalculationsTabTest, BonusLinesThatAreNotJsonLoadEveryOtherInput) {
    addCompany(QStringLiteral("Alpha Ltd"));
    QuickCalculation calculation;
    calculation.label = QStringLiteral("Damaged");
    calculation.payType = codes::kPaySalary;
    calculation.payRate = 3000;
    calculation.payPeriod = codes::kPeriodMonthly;
    calculation.bonusLines = QStringLiteral("[{broken");
    calculation.createdAt = QDateTime::currentDateTime();
    calculator_queries::insertCalculation(db(), calculation);
    // A column an older version left empty loads as its default.
    db().execute(QStringLiteral("UPDATE quick_calculations SET holiday_entitlement = NULL"));
    openScreen();
    // A bonus line and a ticked defaults box are set before loading, so the load can be seen to
    // clear both.
    click(QStringLiteral("add-bonus-line"));
    find<QAbstractButton>(QStringLiteral("use-company-defaults"))->click();
    showTab(CalculatorScreen::SavedPage);
    loadRow(0);

    // The broken JSON yields no bonus lines, and the NULL holiday entitlement comes back as 28.0.
    EXPECT_TRUE(m_screen->findChildren<QWidget*>(QStringLiteral("bonus-line")).isEmpty());
    EXPECT_EQ(text(QStringLiteral("pay-rate")), QStringLiteral("3000.0"));
    EXPECT_EQ(find<VxDropdown>(QStringLiteral("pay-type"))->selectedValue().toString(),
              QStringLiteral("salary"));
    EXPECT_TRUE(isShown(QStringLiteral("pay-period")));
    EXPECT_EQ(text(QStringLiteral("holiday-entitlement")), QStringLiteral("28.0"));
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("use-company-defaults"))->isChecked());
    // A monthly salary of 3,000 in the monthly view appears unchanged as base pay.
    EXPECT_EQ(costLabels().first(), QStringLiteral("Base pay"));
    EXPECT_EQ(costAmounts().first(), QStringLiteral("£3,000.00"));
}

TEST_F(SavedCalculationsTabTest, TheSummaryShowsTheTermsAndCloseLoadsNothing) {
    QuickCalculation calculation;
    // The label holds markup characters and must appear among the dialog's texts exactly as
    // stored.
    calculation.label = QStringLiteral("Site Manager <b>£35k</b>");
    calculation.description = QStringLiteral("Day shift");
    calculation.payRate = 1234.5;
    calculation.hoursPerWeek = 37.5;
    calculation.holidayCalcMethod = codes::kHolidayPercentage;
    calculation.holidayEntitlement = 12.07;
    calculation.pensionBasis = codes::kPensionTotal;
    calculation.totalCostWeekly = 600;
    calculation.totalCostMonthly = 2600;
    calculation.totalCostAnnual = 31200;
    // 4 May 2026 at 14:30 is expected in the summary as 04/05/2026 14:30.
    calculation.createdAt = QDateTime(QDate(2026, 5, 4), QTime(14, 30));
    calculator_queries::insertCalculation(db(), calculation);
    openScreen();
    // A rate typed before the summary opens lets the test see that closing it loaded nothing.
    type(QStringLiteral("pay-rate"), QStringLiteral("9"));
    showTab(CalculatorScreen::SavedPage);

    QStringList shown;
    whenModal([&shown](QWidget* dialog) {
        EXPECT_EQ(dialog->width(), 480);
        // Empty labels are skipped, and each expected string only needs to appear somewhere in the
        // dialog.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                shown.append(label->text());
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("summary-close")),
                          Qt::LeftButton);
    });
    clickRow(0);
    for (const char* expected :
         {"Site Manager <b>£35k</b>", "Day shift", "04/05/2026 14:30", "£1,234.50 / hourly", "37.5", "12.07%",
          "3% (total)", "£600.00", "£2,600.00", "£31,200.00"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(expected))) << expected;
    showTab(CalculatorScreen::CalculatorPage);
    EXPECT_EQ(text(QStringLiteral("pay-rate")), QStringLiteral("9"));
}

TEST_F(SavedCalculationsTabTest, DeletingAsksFirstAndAFailureSaysWhy) {
    store(QStringLiteral("Keep"), std::nullopt, QStringLiteral("2026-01-01T09:00:00.000"));
    // Drop is newer, so it is row 0 and is the row each click below targets.
    store(QStringLiteral("Drop"), std::nullopt, QStringLiteral("2026-02-01T09:00:00.000"));
    openScreen();
    showTab(CalculatorScreen::SavedPage);

    whenModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("dialog-title"))->text(),
                  QStringLiteral("Delete Calculation"));
        // Closing the confirmation without confirming leaves both rows.
        dialog->close();
    });
    clickDelete(0);
    EXPECT_EQ(rowsIn("quick_calculations"), 2);

    // With this trigger a confirmed delete fails; the notice repeats the database message, and
    // both rows stay listed.
    db().execute(QStringLiteral("CREATE TRIGGER no_deletes BEFORE DELETE ON quick_calculations "
                                "BEGIN SELECT RAISE(ABORT, 'database is locked'); END"));
    whenModal([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("confirm-delete")),
                          Qt::LeftButton);
    });
    clickDelete(0);
    EXPECT_EQ(notice(), QStringLiteral("Could not delete calculation: database is locked"));
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("Drop"), QStringLiteral("Keep")}));

    // Once the trigger is gone, the same confirmation deletes Drop, and the count uses the
    // singular.
    db().execute(QStringLiteral("DROP TRIGGER no_deletes"));
    whenModal([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("confirm-delete")),
                          Qt::LeftButton);
    });
    clickDelete(0);
    EXPECT_EQ(labels(), QStringList{QStringLiteral("Keep")});
    EXPECT_EQ(count(), QStringLiteral("1 saved calculation"));
}

// Outside data can hold text in a number column; that calculation is listed with what can be read.
TEST_F(SavedCalculationsTabTest, ACalculationWithTextInANumberColumnIsStillListed) {
    const qint64 company = addCompany(QStringLiteral("Alpha Ltd"));
    store(QStringLiteral("Readable"), company, QStringLiteral("2026-01-01T09:00:00.000"));
    // The imported row has text in pay_rate and total_cost_annual and a date that cannot exist,
    // yet it is listed after Readable with no load error.
    db().execute(
        QStringLiteral("INSERT INTO quick_calculations (company_id, label, pay_rate, total_cost_annual, "
                       "created_at) VALUES (?, 'Imported', 'twelve pounds', 'n/a', '2025-13-45')"),
        {company});
    openScreen();
    showTab(CalculatorScreen::SavedPage);
    EXPECT_EQ(shownLoadError(m_screen), QString());
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("Readable"), QStringLiteral("Imported")}));
}

TEST_F(SavedCalculationsTabTest, ALoadThatFailsSaysWhyInsteadOfNoSavedCalculations) {
    openScreen();
    showTab(CalculatorScreen::SavedPage);
    // The table is moved aside only after the tab has loaded, then reload is called directly so
    // that it meets the failure.
    TableMovedAside calculations(db(), QStringLiteral("quick_calculations"));
    m_screen->savedTab()->reload();
    // A failed load shows the error instead of the empty state and leaves the count blank.
    EXPECT_TRUE(shownLoadError(m_screen).contains(QStringLiteral("no such table"))) << "no error shown";
    EXPECT_FALSE(isShown(QStringLiteral("saved-empty")));
    EXPECT_EQ(count(), QString());

    // After the table is restored and a row added, pressing retry loads that row and clears the
    // error.
    calculations.restore();
    store(QStringLiteral("Labourer"), std::nullopt, QStringLiteral("2026-01-01T09:00:00.000"));
    pressRetry(m_screen);
    EXPECT_EQ(shownLoadError(m_screen), QString());
    EXPECT_EQ(labels(), QStringList{QStringLiteral("Labourer")});
}

} // namespace
} // namespace vexlow::test

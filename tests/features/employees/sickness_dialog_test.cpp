/*
 * Drives SicknessDialog as a user would, on top of the fixture's database. Dates are picked
 * through each field's calendar popup, drop-downs are set and activated, chips and buttons are
 * clicked, and text is typed. Labels are read by object name to check that the day count, estimate
 * and rate texts update as inputs change. Save stays disabled until the confirmation is ticked and
 * the form allows it. The rows written, or the service's messages, must come out as the form would
 * produce them. The £123.25 weekly rate over five days gives the £24.65 a day behind the worked
 * amounts.
 */
#include "sickness_fixture.h"

#include "features/employees/sickness_date_picks.h"
#include "features/employees/sickness_dialog.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vexlow {
namespace {

const QDate kMonday(2026, 4, 6);
const QDate kFriday(2026, 4, 10);

class SicknessDialogTest : public test::SicknessFixture {
protected:
    // No stored record opens the dialog for a new absence; a stored record opens it for editing
    // that record.
    void open(const std::optional<SicknessRecord>& stored = std::nullopt) {
        dialog = std::make_unique<SicknessDialog>(context().database(), employeeId, companyId, stored);
        dialog->show();
    }
    // If no child has that name, the expectation fails and names the object, and null is returned.
    template <typename T> T* find(const char* name) const {
        T* widget = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString text(const char* labelName) const { return find<QLabel>(labelName)->text(); }
    // isVisibleTo the dialog reports what the dialog's own layout hides or shows, apart from
    // whether the dialog itself is on screen.
    bool shown(const char* name) const { return find<QWidget>(name)->isVisibleTo(dialog.get()); }
    // What the drop-down's popup does when the user picks an entry.
    void choose(const char* dropdownName, const QVariant& value) {
        auto* dropdown = find<VxDropdown>(dropdownName);
        const int index = dropdown->findData(value);
        ASSERT_GE(index, 0) << dropdownName;
        dropdown->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which only follows user picks, so it is emitted
        // here for the dialog to react as it would to a real choice.
        emit dropdown->activated(index);
    }
    void click(const char* buttonName) { QTest::mouseClick(find<QPushButton>(buttonName), Qt::LeftButton); }
    // click() toggles the box and emits its signals as a real click would.
    void tick() { find<QCheckBox>("sickness-confirm")->click(); }
    void enterAbsence(const QDate& start, const QDate& end) {
        pickDate(find<VxDateField>("sickness-start"), start);
        pickDate(find<VxDateField>("sickness-end"), end);
    }

    std::unique_ptr<SicknessDialog> dialog;
};

TEST_F(SicknessDialogTest, RecordsTheAbsenceAndDaysChosenOnScreen) {
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Record sickness & SSP"));
    EXPECT_EQ(text("sickness-no-days"), QStringLiteral("Select the absence dates first."));
    EXPECT_FALSE(find<QPushButton>("sickness-save")->isEnabled());

    pickDate(find<VxDateField>("sickness-start"), kMonday);
    // Picking a first day fills the empty last day with the same date, shown day first.
    EXPECT_EQ(find<VxDateField>("sickness-end")->text(), QStringLiteral("06/04/2026"));
    pickDate(find<VxDateField>("sickness-end"), kFriday);
    EXPECT_EQ(text("sickness-days"), QStringLiteral("5 qualifying working days in this absence"));
    EXPECT_EQ(text("sickness-estimate"), QStringLiteral("Estimated SSP: £123.25"));
    EXPECT_EQ(text("sickness-rate"),
              QStringLiteral("Weekly statutory rate: £123.25. Divided by 5 qualifying days per week."));
    EXPECT_FALSE(shown("sickness-date-picks"));

    // A count of 2 narrows the selection, which brings up the per-date list.
    choose("sickness-ssp-count", 2);
    auto* picks = find<SicknessDatePicks>("sickness-date-picks");
    ASSERT_TRUE(shown("sickness-date-picks"));
    // The list holds all five qualifying days, and only the last two start selected.
    ASSERT_EQ(picks->count(), 5);
    EXPECT_EQ(picks->item(0)->text(), QStringLiteral("06/04/2026"));
    EXPECT_EQ(picks->selectedItems().size(), 2);
    EXPECT_TRUE(picks->item(3)->isSelected() && picks->item(4)->isSelected()) << "Thursday and Friday";

    // Clicking item 2, the Wednesday, adds it to the selection. Three days give 3 × 24.65 = 73.95,
    // and the count drop-down follows to 3.
    QTest::mouseClick(picks->viewport(), Qt::LeftButton, {}, picks->visualItemRect(picks->item(2)).center());
    EXPECT_EQ(text("sickness-estimate"), QStringLiteral("Estimated SSP: £73.95"));
    EXPECT_EQ(find<VxDropdown>("sickness-ssp-count")->currentText(), QStringLiteral("3"));

    EXPECT_FALSE(find<QPushButton>("sickness-save")->isEnabled()) << "not ticked yet";
    tick();
    ASSERT_TRUE(find<QPushButton>("sickness-save")->isEnabled());
    // A successful save accepts the dialog.
    click("sickness-save");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const Rows rows = storedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].value(QStringLiteral("amount")).toDouble(), 73.95);
    // qualifying_days holds all five qualifying days of the absence, not the three that are paid.
    EXPECT_EQ(rows[0].value(QStringLiteral("qualifying_days")).toInt(), 5);
}

TEST_F(SicknessDialogTest, WeekdayChipsChangeTheQualifyingDays) {
    open();
    enterAbsence(kMonday, kFriday);
    // Chips are named weekday-1 to weekday-7; Monday to Friday start checked.
    auto* friday = find<QPushButton>("weekday-5");
    ASSERT_TRUE(friday->isChecked());
    EXPECT_FALSE(find<QPushButton>("weekday-6")->isChecked());
    QTest::mouseClick(friday, Qt::LeftButton);
    EXPECT_EQ(text("sickness-days"), QStringLiteral("4 qualifying working days in this absence"));
    EXPECT_TRUE(text("sickness-rate").endsWith(QStringLiteral("Divided by 4 qualifying days per week.")));
    // Adding Saturday and Sunday changes nothing, because this absence holds no weekend days.
    QTest::mouseClick(find<QPushButton>("weekday-6"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>("weekday-7"), Qt::LeftButton);
    EXPECT_EQ(text("sickness-days"), QStringLiteral("4 qualifying working days in this absence"))
        << "the absence holds no weekend";
    QTest::mouseClick(friday, Qt::LeftButton);
    EXPECT_EQ(text("sickness-days"), QStringLiteral("5 qualifying working days in this absence"));
}

TEST_F(SicknessDialogTest, RuleMessagesFromTheServiceAreShownUnchanged) {
    // The stored week makes the new absence, which starts on its Friday, an overlap.
    storeStandard(kMonday, kFriday);
    open();
    enterAbsence(kFriday, QDate(2026, 4, 14));
    tick();
    click("sickness-save");
    // After a refused save the dialog stays open with the service's message, keeps the entered
    // dates and leaves Cancel usable, and no second row is written.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(shown("sickness-error"));
    EXPECT_EQ(text("sickness-error"),
              QStringLiteral("These dates overlap an existing sickness record. Edit that record instead."));
    EXPECT_EQ(find<VxDateField>("sickness-start")->text(), QStringLiteral("10/04/2026"));
    EXPECT_TRUE(find<QPushButton>("sickness-cancel")->isEnabled());
    EXPECT_EQ(storedRows().size(), 1);
}

TEST_F(SicknessDialogTest, PayrollConfirmedAmountIsPaidAndTyped) {
    open();
    // An absence in a period with no automatic rate, so no estimate can be made.
    enterAbsence(QDate(2024, 6, 3), QDate(2024, 6, 7));
    EXPECT_EQ(text("sickness-rate"), QStringLiteral("Automatic rates cover 6 April 2025–5 April 2027. Use a "
                                                    "payroll-confirmed amount for other dates."));
    EXPECT_EQ(text("sickness-estimate"), QStringLiteral("Check dates and earnings to calculate the cost."));

    choose("sickness-basis", SicknessDialogForm::kManual);
    auto* status = find<VxDropdown>("sickness-status");
    // On the manual basis the status drop-down offers only the paid status.
    EXPECT_EQ(status->count(), 1) << "an estimate is not offered";
    EXPECT_EQ(status->currentText(), QStringLiteral("Payment confirmed"));
    EXPECT_TRUE(shown("sickness-amount"));
    EXPECT_FALSE(shown("sickness-estimate"));

    QLineEdit* amount = find<VxCurrencyField>("sickness-amount")->lineEdit();
    // The currency field drops the letters and the minus sign and accepts at most two decimals, so
    // this input leaves 91.25.
    QTest::keyClicks(amount, QStringLiteral("abc-91.255"));
    EXPECT_EQ(amount->text(), QStringLiteral("91.25"));
    tick();
    EXPECT_TRUE(find<QPushButton>("sickness-save")->isEnabled());

    // Back on the standard basis both statuses return but paid stays chosen. There is no automatic
    // rate for this period, so save turns off.
    choose("sickness-basis", SicknessDialogForm::kStandard);
    EXPECT_EQ(status->count(), 2);
    EXPECT_EQ(status->currentText(), QStringLiteral("Payment confirmed")) << "the status stays paid";
    EXPECT_FALSE(find<QPushButton>("sickness-save")->isEnabled()) << "no automatic rate for 2024";
}

TEST_F(SicknessDialogTest, EarningsFieldTakesOnlyAnAmount) {
    open();
    enterAbsence(kMonday, kFriday);
    choose("sickness-basis", SicknessDialogForm::kEarnings);
    EXPECT_EQ(text("sickness-estimate"), QStringLiteral("Check dates and earnings to calculate the cost."));
    QLineEdit* earnings = find<VxTextField>("sickness-earnings")->lineEdit();
    // Letters are refused entirely, leaving the field empty.
    QTest::keyClicks(earnings, QStringLiteral("abc"));
    EXPECT_EQ(earnings->text(), QString());
    QTest::keyClicks(earnings, QStringLiteral("-100"));
    EXPECT_EQ(earnings->text(), QStringLiteral("100"));
    // Five qualifying days make one whole week, so the estimate equals 80% of the £100 weekly
    // earnings, which is below the £123.25 rate.
    EXPECT_EQ(text("sickness-estimate"), QStringLiteral("Estimated SSP: £80.00")) << "80 % of £100 a week";
}

// Stored earnings load in plain digits: in exponent form ("1e+05") the first keystroke cut them to "1".
TEST_F(SicknessDialogTest, SixFigureStoredEarningsKeepTheirValueWhenTypedInto) {
    storeStandard(kMonday, kFriday);
    // Moves the stored record onto the earnings basis with six-figure earnings.
    db().execute(QStringLiteral(
        "UPDATE employee_sickness SET calculation_basis = 'earnings', average_weekly_earnings = 100000"));
    open(storedRecords().at(0));
    QLineEdit* earnings = find<VxTextField>("sickness-earnings")->lineEdit();
    EXPECT_EQ(earnings->text(), QStringLiteral("100000.0"));
    // Appending 0 gives 100000.00, still the same value. 80% of it far exceeds the weekly rate, so
    // the estimate is capped at £123.25 for the whole week.
    QTest::keyClicks(earnings, QStringLiteral("0"));
    EXPECT_EQ(text("sickness-estimate"), QStringLiteral("Estimated SSP: £123.25"));
    tick();
    click("sickness-save");
    EXPECT_EQ(storedRows().at(0).value(QStringLiteral("average_weekly_earnings")).toDouble(), 100000);
}

TEST_F(SicknessDialogTest, AnUnchangedEditStaysUnsaveable) {
    // A manual paid record with notes, which opens with its amount and notes filled in.
    storeManualPaid(kMonday, kFriday, 123.25, QStringLiteral("Ref 7"));
    open(storedRecords().at(0));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit sickness & SSP"));
    EXPECT_EQ(find<VxCurrencyField>("sickness-amount")->text(), QStringLiteral("123.25"));
    tick();
    EXPECT_FALSE(find<QPushButton>("sickness-save")->isEnabled());

    auto* notes = find<QPlainTextEdit>("sickness-notes");
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Ref 7"));
    // Moving the cursor to the end appends the letter, so one Backspace restores the stored text
    // exactly.
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, QStringLiteral("A"));
    EXPECT_TRUE(find<QPushButton>("sickness-save")->isEnabled());
    QTest::keyClick(notes, Qt::Key_Backspace);
    EXPECT_FALSE(find<QPushButton>("sickness-save")->isEnabled());
}

} // namespace
} // namespace vexlow

/*
 * Exercises SicknessDialogForm, the widget-free model behind the sickness dialog, against the
 * fixture's database of one company and one employee. Tests call its setters in the order the
 * dialog would and read back derived values: the qualifying day count, which SSP dates are
 * selected, the estimate, the rate text, the reason no days count, and whether save is allowed.
 * Saving goes through the real service, so stored rows and the service's messages are checked as
 * they come back. In the usual Monday to Friday absence the reported weekly rate of £123.25 over 5
 * qualifying days gives £24.65 a day, and that figure drives the worked amounts below.
 */
#include "sickness_fixture.h"

#include "core/database/database_helper.h"
#include "features/employees/sickness_dialog_form.h"

#include <functional>

namespace vexlow {
namespace {

using test::SicknessFixture;
using Form = SicknessDialogForm;

// One working week, Monday to Friday. The amounts asserted for it assume the £123.25 weekly rate
// the form reports for this week.
const QDate kMonday(2026, 4, 6);
const QDate kFriday(2026, 4, 10);

// Builds count consecutive calendar dates from first, weekends included. For example,
// days(kMonday, 5) is Monday to Friday.
QList<QDate> days(const QDate& first, int count) {
    QList<QDate> dates;
    for (int offset = 0; offset < count; ++offset)
        dates.append(first.addDays(offset));
    return dates;
}

class SicknessDialogFormTest : public SicknessFixture {
protected:
    Form newForm() const { return Form(employeeId, companyId); }
    // index follows storedRecords(), which sorts the newest start date first.
    Form editForm(int index = 0) const { return Form(employeeId, companyId, storedRecords().at(index)); }
};

TEST_F(SicknessDialogFormTest, NewAbsenceSelectsEveryQualifyingDayAndEstimatesIt) {
    Form form = newForm();
    // With no dates set there are no days, so there is no estimate and noDaysReason says why.
    EXPECT_EQ(form.noDaysReason(), QStringLiteral("Select the absence dates first."));
    EXPECT_FALSE(form.estimate());

    form.setStartDate(kMonday);
    EXPECT_EQ(form.endDate(), kMonday) << "an empty last day follows the first";
    form.setEndDate(kFriday);
    EXPECT_EQ(form.days(), 5);
    EXPECT_EQ(form.selectedDates(), days(kMonday, 5));
    // value_or(-1) turns a missing estimate into a value that cannot match. Five days at 123.25 /
    // 5 = 24.65 a day give 5 × 24.65 = 123.25.
    EXPECT_DOUBLE_EQ(form.estimate().value_or(-1), 123.25);
    EXPECT_EQ(form.rateDescription(),
              QStringLiteral("Weekly statutory rate: £123.25. Divided by 5 qualifying days per week."));

    // A count below the total keeps the last qualifying days, here Thursday and Friday, so the
    // estimate is 2 × 24.65 = 49.30.
    form.setSspDayCount(2);
    EXPECT_EQ(form.selectedDates(), days(QDate(2026, 4, 9), 2)) << "the last days are paid";
    EXPECT_FALSE(form.allDaysSelected());
    EXPECT_TRUE(form.offersDatePicks());
    EXPECT_DOUBLE_EQ(form.estimate().value_or(-1), 49.30);

    // Ticking a single date adds it to the partial selection, which now holds three days.
    form.setSspDate(kMonday, true);
    EXPECT_EQ(form.selectedDates().first(), kMonday) << "kept in date order";
    form.setSspDate(QDate(2026, 4, 11), true);
    EXPECT_EQ(form.selectedDates().size(), 3) << "a Saturday is no qualifying day";
    // Setting the count back to every qualifying day selects all of them, and the per-date picks
    // are no longer offered.
    form.setSspDayCount(5);
    EXPECT_TRUE(form.allDaysSelected());
    EXPECT_FALSE(form.offersDatePicks());
}

TEST_F(SicknessDialogFormTest, SelectionAndEstimateFollowDatesAndWeekdays) {
    Form form = newForm();
    form.setStartDate(QDate(2026, 4, 2)); // Thursday before the new tax year
    form.setEndDate(kFriday);
    // Thursday and Friday plus the five days of the next week give 7 qualifying days.
    EXPECT_EQ(form.days(), 7);
    // The text names two weekly rates because the absence runs across the rule change.
    EXPECT_EQ(
        form.rateDescription(),
        QStringLiteral("Weekly statutory rate: £118.75 / £123.25. Divided by 5 qualifying days per week."));

    // Weekday 5 is Friday. Dropping it removes both Fridays in the absence, so 7 − 2 = 5.
    form.setWeekday(5, false);
    EXPECT_EQ(form.days(), 5) << "Fridays no longer count";
    EXPECT_EQ(form.selectedDates().size(), 5) << "every day stays selected while all were";
    // With four working weekdays the weekly rate is now split over 4 days instead of 5.
    EXPECT_TRUE(form.rateDescription().endsWith(QStringLiteral("Divided by 4 qualifying days per week.")));

    form.setSspDayCount(2); // Wednesday 8 and Thursday 9 April
    const std::optional<double> twoDays = form.estimate();
    // The absence grows by a week, but an explicit two-day pick stays as it is, so the estimate
    // must not change.
    form.setEndDate(QDate(2026, 4, 16));
    EXPECT_EQ(form.selectedDates(), (QList<QDate>{QDate(2026, 4, 8), QDate(2026, 4, 9)}))
        << "a partial selection does not grow with the absence";
    EXPECT_EQ(form.estimate(), twoDays);
    // Ending the absence on the Tuesday before the picked days leaves none of them inside it. The
    // estimate is then zero rather than missing, and the rate text asks for days.
    form.setEndDate(QDate(2026, 4, 7));
    EXPECT_TRUE(form.selectedDates().isEmpty()) << "dates outside the absence are dropped";
    EXPECT_EQ(form.rateDescription(), QStringLiteral("Select the SSP days to include."));
    EXPECT_DOUBLE_EQ(form.estimate().value_or(-1), 0.0);

    // Here the first day moves past the current last day.
    form.setStartDate(QDate(2026, 4, 20));
    EXPECT_EQ(form.endDate(), QDate(2026, 4, 20)) << "moving the first day past the last moves the last";
    // A last day before the first day is reported through noDaysReason, with no estimate, instead
    // of being corrected.
    form.setEndDate(QDate(2026, 4, 19));
    EXPECT_EQ(form.noDaysReason(), QStringLiteral("Last day must be on or after the first day."));
    EXPECT_FALSE(form.estimate());
    form.setEndDate(QDate(2026, 4, 20));
    // The one-day absence falls on a Monday. With Monday unticked it has no qualifying day, which
    // gives a different reason from the bad date order.
    form.setWeekday(1, false);
    EXPECT_EQ(form.noDaysReason(), QStringLiteral("No qualifying days — check the dates and working days."));
}

TEST_F(SicknessDialogFormTest, RateDescriptionPassesOnTheRulesMessage) {
    Form form = newForm();
    // This absence lies past the last covered rate period, so the rate text is the rules' own
    // message and no estimate is made.
    form.setStartDate(QDate(2027, 4, 5));
    form.setEndDate(QDate(2027, 4, 6));
    EXPECT_EQ(form.rateDescription(), QStringLiteral("Automatic rates cover 6 April 2025–5 April 2027. Use a "
                                                     "payroll-confirmed amount for other dates."));
    EXPECT_FALSE(form.estimate());
}

TEST_F(SicknessDialogFormTest, SaveIsEnabledOnlyWhenEveryConditionHolds) {
    using Step = std::function<void(Form&)>;
    // Each Step is one user action on a form. The steps are combined per case so that each case
    // lacks or breaks exactly one condition for saving.
    const Step absence = [](Form& form) {
        form.setStartDate(kMonday);
        form.setEndDate(kFriday);
    };
    const Step tick = [](Form& form) { form.setConfirmed(true); };
    const Step basis = [](Form& form) { form.setBasis(Form::kEarnings); };
    const Step manual = [](Form& form) { form.setBasis(Form::kManual); };
    // Returns a Step that types the given earnings text, so each case can use its own value.
    const auto earnings = [](const char* text) {
        return Step([=](Form& form) { form.setEarningsText(QLatin1String(text)); });
    };
    const auto amount = [](const char* text) {
        return Step([=](Form& form) { form.setAmountText(QLatin1String(text)); });
    };
    const Step weekendOnly = [](Form& form) {
        form.setStartDate(QDate(2026, 4, 11));
        form.setEndDate(QDate(2026, 4, 12));
    };
    // An absence in a period with no automatic rate, so only a manual amount can make it saveable.
    const Step before2025 = [](Form& form) {
        form.setStartDate(QDate(2024, 6, 3));
        form.setEndDate(QDate(2024, 6, 7));
    };
    // The cases show that an entered manual amount of 0 counts as given, while an empty or
    // unreadable amount does not. An earnings case whose absence crosses the rule change is
    // refused even with earnings entered.
    const struct {
        const char* name;
        QList<Step> steps;
        bool saveable;
    } cases[] = {
        {"ticked absence", {absence, tick}, true},
        {"unticked", {absence}, false},
        {"no qualifying day", {weekendOnly, tick}, false},
        {"earnings basis without earnings", {absence, basis, tick}, false},
        {"earnings basis with earnings", {absence, basis, earnings("200"), tick}, true},
        {"earnings that do not read", {absence, basis, earnings("."), tick}, false},
        {"earnings crossing the rule change",
         {absence, [](Form& f) { f.setStartDate(QDate(2026, 4, 1)); }, basis, earnings("150"), tick},
         false},
        {"no automatic rate", {before2025, tick}, false},
        {"payroll amount missing", {before2025, manual, tick}, false},
        {"payroll amount that does not read", {before2025, manual, amount("."), tick}, false},
        {"payroll amount", {before2025, manual, amount("80.00"), tick}, true},
        {"payroll amount of nothing", {absence, manual, amount("0"), tick}, true},
    };
    // A fresh form for each case, so no earlier case's steps carry over.
    for (const auto& testCase : cases) {
        Form form = newForm();
        for (const Step& step : testCase.steps)
            step(form);
        EXPECT_EQ(form.canSave(), testCase.saveable) << testCase.name;
    }
}

TEST_F(SicknessDialogFormTest, AnUnchangedEditCannotBeSaved) {
    // The stored record selects every weekday from Monday to Friday on the standard basis, and the
    // opened form starts from these values.
    storeStandard(kMonday, kFriday);
    Form form = editForm();
    form.setConfirmed(true);
    EXPECT_TRUE(form.isEdit());
    // Ticking the confirmation alone is not a change, so an edit also needs some field to differ
    // from the stored record.
    EXPECT_FALSE(form.canSave()) << "nothing changed";

    form.setNotesText(QStringLiteral("Fit note seen"));
    EXPECT_TRUE(form.canSave());
    form.setNotesText({});
    EXPECT_FALSE(form.canSave()) << "changed back";

    // Going to four days and back to five restores the stored selection. So canSave compares
    // values; it does not track whether a setter was called.
    form.setSspDayCount(4);
    form.setSspDayCount(5);
    EXPECT_FALSE(form.canSave()) << "the same days again";
    form.setWeekday(3, false);
    form.setWeekday(3, true);
    EXPECT_FALSE(form.canSave()) << "the same weekdays again";
}

TEST_F(SicknessDialogFormTest, StoredRecordsOpenAsTheyWereSaved) {
    // storedRecords sorts the later standard record first as index 0, and the manual paid record
    // second as index 1.
    storeManualPaid(kMonday, kFriday, 350);
    storeStandard(QDate(2026, 5, 4), QDate(2026, 5, 6), Form::kPaid);
    SqliteConnection& database = DatabaseHelper::instance().database();
    // The oldest rows were stored without basis, earnings form or SSP days.
    database.execute(
        QStringLiteral("UPDATE employee_sickness SET calculation_basis = 'legacy', ssp_dates = NULL, "
                       "average_weekly_earnings = 350"));

    // Both rows now read as legacy with no SSP dates. The paid one opens on the manual basis with
    // its stored amount and no days selected.
    const Form legacyPaid = editForm(1);
    EXPECT_EQ(legacyPaid.basis(), Form::kManual);
    EXPECT_TRUE(legacyPaid.selectedDates().isEmpty());
    EXPECT_FALSE(legacyPaid.allDaysSelected());
    EXPECT_EQ(legacyPaid.amountText(), QStringLiteral("350.00"));
    // Earnings are shown with one decimal and the amount with two, from the same stored 350.
    EXPECT_EQ(legacyPaid.earningsText(), QStringLiteral("350.0"));

    // With every row marked as an estimate, a legacy row opens on the earnings basis and selects
    // all its qualifying days instead.
    database.execute(QStringLiteral("UPDATE employee_sickness SET status = 'estimate'"));
    const Form legacyEstimate = editForm(0);
    EXPECT_EQ(legacyEstimate.basis(), Form::kEarnings);
    // The record runs Monday to Wednesday, so all three of its days are selected.
    EXPECT_EQ(legacyEstimate.selectedDates(), days(QDate(2026, 5, 4), 3)) << "an estimate pays every day";
    EXPECT_TRUE(legacyEstimate.allDaysSelected());
}

TEST_F(SicknessDialogFormTest, SaveWritesThroughTheServiceAndShowsItsMessagesUnchanged) {
    Form form = newForm();
    form.setStartDate(kMonday);
    form.setEndDate(kFriday);
    // Three of the five days keeps Wednesday to Friday, so the saved amount is 3 × 24.65 = 73.95.
    form.setSspDayCount(3);
    // The spaces around the notes are trimmed before the row is written.
    form.setNotesText(QStringLiteral("  Payroll ref 118  "));
    form.setConfirmed(true);
    ASSERT_TRUE(form.save(context().database())) << form.errorMessage().toStdString();
    const Rows rows = storedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].value(QStringLiteral("amount")).toDouble(), 73.95);
    EXPECT_EQ(rows[0].value(QStringLiteral("calculation_basis")).toString(), Form::kStandard);
    EXPECT_EQ(rows[0].value(QStringLiteral("notes")).toString(), QStringLiteral("Payroll ref 118"));
    // Selected dates are stored as a JSON array of UTC-midnight timestamps in date order.
    EXPECT_EQ(
        rows[0].value(QStringLiteral("ssp_dates")).toString(),
        QStringLiteral(
            "[\"2026-04-08T00:00:00.000Z\",\"2026-04-09T00:00:00.000Z\",\"2026-04-10T00:00:00.000Z\"]"));

    // This absence starts on the Friday already saved, so the service refuses it as an overlap.
    Form overlapping = newForm();
    overlapping.setStartDate(kFriday);
    overlapping.setEndDate(QDate(2026, 4, 14));
    overlapping.setConfirmed(true);
    EXPECT_FALSE(overlapping.save(context().database()));
    EXPECT_EQ(overlapping.errorMessage(),
              QStringLiteral("These dates overlap an existing sickness record. Edit that record instead."));
    EXPECT_FALSE(overlapping.isSaving());
    EXPECT_EQ(overlapping.endDate(), QDate(2026, 4, 14)) << "the values stay for another try";

    // Only the first day is set, and the last day follows it. A manual amount with a count of zero
    // saves no exact days, so ssp_dates is NULL and the status is paid.
    Form manualWithoutDays(employeeId, companyId);
    manualWithoutDays.setStartDate(QDate(2026, 5, 4));
    manualWithoutDays.setBasis(Form::kManual);
    manualWithoutDays.setSspDayCount(0);
    manualWithoutDays.setAmountText(QStringLiteral("24.65"));
    manualWithoutDays.setConfirmed(true);
    ASSERT_TRUE(manualWithoutDays.save(context().database()))
        << manualWithoutDays.errorMessage().toStdString();
    // storedRows lists the newest start first, so row 0 is this later record.
    EXPECT_TRUE(storedRows().at(0).value(QStringLiteral("ssp_dates")).isNull()) << "no exact days recorded";
    EXPECT_EQ(storedRows().at(0).value(QStringLiteral("status")).toString(), Form::kPaid);
}

TEST_F(SicknessDialogFormTest, SaveFailuresOutsideTheRulesReadPlainly) {
    // The earnings basis with no earnings entered gives no estimate, so the save fails with
    // guidance about dates and earnings.
    Form noEstimate = newForm();
    noEstimate.setStartDate(kMonday);
    noEstimate.setBasis(Form::kEarnings);
    noEstimate.setConfirmed(true);
    EXPECT_FALSE(noEstimate.save(context().database()));
    EXPECT_EQ(noEstimate.errorMessage(),
              QStringLiteral(
                  "Check the selected SSP dates and earnings. Automatic rates cover 6 April 2025–5 April "
                  "2027; transitional cases may need a payroll-confirmed amount."));

    // A company id that does not exist makes the save fail without a rule message, so the generic
    // text is shown.
    Form unknownCompany(employeeId, companyId + 99);
    unknownCompany.setStartDate(kMonday);
    unknownCompany.setConfirmed(true);
    EXPECT_FALSE(unknownCompany.save(context().database()));
    EXPECT_EQ(unknownCompany.errorMessage(), QStringLiteral("Could not save sickness record."));

    // Without the tick, save returns false before it writes anything, leaving no message and no
    // row.
    Form unticked = newForm();
    unticked.setStartDate(kMonday);
    EXPECT_FALSE(unticked.save(context().database()));
    EXPECT_TRUE(unticked.errorMessage().isEmpty()) << "nothing happens without the tick";
    EXPECT_TRUE(storedRows().isEmpty());
}

TEST_F(SicknessDialogFormTest, AnEditOfARemovedRecordIsRefused) {
    // The row is deleted after the form has loaded it, so the edit targets a record that is gone.
    storeStandard(kMonday, kFriday);
    Form form = editForm();
    DatabaseHelper::instance().database().execute(QStringLiteral("DELETE FROM employee_sickness"));
    form.setNotesText(QStringLiteral("late change"));
    form.setConfirmed(true);
    EXPECT_FALSE(form.save(context().database()));
    EXPECT_EQ(form.errorMessage(), QStringLiteral("Sickness record no longer exists."));
}

} // namespace
} // namespace vexlow

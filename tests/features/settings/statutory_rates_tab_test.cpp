/*
 * Exercises the statutory-rates tab, where each save writes a whole new company_defaults version
 * dated by an effective-date picker. The fixture answers the picker through whenModal, armed
 * before the click that opens it. The handler records the dialog's title and calendar range for
 * later checks, then picks a date or cancels. Tests read the new row with lastRow, check the audit
 * row and the formatted labels, and use the history table, which appears once there are two
 * versions. Some tests cover the edges: a date earlier than the current version, cancelling the
 * picker, typed text that is no number, a write aborted by a trigger, and no company at all.
 */
#include "core/database/database_helper.h"
#include "features/settings/rate_history_table.h"
#include "features/settings/settings_screen.h"
#include "features/settings/statutory_rates_tab.h"
#include "settings_fixture.h"
#include "shared/controls/vx_text_field.h"
#include "support/widgets/modal_fixture.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace vexlow::test {
namespace {

class StatutoryRatesTabTest : public SettingsFixture {
protected:
    // A first version whose non-statutory fields differ from the defaults, so carrying them over shows.
    static CompanyDefaults firstVersion() {
        CompanyDefaults defaults;
        // Checked column by column after the first save, to prove these fields are copied into the
        // new version.
        defaults.defaultWeeklyHours = 37.5;
        defaults.defaultHolidayCalcMethod = QStringLiteral("percentage");
        defaults.defaultPayPeriod = QStringLiteral("weekly");
        defaults.defaultOvertimeMultiplier = 2;
        return defaults;
    }

    // Built from the fixture's context, so it loads the active company's current version.
    StatutoryRatesTab* showTab() { return push(new StatutoryRatesTab(context())); }

    // Answers the effective-date picker with `date`, or cancels it when there is none.
    void answerPicker(const std::optional<QDate>& date) {
        // The handler is handed the dialog itself, so it finds the calendar and buttons inside
        // that dialog rather than in the main window.
        whenModal([this, date](QWidget* dialog) {
            pickerTitle = dialog->windowTitle();
            auto* calendar = dialog->findChild<QCalendarWidget*>();
            // Recorded before deciding, so a cancelled picker still reports its range.
            pickerRange = {calendar->minimumDate(), calendar->maximumDate()};
            if (!date) {
                // Scoped to the dialog, since the main window may hold buttons of other names.
                click(QStringLiteral("date-picker-cancel"), dialog);
                return;
            }
            // Selects the date on the calendar and then confirms with OK, as a user would.
            calendar->setSelectedDate(*date);
            click(QStringLiteral("date-picker-ok"), dialog);
        });
    }

    QString shown(const QString& key) {
        auto* label = find<QLabel>(QStringLiteral("value-") + key);
        return label ? label->text() : QString();
    }

    // Leaves the tab in edit mode with five changed inputs. The allowance is ticked before its
    // amount is typed, because the amount field is hidden while the box is unticked.
    void editRates() {
        click(QStringLiteral("rates-edit"));
        type(QStringLiteral("field-ni-threshold"), QStringLiteral("9100"));
        type(QStringLiteral("field-ni-rate"), QStringLiteral("13.8"));
        // Set directly rather than clicked, so the box is ticked whatever its current state.
        find<QCheckBox>(QStringLiteral("field-allowance"))->setChecked(true);
        type(QStringLiteral("field-allowance-amount"), QStringLiteral("5000"));
        type(QStringLiteral("field-ssp-rate"), QStringLiteral("118.75"));
    }

    // Both are filled by the picker handler and read after the save click.
    QString pickerTitle;
    std::pair<QDate, QDate> pickerRange;
};

TEST_F(StatutoryRatesTabTest, SavingWritesANewCurrentVersionWithThePickedDateAndOneAuditRow) {
    const qint64 id = addCompany(QStringLiteral("Acme"), firstVersion());
    const int auditBefore = count(QStringLiteral("audit_log"));
    StatutoryRatesTab* tab = showTab();
    // Uses findChild directly, because find() would fail the test when the table is absent.
    EXPECT_EQ(tab->findChild<RateHistoryTable*>(), nullptr) << "one version has no history section";

    editRates();
    answerPicker(QDate(2028, 4, 6));
    click(QStringLiteral("rates-save"));

    EXPECT_EQ(pickerTitle, QStringLiteral("Effective date for new rates"));
    EXPECT_EQ(pickerRange, std::make_pair(QDate(2020, 1, 1), QDate(2030, 1, 1)));
    // addCompany's version plus the saved one. ASSERT so that lastRow below is the new row.
    ASSERT_EQ(count(QStringLiteral("company_defaults")), 2);
    const QVariantMap row = lastRow(QStringLiteral("company_defaults"));
    // The picked date is stored as ISO date-time text at midnight.
    EXPECT_EQ(row.value(QStringLiteral("effective_date")).toString(),
              QStringLiteral("2028-04-06T00:00:00.000"));
    EXPECT_EQ(row.value(QStringLiteral("ni_secondary_threshold")).toDouble(), 9100);
    EXPECT_EQ(row.value(QStringLiteral("employer_ni_rate")).toDouble(), 13.8);
    // The ticked box is stored as the integer 1.
    EXPECT_EQ(row.value(QStringLiteral("employment_allowance_enabled")).toInt(), 1);
    EXPECT_EQ(row.value(QStringLiteral("employment_allowance_amount")).toDouble(), 5000);
    EXPECT_EQ(row.value(QStringLiteral("ssp_weekly_rate")).toDouble(), 118.75);
    // Everything the tab does not show is carried over from the previous version.
    EXPECT_EQ(row.value(QStringLiteral("default_weekly_hours")).toDouble(), 37.5);
    EXPECT_EQ(row.value(QStringLiteral("default_holiday_calc_method")).toString(),
              QStringLiteral("percentage"));
    EXPECT_EQ(row.value(QStringLiteral("default_pay_period")).toString(), QStringLiteral("weekly"));
    EXPECT_EQ(row.value(QStringLiteral("default_overtime_multiplier")).toDouble(), 2);

    // One audit row for the one table written, against two for a productive-time save.
    ASSERT_EQ(count(QStringLiteral("audit_log")), auditBefore + 1);
    const QVariantMap audit = lastRow(QStringLiteral("audit_log"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_type")).toString(), QStringLiteral("company_defaults"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_id")).toLongLong(), id);
    // The note repeats the effective date in its stored form.
    EXPECT_EQ(audit.value(QStringLiteral("notes")).toString(),
              QStringLiteral("Statutory rates updated. Effective: 2028-04-06T00:00:00.000"));

    EXPECT_FALSE(tab->isEditing());
    EXPECT_EQ(noticeText(), QStringLiteral("Statutory rates updated and versioned"));
    // Whole amounts are shown with a pound sign and thousands separator, for example 9100 as
    // "£9,100". 118.75 keeps its two decimals.
    EXPECT_EQ(shown(QStringLiteral("ni-threshold")), QStringLiteral("£9,100"));
    EXPECT_EQ(shown(QStringLiteral("ni-rate")), QStringLiteral("13.8%"));
    EXPECT_EQ(shown(QStringLiteral("allowance")), QStringLiteral("Enabled — £5,000"));
    EXPECT_EQ(shown(QStringLiteral("ssp-rate")), QStringLiteral("£118.75"));
    auto* history = tab->findChild<RateHistoryTable*>();
    ASSERT_NE(history, nullptr);
    // Rows are ordered newest effective date first. The 2028 version sits in row 0, the first
    // version in row 1.
    ASSERT_EQ(history->model()->rowCount(), 2);
    EXPECT_EQ(history->model()->index(0, 0).data().toString(), QStringLiteral("06/04/2028"));
    EXPECT_EQ(history->model()->index(0, 2).data().toString(), QStringLiteral("13.8%"));
}

// Both rates tabs stand on the settings screen from the moment it opens, and each save is a whole version:
// neither may put back what the other saved in the meantime.
TEST_F(StatutoryRatesTabTest, SavesOnBothRatesTabsKeepEachOthersChanges) {
    // A new company's single version gets its effective date from the save.
    const qint64 id = addCompany(QStringLiteral("Acme"));
    // A company in use for a while: its first version is not from today.
    DatabaseHelper::instance().database().execute(
        QStringLiteral("UPDATE company_defaults SET effective_date = '2025-04-06T00:00:00.000'"));
    // The whole screen is pushed, so both rates tabs exist side by side.
    SettingsScreen* screen = push(new SettingsScreen(context(), SettingsTab::StatutoryRates));
    click(QStringLiteral("rates-edit"), screen);
    type(QStringLiteral("field-ni-rate"), QStringLiteral("13.8"), screen);
    // Today is later than the 2025 first version, so these rates become current.
    answerPicker(QDate::currentDate());
    click(QStringLiteral("rates-save"), screen);

    // Position 3 is Company Defaults.
    click(QStringLiteral("solid-tab-3"), screen);
    click(QStringLiteral("defaults-edit"), screen);
    type(QStringLiteral("field-weekly-hours"), QStringLiteral("37.5"), screen);
    // The defaults save writes a version of its own. It must carry the 13.8 the rates tab saved
    // since this screen opened.
    click(QStringLiteral("defaults-save"), screen);
    std::optional<CompanyDefaults> current = state.getCompanyDefaults(id);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->defaultWeeklyHours, 37.5);
    EXPECT_EQ(current->employerNiRate, 13.8);

    // Position 2 is Statutory Rates again.
    click(QStringLiteral("solid-tab-2"), screen);
    auto* history = screen->tabPage(SettingsTab::StatutoryRates)->findChild<RateHistoryTable*>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->model()->rowCount(), 3) << "the defaults version is listed at once";

    // Dated after the defaults' "now", so these rates become the current version.
    click(QStringLiteral("rates-edit"), screen);
    type(QStringLiteral("field-ni-threshold"), QStringLiteral("9100"), screen);
    // Tomorrow is later than the defaults version, so these rates take effect over it.
    answerPicker(QDate::currentDate().addDays(1));
    click(QStringLiteral("rates-save"), screen);
    current = state.getCompanyDefaults(id);
    ASSERT_TRUE(current);
    // Once current, this version must hold the threshold change and the two earlier changes.
    EXPECT_EQ(current->niSecondaryThreshold, 9100);
    EXPECT_EQ(current->employerNiRate, 13.8);
    EXPECT_EQ(current->defaultWeeklyHours, 37.5);
}

// Amounts stored with more decimals than can be typed (an imported bundle) are saved unchanged when left
// alone.
TEST_F(StatutoryRatesTabTest, UntouchedAmountsAreSavedAsStored) {
    CompanyDefaults stored = firstVersion();
    // More decimals than a typed amount could have.
    stored.niSecondaryThreshold = 9100.456;
    stored.sspWeeklyRate = 118.7525;
    addCompany(QStringLiteral("Acme"), stored);
    showTab();
    click(QStringLiteral("rates-edit"));
    // The field shows the full stored value, not a rounded one.
    EXPECT_EQ(find<VxTextField>(QStringLiteral("field-ssp-rate"))->text(), QStringLiteral("118.7525"));
    // Only the NI rate is changed. The other amounts are left as loaded.
    type(QStringLiteral("field-ni-rate"), QStringLiteral("13.8"));
    answerPicker(QDate(2029, 1, 1));
    click(QStringLiteral("rates-save"));

    const QVariantMap row = lastRow(QStringLiteral("company_defaults"));
    EXPECT_EQ(row.value(QStringLiteral("employer_ni_rate")).toDouble(), 13.8);
    // The untouched amounts come back exactly as stored.
    EXPECT_EQ(row.value(QStringLiteral("ni_secondary_threshold")).toDouble(), 9100.456);
    EXPECT_EQ(row.value(QStringLiteral("ssp_weekly_rate")).toDouble(), 118.7525);
}

TEST_F(StatutoryRatesTabTest, AnEarlierEffectiveDateGoesIntoTheHistoryWithoutTakingEffect) {
    addCompany(QStringLiteral("Acme"));
    StatutoryRatesTab* tab = showTab();
    editRates();
    // Earlier than the company's first version, so the new row is stored but does not become
    // current.
    answerPicker(QDate(2021, 1, 1));
    click(QStringLiteral("rates-save"));

    EXPECT_EQ(count(QStringLiteral("company_defaults")), 2);
    // The labels still show the first version: a 15% NI rate and the allowance off.
    EXPECT_EQ(shown(QStringLiteral("ni-rate")), QStringLiteral("15.0%"));
    EXPECT_EQ(shown(QStringLiteral("allowance")), QStringLiteral("Disabled"));
    auto* history = tab->findChild<RateHistoryTable*>();
    ASSERT_NE(history, nullptr);
    // Row 0 is still the current first version. The 2021 row, with its £9,100 threshold, follows
    // it.
    EXPECT_EQ(history->model()->index(0, 2).data().toString(), QStringLiteral("15.0%"));
    EXPECT_EQ(history->model()->index(1, 0).data().toString(), QStringLiteral("01/01/2021"));
    EXPECT_EQ(history->model()->index(1, 1).data().toString(), QStringLiteral("£9,100"));
}

TEST_F(StatutoryRatesTabTest, ClosingThePickerWithoutADateKeepsEditingAndWritesNothing) {
    addCompany(QStringLiteral("Acme"));
    StatutoryRatesTab* tab = showTab();
    editRates();
    // Cancels the picker instead of choosing a date.
    answerPicker(std::nullopt);
    click(QStringLiteral("rates-save"));
    EXPECT_TRUE(tab->isEditing());
    EXPECT_EQ(count(QStringLiteral("company_defaults")), 1);
    // The typed values survive so the user can try again.
    EXPECT_EQ(find<VxTextField>(QStringLiteral("field-ni-rate"))->text(), QStringLiteral("13.8"));
}

TEST_F(StatutoryRatesTabTest, CancelRefillsTheFieldsFromTheLoadedVersion) {
    addCompany(QStringLiteral("Acme"));
    StatutoryRatesTab* tab = showTab();
    editRates();
    // Cancel leaves edit mode without writing anything.
    click(QStringLiteral("rates-cancel"));
    EXPECT_FALSE(tab->isEditing());
    // The loaded version's default threshold is shown again.
    EXPECT_EQ(shown(QStringLiteral("ni-threshold")), QStringLiteral("£5,000"));
    click(QStringLiteral("rates-edit"));
    // Refilled from the stored 15, shown without decimals.
    EXPECT_EQ(find<VxTextField>(QStringLiteral("field-ni-rate"))->text(), QStringLiteral("15"));
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("field-allowance"))->isChecked());
    // Hidden because the refilled allowance box is unticked.
    EXPECT_FALSE(find<VxTextField>(QStringLiteral("field-allowance-amount"))->isVisible());
}

// A blank field saves the field's default; text that is no number is refused with a message.
TEST_F(StatutoryRatesTabTest, TypedTextsAreStoredAsNumbersOrRefused) {
    addCompany(QStringLiteral("Acme"));
    StatutoryRatesTab* tab = showTab();
    const struct {
        const char* typed;
        std::optional<double> stored;
    } cases[] = {{"", 15},
                 {"  ", 15},
                 {" 12.5 ", 12.5},
                 {"-2", -2},
                 {"abc", std::nullopt},
                 {"7,5", std::nullopt},
                 {"12.5%", std::nullopt},
                 {"-", std::nullopt},
                 {"inf", std::nullopt}};
    // Each case counts versions first, so a refusal can be shown to add none.
    for (const auto& [typed, stored] : cases) {
        const int versions = count(QStringLiteral("company_defaults"));
        // A successful save leaves edit mode and a refusal stays in it, so Edit is clicked only
        // when needed.
        if (!tab->isEditing())
            click(QStringLiteral("rates-edit"));
        type(QStringLiteral("field-ni-rate"), QString::fromUtf8(typed));
        // The picker is armed only when the text is valid, since a refused text never gets as far
        // as asking for a date.
        if (stored)
            answerPicker(QDate(2029, 1, 1));
        click(QStringLiteral("rates-save"));
        if (!stored) {
            EXPECT_TRUE(tab->isEditing()) << typed;
            EXPECT_EQ(count(QStringLiteral("company_defaults")), versions) << typed;
            EXPECT_EQ(find<VxTextField>(QStringLiteral("field-ni-rate"))->errorText(),
                      QStringLiteral("Enter a number"))
                << typed;
            continue;
        }
        // Each accepted case writes a version dated 2029-01-01. lastRow picks the newest by id.
        EXPECT_FALSE(tab->isEditing()) << typed;
        EXPECT_EQ(
            lastRow(QStringLiteral("company_defaults")).value(QStringLiteral("employer_ni_rate")).toDouble(),
            *stored)
            << typed;
    }
}

TEST_F(StatutoryRatesTabTest, AFailedWriteShowsTheErrorAndStaysInEditing) {
    addCompany(QStringLiteral("Acme"));
    StatutoryRatesTab* tab = showTab();
    // Armed after addCompany, so the first version is already written and only the save's insert
    // fails.
    failWrites(QStringLiteral("INSERT"), QStringLiteral("company_defaults"), QStringLiteral("disk is full"));
    editRates();
    answerPicker(QDate(2028, 1, 1));
    click(QStringLiteral("rates-save"));
    EXPECT_TRUE(tab->isEditing());
    // The trigger's message reaches the notice after the "Error saving:" prefix.
    EXPECT_EQ(noticeText(), QStringLiteral("Error saving: disk is full"));
    EXPECT_EQ(count(QStringLiteral("company_defaults")), 1);
    // The typed threshold stays in its field after the failure.
    EXPECT_EQ(find<VxTextField>(QStringLiteral("field-ni-threshold"))->text(), QStringLiteral("9100"));
}

TEST_F(StatutoryRatesTabTest, WithoutAnActiveCompanyOnlyTheEmptyStateShows) {
    // No company was added, so there is nothing to load.
    StatutoryRatesTab* tab = showTab();
    EXPECT_FALSE(tab->loadedVersion());
    EXPECT_EQ(find<QLabel>(QStringLiteral("empty-message"))->text(),
              QStringLiteral("No company selected or no rates configured"));
    // findChild, not find(), because the button is meant to be absent.
    EXPECT_EQ(tab->findChild<QAbstractButton*>(QStringLiteral("rates-edit")), nullptr);
}

} // namespace
} // namespace vexlow::test

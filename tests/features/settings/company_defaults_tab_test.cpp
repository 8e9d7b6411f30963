/*
 * Widget tests for the company defaults tab. The tab shows the active company's current defaults
 * as read-only labels, and after defaults-edit it shows them as fields that defaults-save stores
 * or defaults-cancel discards. Each save is checked against the company_defaults table, where a
 * save must add a new row, or version, instead of changing the existing one, and the last row is
 * read as the current version. The tests also fix how values are formatted for display, how
 * emptied and non-numeric input is handled, and that values the form never types into, such as the
 * employer NI rate and pension basis, carry over from the previous version.
 */
#include "core/utils/date_time.h"
#include "features/settings/company_defaults_tab.h"
#include "settings_fixture.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace vexlow::test {
namespace {

class CompanyDefaultsTabTest : public SettingsFixture {
protected:
    // Sets the two values no test types into, the NI rate and the pension basis, so their survival
    // across saves can be checked. It also sets 45 weekly hours, which differs from the 40 that an
    // emptied field saves.
    static CompanyDefaults firstVersion() {
        CompanyDefaults defaults;
        defaults.employerNiRate = 13.8;
        defaults.defaultPensionBasis = QStringLiteral("total");
        defaults.defaultWeeklyHours = 45;
        return defaults;
    }

    CompanyDefaultsTab* showTab() { return push(new CompanyDefaultsTab(context())); }
    // Display labels are named "value-" plus the field key. A missing label gives an empty string,
    // so a failed lookup shows as a mismatch and not a null dereference.
    QString shown(const QString& key) {
        auto* label = find<QLabel>(QStringLiteral("value-") + key);
        return label ? label->text() : QString();
    }
    // Reads a numeric column of the newest company_defaults row, which is the version a save has
    // just written.
    double stored(const char* column) {
        return lastRow(QStringLiteral("company_defaults")).value(QString::fromLatin1(column)).toDouble();
    }
};

TEST_F(CompanyDefaultsTabTest, ShowsTheCurrentVersionAsText) {
    addCompany(QStringLiteral("Acme"), firstVersion());
    showTab();
    // Fields that firstVersion leaves unset still show formatted values: the overtime multiplier
    // as "1.5x" and the training overhead as "£0.00". Hours show with one decimal place.
    EXPECT_EQ(shown(QStringLiteral("weekly-hours")), QStringLiteral("45.0"));
    EXPECT_EQ(shown(QStringLiteral("overtime-multiplier")), QStringLiteral("1.5x"));
    EXPECT_EQ(shown(QStringLiteral("holiday-method")), QStringLiteral("Fixed days"));
    EXPECT_EQ(shown(QStringLiteral("training")), QStringLiteral("£0.00"));
}

TEST_F(CompanyDefaultsTabTest, SavingStoresANewVersionEffectiveNowAndKeepsTheStatutoryRates) {
    const qint64 id = addCompany(QStringLiteral("Acme"), firstVersion());
    const int auditBefore = count(QStringLiteral("audit_log"));
    CompanyDefaultsTab* tab = showTab();
    click(QStringLiteral("defaults-edit"));
    type(QStringLiteral("field-weekly-hours"), QStringLiteral("37.5"));
    type(QStringLiteral("field-overtime-multiplier"), QStringLiteral("2"));
    type(QStringLiteral("field-tools"), QStringLiteral("1250.5"));
    auto* method = find<VxDropdown>(QStringLiteral("field-holiday-method"));
    method->setCurrentIndex(method->findData(QStringLiteral("percentage")));
    // A save counts as effective now when its date falls between this reading, with one
    // millisecond of margin, and the reading taken after the save.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    click(QStringLiteral("defaults-save"));

    // The save adds a second row instead of updating the first, so the last row is the new
    // version.
    ASSERT_EQ(count(QStringLiteral("company_defaults")), 2);
    const QVariantMap row = lastRow(QStringLiteral("company_defaults"));
    const std::optional<QDateTime> effective =
        parseIsoDateTime(row.value(QStringLiteral("effective_date")).toString());
    ASSERT_TRUE(effective);
    EXPECT_GE(*effective, before);
    EXPECT_LE(*effective, QDateTime::currentDateTime());
    EXPECT_EQ(stored("default_weekly_hours"), 37.5);
    EXPECT_EQ(stored("default_tools"), 1250.5);
    EXPECT_EQ(row.value(QStringLiteral("default_holiday_calc_method")).toString(),
              QStringLiteral("percentage"));
    // Neither the NI rate nor the pension basis was typed, so these checks show they were copied
    // from the previous version.
    EXPECT_EQ(stored("employer_ni_rate"), 13.8);
    EXPECT_EQ(row.value(QStringLiteral("default_pension_basis")).toString(), QStringLiteral("total"));
    EXPECT_EQ(row.value(QStringLiteral("company_id")).toLongLong(), id);
    // Exactly one audit row is written for the save.
    EXPECT_EQ(count(QStringLiteral("audit_log")), auditBefore + 1);

    // After the save the tab leaves edit mode and its labels show the new values: 2 as "2.0x" and
    // 1250.5 with a thousands separator as "£1,250.50".
    EXPECT_FALSE(tab->isEditing());
    EXPECT_EQ(noticeText(), QStringLiteral("Defaults saved"));
    EXPECT_EQ(shown(QStringLiteral("weekly-hours")), QStringLiteral("37.5"));
    EXPECT_EQ(shown(QStringLiteral("overtime-multiplier")), QStringLiteral("2.0x"));
    EXPECT_EQ(shown(QStringLiteral("holiday-method")), QStringLiteral("12.07% of earnings"));
    EXPECT_EQ(shown(QStringLiteral("tools")), QStringLiteral("£1,250.50"));
}

// Six-figure amounts load in plain digits: in exponent form ("1e+05") the first keystroke cut them to "1".
TEST_F(CompanyDefaultsTabTest, SixFigureAmountsKeepTheirValueWhenTypedInto) {
    CompanyDefaults defaults = firstVersion();
    // The id returned by addCompany ties the second version below to the same company.
    defaults.companyId = addCompany(QStringLiteral("Acme"), defaults);
    // A new company starts without overheads; a later version sets them.
    defaults.defaultTraining = 100000;
    defaults.defaultRecruitment = 200000;
    // This version is dated a day ahead, and the edit field is still expected to load its training
    // value.
    defaults.effectiveDate = QDateTime::currentDateTime().addDays(1);
    state.updateCompanyDefaults(defaults);
    showTab();
    click(QStringLiteral("defaults-edit"));
    auto* training = find<VxTextField>(QStringLiteral("field-training"));
    EXPECT_EQ(training->text(), QStringLiteral("100000"));
    // The typed keys are added to the loaded text, so "100000" becomes "100000.5" and "200000"
    // becomes "2000000". These results hold only when the fields were filled in plain digits.
    QTest::keyClicks(training->lineEdit(), QStringLiteral(".5"));
    QTest::keyClicks(find<VxTextField>(QStringLiteral("field-recruitment"))->lineEdit(), QStringLiteral("0"));
    click(QStringLiteral("defaults-save"));

    EXPECT_EQ(stored("default_training"), 100000.5);
    EXPECT_EQ(stored("default_recruitment"), 2000000);
}

TEST_F(CompanyDefaultsTabTest, EmptiedFieldsSaveTheDefaults) {
    addCompany(QStringLiteral("Acme"), firstVersion());
    showTab();
    click(QStringLiteral("defaults-edit"));
    // A first save creates a version with a nonzero training amount, so the emptied field later
    // must save 0 and not keep 99.
    type(QStringLiteral("field-training"), QStringLiteral("99"));
    click(QStringLiteral("defaults-save"));
    click(QStringLiteral("defaults-edit"));
    // Every numeric field of the form is cleared; the holiday method dropdown keeps its selection.
    for (const char* field : {"weekly-hours", "working-days", "overtime-multiplier", "holiday-entitlement",
                              "uniform-ppe", "training", "tools", "recruitment", "travel"})
        type(QStringLiteral("field-") + QString::fromLatin1(field), QString());
    click(QStringLiteral("defaults-save"));

    // There are three versions: the company's first, the one with training 99, and this one.
    EXPECT_EQ(count(QStringLiteral("company_defaults")), 3);
    // Emptied fields save fixed values (40 hours, 5 days, a 1.5 multiplier, 28 days, zero
    // overheads) and not the previous version's values; weekly hours had been 45.
    EXPECT_EQ(stored("default_weekly_hours"), 40);
    EXPECT_EQ(stored("default_working_days_per_week"), 5);
    EXPECT_EQ(stored("default_overtime_multiplier"), 1.5);
    EXPECT_EQ(stored("default_holiday_entitlement"), 28);
    for (const char* column : {"default_uniform_ppe", "default_training", "default_tools",
                               "default_recruitment", "default_travel"})
        EXPECT_EQ(stored(column), 0) << column;
    EXPECT_EQ(stored("employer_ni_rate"), 13.8);
}

TEST_F(CompanyDefaultsTabTest, ANonNumberIsRefusedWithAMessageAndNothingIsSaved) {
    addCompany(QStringLiteral("Acme"));
    CompanyDefaultsTab* tab = showTab();
    click(QStringLiteral("defaults-edit"));
    // "five" does not parse and is refused, while "-4" parses and must pass, so only the first one
    // blocks the save.
    type(QStringLiteral("field-working-days"), QStringLiteral("five"));
    type(QStringLiteral("field-weekly-hours"), QStringLiteral("-4"));
    click(QStringLiteral("defaults-save"));
    // A refused save keeps the form in edit mode and writes no row, so only the version addCompany
    // created remains.
    EXPECT_TRUE(tab->isEditing());
    EXPECT_EQ(count(QStringLiteral("company_defaults")), 1);
    EXPECT_EQ(find<VxTextField>(QStringLiteral("field-working-days"))->errorText(),
              QStringLiteral("Enter a number"));
    EXPECT_EQ(find<VxTextField>(QStringLiteral("field-weekly-hours"))->errorText(), QString())
        << "negatives are accepted";
}

TEST_F(CompanyDefaultsTabTest, CancelDiscardsTheTypedValues) {
    addCompany(QStringLiteral("Acme"), firstVersion());
    CompanyDefaultsTab* tab = showTab();
    click(QStringLiteral("defaults-edit"));
    type(QStringLiteral("field-weekly-hours"), QStringLiteral("10"));
    click(QStringLiteral("defaults-cancel"));
    EXPECT_FALSE(tab->isEditing());
    // The label still shows the stored 45 hours, and no version is added.
    EXPECT_EQ(shown(QStringLiteral("weekly-hours")), QStringLiteral("45.0"));
    EXPECT_EQ(count(QStringLiteral("company_defaults")), 1);
}

TEST_F(CompanyDefaultsTabTest, WithoutAnActiveCompanyOnlyTheEmptyStateShows) {
    showTab();
    EXPECT_EQ(find<QLabel>(QStringLiteral("empty-message"))->text(), QStringLiteral("No company selected"));
    // With no active company the edit button is not created at all, so a search of the whole
    // window returns null.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("defaults-edit")), nullptr);
}

} // namespace
} // namespace vexlow::test

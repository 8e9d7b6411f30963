/*
 * Drives the company-defaults tab through its productive-time inputs and checks what is shown and
 * stored. Each test adds a company through the fixture, pushes the tab, clicks Edit, types into
 * the named fields and clicks Save. The stored result is read in two ways: as row counts of the
 * productive_time_settings, company_defaults and audit_log tables, and as the version
 * productive_time_store reports in force. Adding a company writes no productive-time row, so the
 * first successful save brings the count from zero to one.
 */
#include "core/productive_time/productive_time_store.h"
#include "features/settings/company_defaults_tab.h"
#include "settings_fixture.h"
#include "shared/controls/vx_text_field.h"

#include <QLabel>

namespace vexlow::test {
namespace {

class ProductiveTimeGroupTest : public SettingsFixture {
protected:
    // Builds the tab from the fixture's state and platform. The pointer is returned so tests can
    // ask whether it is still editing.
    CompanyDefaultsTab* showTab() { return push(new CompanyDefaultsTab(context())); }
    // Reads the label named "value-<key>". When it is missing, find() has already failed the test,
    // and an empty string lets the test carry on.
    QString shown(const QString& key) {
        auto* label = find<QLabel>(QStringLiteral("value-") + key);
        return label ? label->text() : QString();
    }
    // Each save that changes productive time adds one row here. A refused save adds none.
    int productiveVersions() { return count(QStringLiteral("productive_time_settings")); }
};

TEST_F(ProductiveTimeGroupTest, ShowsTheDefaultsWithTheCompanyAverageForSickDays) {
    addCompany(QStringLiteral("Acme"));
    showTab();
    EXPECT_EQ(shown(QStringLiteral("bank-holidays")), QStringLiteral("0.0"));
    // With no sick-days figure stored, the shown value is marked as the company average.
    EXPECT_EQ(shown(QStringLiteral("sick-days")), QStringLiteral("0.0 (company average)"));
    EXPECT_EQ(shown(QStringLiteral("training-days")), QStringLiteral("0.0"));
    EXPECT_EQ(shown(QStringLiteral("non-productive")), QStringLiteral("0.0%"));
    // Target margin is the only default here that is not zero.
    EXPECT_EQ(shown(QStringLiteral("target-margin")), QStringLiteral("20.0%"));
    EXPECT_EQ(shown(QStringLiteral("overhead-recovery")), QStringLiteral("0.0%"));
}

TEST_F(ProductiveTimeGroupTest, SavingStoresOneNewVersionWithItsAuditRowBesideTheDefaults) {
    const qint64 id = addCompany(QStringLiteral("Acme"));
    const int auditBefore = count(QStringLiteral("audit_log"));
    showTab();
    click(QStringLiteral("defaults-edit"));
    type(QStringLiteral("field-bank-holidays"), QStringLiteral("8"));
    type(QStringLiteral("field-sick-days"), QStringLiteral("4.5"));
    type(QStringLiteral("field-non-productive"), QStringLiteral("12.5"));
    type(QStringLiteral("field-target-margin"), QStringLiteral("25"));
    click(QStringLiteral("defaults-save"));

    EXPECT_EQ(productiveVersions(), 1);
    // Reads back the version in force for this company, not merely the last row.
    const ProductiveTimeSettings stored = productive_time_store::inForce(db(), id);
    EXPECT_EQ(stored.bankHolidayDays, 8);
    EXPECT_EQ(stored.expectedSickDays, 4.5);
    EXPECT_EQ(stored.nonProductivePct, 12.5);
    EXPECT_EQ(stored.targetMarginPct, 25);
    // addCompany wrote the first defaults version, and this save wrote the second.
    EXPECT_EQ(count(QStringLiteral("company_defaults")), 2);
    EXPECT_EQ(count(QStringLiteral("audit_log")), auditBefore + 2); // one for each table
    EXPECT_EQ(shown(QStringLiteral("sick-days")), QStringLiteral("4.5"));
    EXPECT_EQ(shown(QStringLiteral("target-margin")), QStringLiteral("25.0%"));

    // Saved again unchanged: the defaults get their version as before, productive time none.
    click(QStringLiteral("defaults-edit"));
    type(QStringLiteral("field-sick-days"), QString()); // back to the company's own average
    click(QStringLiteral("defaults-save"));
    // Clearing the field is a change, so a second productive-time version is stored.
    EXPECT_EQ(productiveVersions(), 2);
    // The cleared field leaves the new version with no sick-days figure.
    EXPECT_FALSE(productive_time_store::inForce(db(), id).expectedSickDays);
    click(QStringLiteral("defaults-edit"));
    click(QStringLiteral("defaults-save"));
    EXPECT_EQ(productiveVersions(), 2);
}

// The weekly hours are typed in the same edit to show that the refusal stops the defaults write
// too.
TEST_F(ProductiveTimeGroupTest, AMarginOfAHundredPercentIsRefusedAndNothingIsSaved) {
    addCompany(QStringLiteral("Acme"));
    CompanyDefaultsTab* tab = showTab();
    click(QStringLiteral("defaults-edit"));
    type(QStringLiteral("field-target-margin"), QStringLiteral("100"));
    type(QStringLiteral("field-weekly-hours"), QStringLiteral("37.5"));
    click(QStringLiteral("defaults-save"));
    // A refused save keeps the tab in edit mode with the typed values.
    EXPECT_TRUE(tab->isEditing());
    EXPECT_TRUE(noticeText().startsWith(QStringLiteral("Error saving: The target margin must be")));
    EXPECT_EQ(productiveVersions(), 0);
    // Still only the version written by addCompany.
    EXPECT_EQ(count(QStringLiteral("company_defaults")), 1);

    // Text that is no number is caught per field, with its own error text.
    type(QStringLiteral("field-training-days"), QStringLiteral("lots"));
    click(QStringLiteral("defaults-save"));
    EXPECT_EQ(find<VxTextField>(QStringLiteral("field-training-days"))->errorText(),
              QStringLiteral("Enter a number"));
}

} // namespace
} // namespace vexlow::test

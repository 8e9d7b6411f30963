/*
 * Checks the report-settings tab, which is built from the application state alone rather than a
 * full context. Without an active company it shows only an empty message. With one, it shows
 * branding labels that follow the company's trading name, logo path and footer. After
 * updateCompany the labels show the new values once deferred deletions have run.
 */
#include "features/settings/report_settings_tab.h"
#include "settings_fixture.h"

#include <QCoreApplication>
#include <QLabel>

namespace vexlow::test {
namespace {

class ReportSettingsTabTest : public SettingsFixture {
protected:
    // Empty when the label is missing; find() has already recorded the failure.
    QString shown(const QString& key) {
        auto* label = find<QLabel>(QStringLiteral("value-") + key);
        return label ? label->text() : QString();
    }
};

TEST_F(ReportSettingsTabTest, WithoutACompanySaysSo) {
    // No company has been added, so the state has no active one.
    push(new ReportSettingsTab(state));
    EXPECT_EQ(find<QLabel>(QStringLiteral("empty-message"))->text(), QStringLiteral("No company selected"));
}

TEST_F(ReportSettingsTabTest, ShowsTheBrandingOfTheActiveCompanyAndFollowsItsChanges) {
    Company company;
    company.name = QStringLiteral("Acme Holdings Ltd");
    company.tradingName = QStringLiteral("Acme Roofing");
    // With no footer of its own, the company is shown the standard confidentiality line checked
    // below.
    company.reportFooter = std::nullopt;
    state.addCompany(company, {});
    push(new ReportSettingsTab(state));

    // The trading name wins over the registered name when both are set.
    EXPECT_EQ(shown(QStringLiteral("report-company-name")), QStringLiteral("Acme Roofing"));
    // No logo path is set, so the label points to where a logo can be uploaded.
    EXPECT_EQ(shown(QStringLiteral("report-logo")), QStringLiteral("Upload via Companies tab → Edit"));
    EXPECT_EQ(shown(QStringLiteral("report-footer")),
              QStringLiteral("This document contains confidential commercial information."));
    EXPECT_EQ(shown(QStringLiteral("paper-size")), QStringLiteral("A4"));
    EXPECT_EQ(shown(QStringLiteral("orientation")), QStringLiteral("Portrait"));

    // Edits a copy of the active company, then hands it back through updateCompany.
    Company edited = *state.activeCompany();
    // An empty trading name makes the tab fall back to the registered name.
    edited.tradingName = QString();
    edited.logoPath = QStringLiteral("/tmp/logo.png");
    edited.reportFooter = QStringLiteral("Private and confidential.");
    state.updateCompany(edited);
    // Runs pending deferred deletions, so labels of the view the update replaced are gone before
    // shown() searches the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shown(QStringLiteral("report-company-name")), QStringLiteral("Acme Holdings Ltd"));
    EXPECT_EQ(shown(QStringLiteral("report-logo")), QStringLiteral("Logo set — edit via Companies tab"));
    EXPECT_EQ(shown(QStringLiteral("report-footer")), QStringLiteral("Private and confidential."));
}

} // namespace
} // namespace vexlow::test

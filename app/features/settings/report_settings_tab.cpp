/*
 * Shows the active company's report settings as read-only text and rebuilds them whenever AppState
 * emits changed. Each refresh replaces the page widget. With a company, the page holds three
 * groups: branding, fixed paper defaults and the footer; with none, an empty state.
 */
#include "features/settings/report_settings_tab.h"

#include "core/models/company.h"
#include "core/state/app_state.h"
#include "features/settings/settings_column.h"
#include "features/settings/settings_form.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/field_group.h"
#include "shared/theme/app_icons.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

const QString kStandardFooter = QStringLiteral("This document contains confidential commercial information.");

// An unset value and a value of only whitespace both count as blank.
bool isBlank(const std::optional<QString>& text) {
    return !text || text->trimmed().isEmpty();
}

QWidget* logoRow(const Company& company) {
    const bool hasLogo = !isBlank(company.logoPath);
    // Only whether a logo path is set is checked, not whether the file exists.
    QLabel* logo = hasLogo ? valueLabel(QStringLiteral("report-logo"),
                                        QStringLiteral("Logo set — edit via Companies tab"))
                           : greyNote(QStringLiteral("Upload via Companies tab → Edit"), false);
    // Both branches get the same object name, overriding the one valueLabel set, so the logo value
    // can be found the same way whether or not a logo is set.
    logo->setObjectName(QStringLiteral("value-report-logo"));
    return settingsRow(QStringLiteral("Logo"), logo);
}

QWidget* footerRow(const Company& company) {
    QLabel* footer = valueLabel(QStringLiteral("report-footer"),
                                isBlank(company.reportFooter) ? kStandardFooter : *company.reportFooter);
    footer->setWordWrap(true);
    return settingsRow(QStringLiteral("Confidentiality footer"), footer);
}

} // namespace

ReportSettingsTab::ReportSettingsTab(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    connect(&m_state, &AppState::changed, this, &ReportSettingsTab::refresh);
    refresh();
}

void ReportSettingsTab::refresh() {
    if (m_view) {
        // Hiding at once keeps the old page from showing beside the new one until the event loop
        // deletes it.
        m_view->hide();
        m_view->deleteLater();
    }
    const std::optional<Company>& company = m_state.activeCompany();
    m_view =
        company ? buildPage(*company) : new EmptyState(QStringLiteral("No company selected"), icons::info());
    m_layout->addWidget(m_view);
}

QWidget* ReportSettingsTab::buildPage(const Company& company) {
    return scrollingGroupColumn({
        new FieldGroup(QStringLiteral("Report Branding"),
                       {settingsRow(QStringLiteral("Company name on reports"),
                                    valueLabel(QStringLiteral("report-company-name"), company.displayName())),
                        logoRow(company)}),
        new FieldGroup(QStringLiteral("Defaults"),
                       {settingsRow(QStringLiteral("Paper size"),
                                    valueLabel(QStringLiteral("paper-size"), QStringLiteral("A4"))),
                        settingsRow(QStringLiteral("Orientation"),
                                    valueLabel(QStringLiteral("orientation"), QStringLiteral("Portrait")))}),
        new FieldGroup(QStringLiteral("Footer"), {footerRow(company)}),
    });
}

} // namespace vexlow

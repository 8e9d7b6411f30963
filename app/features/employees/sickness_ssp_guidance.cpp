/*
 * Builds the sick pay guidance panel: a wrapped label holding rulesText and a text button that
 * asks the platform services to open the guidance page in the external browser, both placed in one
 * FieldGroup. The label starts with the default company weekly rate, and showWeeklyRate rewrites
 * the whole text once a company's rate is known.
 */
#include "features/employees/sickness_ssp_guidance.h"

#include "core/models/company_defaults.h"
#include "core/utils/number_format.h"
#include "platform/platform_services.h"
#include "shared/controls/field_group.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/plain_text.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vexlow {
namespace {

QLabel* rulesLabel() {
    // A default-constructed CompanyDefaults supplies the starting rate until showWeeklyRate
    // replaces it.
    auto* text = plainLabel(SspGuidance::rulesText(CompanyDefaults{}.sspWeeklyRate));
    text->setObjectName(QStringLiteral("ssp-guidance-text"));
    text->setWordWrap(true);
    AppTheme::setTextStyle(text, AppTheme::TextStyle::BodySmall);
    return text;
}

} // namespace

QString SspGuidance::rulesText(double weeklyRate) {
    // Only the weekly rate varies; it is formatted with formatMoney and the rest of the text is
    // fixed.
    return QStringLiteral("From 6 April 2026: the lower of ") + formatMoney(weeklyRate) +
           QStringLiteral(
               "/week or 80% of average weekly earnings. Payable from the first full qualifying working day; "
               "no minimum earnings threshold. Average earnings normally use the relevant 8-week pay period. "
               "Maximum 28 weeks across linked absences (8 weeks or less apart); linked periods over 3 years "
               "can end entitlement. Fit notes can be required after more than 7 consecutive calendar days. "
               "Check eligibility, linked periods and any remaining entitlement with payroll. For changing "
               "work patterns, older dates or transitional cases, record the payroll-confirmed amount.");
}

void SspGuidance::showWeeklyRate(double weeklyRate) {
    m_rules->setText(rulesText(weeklyRate));
}

SspGuidance::SspGuidance(PlatformServices& platform, QWidget* parent)
    : QWidget(parent), m_rules(rulesLabel()) {
    auto* link = new QPushButton(QStringLiteral("GOV.UK SSP guidance"));
    link->setObjectName(QStringLiteral("ssp-guidance-link"));
    AppTheme::setButtonKind(link, AppTheme::ButtonKind::Text);
    connect(link, &QPushButton::clicked, this, [this, &platform] {
        const PlatformResult result = platform.openUrl(QUrl(kGuidanceUrl));
        // A failure to open the link is reported on the notice bar found for this widget instead
        // of being dropped.
        if (!result.ok)
            NoticeBar::of(this)->show(result.message, NoticeBar::kStandardMs);
    });

    auto* linkRow = new QWidget;
    auto* row = new QHBoxLayout(linkRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(link);
    // The stretch keeps the link button at its natural width on the left of the row.
    row->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new FieldGroup(QStringLiteral("UK SSP rules — 2026/27"), {m_rules, linkRow}));
}

} // namespace vexlow

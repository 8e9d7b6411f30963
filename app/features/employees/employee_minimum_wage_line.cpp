/*
 * Builds the minimum wage line of an employee's cost summary: a tinted icon beside a wrapping
 * summary text, inside a raised panel. The colour is red when the pay is below the minimum today,
 * amber when it is below only at the next change, and green otherwise.
 */
#include "features/employees/employee_minimum_wage_line.h"

#include "core/minimum_wage/minimum_wage_texts.h"
#include "shared/controls/panels.h"
#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vexlow::employee_detail {
namespace {

constexpr int kIconSize = 16;

QRgb colourOf(const EmployeeMinimumWageCheck& check) {
    // Today's shortfall is checked first, so an employee below on both checks shows red, not
    // amber.
    if (check.today.isBelow())
        return AppTheme::kError;
    return check.atNextChange.isBelow() ? AppTheme::kAmber : AppTheme::kGreen;
}

} // namespace

QWidget* minimumWageLine(const EmployeeMinimumWageCheck& check) {
    const bool warns = check.today.isBelow() || check.atNextChange.isBelow();
    const QRgb colour = colourOf(check);
    auto* icon = new QLabel;
    icon->setPixmap(icons::tinted(warns ? icons::warningOutline() : icons::checkCircleOutline(), kIconSize,
                                  QColor(colour)));
    QLabel* text = plainLabel(QStringLiteral("Minimum wage: ") + minimum_wage_texts::summary(check));
    text->setObjectName(QStringLiteral("minimum-wage-text"));
    text->setWordWrap(true);
    // Only a warning tints the text; when both checks pass, the icon alone is green and the text
    // keeps the theme colour.
    if (warns)
        text->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(colour)));
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    auto* panel = new RaisedPanel;
    panel->setObjectName(QStringLiteral("minimum-wage-line"));
    panel->contentLayout()->addLayout(row);
    return panel;
}

} // namespace vexlow::employee_detail

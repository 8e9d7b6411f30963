/*
 * Shows one saved calculation in a modal dialog titled with its label. The dialog holds the
 * description if there is one, a grid of the terms, a divider, and a grid of the weekly, monthly
 * and annual totals in bold. The primary button accepts the dialog, and the function returns true
 * only for that choice, which the saved tab turns into a load request.
 */
#include "features/calculator/saved_calculation_summary_dialog.h"

#include "core/models/quick_calculation.h"
#include "core/reporting/calculator_form.h"
#include "core/utils/number_format.h"
#include "features/calculator/saved_calculation_model.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/dialog_frame.h"
#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kDialogWidth = 480;

// Places a label and a right-aligned value at grid->rowCount(), so each call lands below the
// previous one and lines appear in call order.
void addLine(QGridLayout* grid, const QString& label, const QString& value, bool bold = false) {
    const int row = grid->rowCount();
    auto* name = plainLabel(label);
    auto* text = plainLabel(value);
    text->setObjectName(QStringLiteral("summary-value"));
    if (bold) {
        name->setFont(AppTheme::uiFont(12, true));
        text->setFont(AppTheme::uiFont(12, true));
    }
    grid->addWidget(name, row, 0);
    grid->addWidget(text, row, 1, Qt::AlignRight);
}

} // namespace

bool showSavedCalculationSummary(const QuickCalculation& calculation, QWidget* parent) {
    DialogFrame dialog(calculation.label, DialogFrame::Look::Banded, parent);
    dialog.setObjectName(QStringLiteral("saved-calculation-summary"));
    dialog.setFixedWidth(kDialogWidth);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(16, 12, 16, 12);
    content->setSpacing(8);
    // An empty description adds no widget, so the terms grid comes first.
    if (!calculation.description.isEmpty()) {
        auto* description = plainLabel(calculation.description);
        description->setObjectName(QStringLiteral("summary-description"));
        description->setWordWrap(true);
        content->addWidget(description);
    }
    auto* terms = new QGridLayout;
    // The saved time uses the model's formatting, so it matches the list and is empty when the row
    // has no date.
    addLine(terms, QStringLiteral("Saved"), SavedCalculationModel::savedAtText(calculation));
    addLine(terms, QStringLiteral("Pay"),
            QStringLiteral("£") + groupedNumber(calculation.payRate) + QStringLiteral(" / ") +
                calculation.payType);
    addLine(terms, QStringLiteral("Hours/week"), plainDecimal(calculation.hoursPerWeek));
    // holidayText and pensionText combine the plain decimal with the method or basis into one line
    // of text.
    addLine(terms, QStringLiteral("Holiday"),
            holidayText(plainDecimal(calculation.holidayEntitlement), calculation.holidayCalcMethod));
    addLine(terms, QStringLiteral("Pension"),
            pensionText(plainDecimal(calculation.employerPensionPct), calculation.pensionBasis));
    content->addLayout(terms);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    content->addWidget(divider);
    auto* totals = new QGridLayout;
    // Totals here use formatMoney, while the list rows show a pound sign and groupedNumber.
    addLine(totals, QStringLiteral("Weekly true cost"), formatMoney(calculation.totalCostWeekly), true);
    addLine(totals, QStringLiteral("Monthly true cost"), formatMoney(calculation.totalCostMonthly), true);
    addLine(totals, QStringLiteral("Annual true cost"), formatMoney(calculation.totalCostAnnual), true);
    content->addLayout(totals);
    dialog.body()->setContentsMargins(0, 0, 0, 0);
    dialog.body()->addLayout(content);

    dialog.addButtons(QStringLiteral("Load into Calculator"));
    // The cancel button is relabelled Close, since leaving that way loads nothing.
    dialog.cancelButton()->setText(QStringLiteral("Close"));
    dialog.cancelButton()->setObjectName(QStringLiteral("summary-close"));
    dialog.primaryButton()->setIcon(QIcon(icons::tinted(icons::upload(), 14, QColor(AppTheme::kWhite))));
    dialog.primaryButton()->setObjectName(QStringLiteral("summary-load"));
    // Only the primary button accepts; the return tests for Accepted, so every other outcome gives
    // false.
    QObject::connect(&dialog, &DialogFrame::primaryRequested, &dialog, &QDialog::accept);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vexlow

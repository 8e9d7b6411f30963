/*
 * Lays out a cost as a stack of label and amount rows inside a sunken panel: costRow builds each
 * row, the constructor marks them even and odd by position and appends one total row named for
 * lookup.
 */
#include "shared/controls/cost_breakdown_table.h"

#include "core/utils/number_format.h"
#include "shared/controls/panels.h"
#include "shared/controls/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

QWidget* costRow(const QString& label, double amount, const QString& rowKind, const QString& amountName) {
    auto* row = new QWidget;
    row->setAttribute(Qt::WA_StyledBackground);
    // Tags the row with its kind as a dynamic property that style sheet selectors can match;
    // WA_StyledBackground lets a plain QWidget paint that background.
    row->setProperty("costRow", rowKind);
    auto* labelText = plainLabel(label);
    auto* amountText = plainLabel(formatMoney(amount));
    amountText->setObjectName(amountName);
    amountText->setFixedWidth(CostBreakdownTable::kAmountWidth);
    amountText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(labelText, 1);
    layout->addWidget(amountText);
    return row;
}

} // namespace

CostBreakdownTable::CostBreakdownTable(const QList<CostLine>& lines, double total, QWidget* parent)
    : QWidget(parent) {
    auto* panel = new SunkenPanel(nullptr, 0);
    auto* rows = panel->contentLayout();
    rows->setSpacing(0);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Alternation follows position: the first line (index 0) is "even", the second "odd", and
        // so on; the total row is "total" whatever the count.
        const QString kind = index % 2 == 0 ? QStringLiteral("even") : QStringLiteral("odd");
        rows->addWidget(
            costRow(lines[index].label, lines[index].amount, kind, QStringLiteral("cost-amount")));
    }
    QWidget* totalRow = costRow(QStringLiteral("TOTAL TRUE COST"), total, QStringLiteral("total"),
                                QStringLiteral("cost-total-amount"));
    totalRow->setObjectName(QStringLiteral("cost-total-row"));
    rows->addWidget(totalRow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    // A fixed vertical policy keeps the table at its content height instead of stretching.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

} // namespace vexlow

#include "features/reports/cost_breakdown_pie.h"

#include "core/utils/number_format.h"
#include "shared/charts/chart_style.h"
#include "shared/charts/cost_pie.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace vexlow {
namespace {

QString shareText(double share) {
    return QString::number(share, 'f', 1) + QLatin1Char('%');
}

QLabel* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
    auto* label = new QLabel(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// One line per slice, a divider and the total.
QWidget* sideTable(const VizEmpEntry& shown, const QList<CostSlice>& slices) {
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("cost-pie-table"));
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    int row = 0;
    for (const CostSlice& slice : slices) {
        auto* square = new QLabel;
        square->setFixedSize(12, 12);
        square->setStyleSheet(QStringLiteral("background: %1;").arg(componentColour(slice.component).name()));
        grid->addWidget(square, row, 0);
        grid->addWidget(cell(slice.label), row, 1);
        grid->addWidget(cell(QStringLiteral("£") + groupedNumber(slice.amount, 0), Qt::AlignRight), row, 2);
        grid->addWidget(cell(QLatin1Char('(') + shareText(slice.share) + QLatin1Char(')'), Qt::AlignRight),
                        row, 3);
        ++row;
    }
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    grid->addWidget(divider, row++, 0, 1, 4);
    grid->addWidget(cell(QStringLiteral("TOTAL"), Qt::AlignLeft, true), row, 1);
    grid->addWidget(cell(QStringLiteral("£") + groupedNumber(shown.total(), 0), Qt::AlignRight, true), row,
                    2);
    grid->setRowStretch(row + 1, 1);
    return table;
}

} // namespace

QWidget* costBreakdownPie(const VizEmpEntry& shown) {
    const QList<CostSlice> slices = chart_cost_entries::breakdownSlices(shown);
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    row->addWidget(costPie(slices), 0, Qt::AlignTop);
    row->addWidget(sideTable(shown, slices), 0, Qt::AlignTop);
    row->addStretch(1);
    return panel;
}

} // namespace vexlow

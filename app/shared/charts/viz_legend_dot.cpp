/*
 * Builds legend entries, each a coloured square beside a plain-text label, and lays them out in a
 * grid of four per row.
 */
#include "shared/charts/viz_legend_dot.h"

#include "shared/charts/chart_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace vexlow {
namespace {

constexpr int kDotSize = 10;
constexpr int kColumns = 4;

} // namespace

VizLegendDot::VizLegendDot(const QColor& colour, const QString& label, QWidget* parent) : QWidget(parent) {
    // The square is an empty label painted by its style sheet.
    auto* dot = new QLabel;
    dot->setFixedSize(kDotSize, kDotSize);
    dot->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(colour.name()));
    auto* text = new QLabel(label);
    // Plain text, so a name shows as typed.
    text->setTextFormat(Qt::PlainText);
    text->setFont(chartFont());
    text->setStyleSheet(QStringLiteral("color: #555555;"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(text->fontMetrics().height() * 4 / 9); // a 4-point gap at the label's 9 points
    row->addWidget(dot);
    row->addWidget(text);
}

QWidget* chartLegend(const LegendItems& items) {
    auto* legend = new QWidget;
    legend->setObjectName(QStringLiteral("chart-legend"));
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    for (int i = 0; i < items.size(); ++i)
        grid->addWidget(new VizLegendDot(items[i].first, items[i].second), i / kColumns, i % kColumns);
    // The empty fifth column takes the spare width, which keeps the entries packed to the left.
    grid->setColumnStretch(kColumns, 1);
    return legend;
}

} // namespace vexlow

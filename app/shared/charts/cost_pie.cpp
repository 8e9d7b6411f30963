/*
 * Draws the cost breakdown as a fixed-size pie: each slice takes its amount and component colour,
 * and shows its share as a label when the share is wide enough. The chart gets the common look,
 * then its margins are zeroed so the pie fills the view.
 */
#include "shared/charts/cost_pie.h"

#include "shared/charts/chart_labels.h"
#include "shared/charts/chart_style.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QPieSeries>
#include <QPieSlice>

namespace vexlow {
namespace {

constexpr int kPieSize = 260;
constexpr int kRadius = 105;
constexpr int kSliceGap = 2;
constexpr double kLeastLabelledShare = 5; // percent

} // namespace

QWidget* costPie(const QList<CostSlice>& slices) {
    auto* series = new QPieSeries;
    series->setHoleSize(0);
    // The size is relative to the chart: 2 × 105 / 260 ≈ 0.81, so the pie is about 210 pixels
    // across in the 260-pixel view.
    series->setPieSize(2.0 * kRadius / kPieSize);
    for (const CostSlice& part : slices) {
        QPieSlice* slice = series->append(chart_labels::drawnLabel(part.label), part.amount);
        slice->setColor(componentColour(part.component));
        slice->setBorderColor(Qt::white);
        slice->setBorderWidth(kSliceGap);
        // This replaces the name given on append, so the slice reads as its share: 12.34 shows as
        // "12.3%".
        slice->setLabel(chart_labels::drawnLabel(QString::number(part.share, 'f', 1) + QLatin1Char('%')));
        // A share too thin to hold its label would print over its neighbours'; the table beside the pie
        // gives every share.
        slice->setLabelVisible(part.share >= kLeastLabelledShare);
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        slice->setLabelColor(Qt::white);
        slice->setLabelFont(chartFont(true));
    }
    auto* chart = new QChart;
    applyChartLook(chart);
    // Overrides the margins that applyChartLook sets.
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->addSeries(series);
    auto* view = new QChartView(chart);
    view->setObjectName(QStringLiteral("cost-pie"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setFixedSize(kPieSize, kPieSize);
    return view;
}

} // namespace vexlow

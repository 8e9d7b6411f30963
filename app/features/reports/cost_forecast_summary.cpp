/*
 * Shows the company's forecast totals as a three-column table, beside a waterfall chart of what
 * changes the yearly cost. showForecast() refills the table rows in a fixed order: today, each
 * cause, the on-date cost and the difference. It also replaces the chart with a new one built from
 * the yearly figures. resizeEvent() flips the box layout between side by side and stacked as the
 * width crosses kSideBySideWidth.
 */
#include "features/reports/cost_forecast_summary.h"

#include "core/forecast/forecast_texts.h"
#include "shared/charts/waterfall_chart.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/section_header.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace vexlow {
namespace {

constexpr int kTotalsWidth = 300;
constexpr int kChartHeight = 260;
constexpr int kBarWidth = 26;
constexpr int kSlotWidth = 56; // room for a one-word label under each bar
// Today, the causes, the date and the difference.
constexpr int kTotalsRows = static_cast<int>(kForecastCauses.size()) + 3;
// Below this width the chart goes under the totals.
constexpr int kSideBySideWidth = 820;

// A cause in a word under its bar, where a chart has little room; pointing at the bar names it in full.
QString barLabel(ForecastCause cause) {
    // ForecastCause::MinimumWage breaks out to the "Uplift" return below, as does any value not
    // listed.
    switch (cause) {
    case ForecastCause::ThisYearsSsp:
        return QStringLiteral("SSP");
    case ForecastCause::StatutoryRates:
        return QStringLiteral("Rates");
    case ForecastCause::Ages:
        return QStringLiteral("Ages");
    case ForecastCause::PayEntered:
        return QStringLiteral("Entered");
    case ForecastCause::PayRise:
        return QStringLiteral("Rise");
    case ForecastCause::MinimumWage:
        break;
    }
    return QStringLiteral("Uplift");
}

QStandardItem* cell(const QString& text, bool bold, Qt::Alignment alignment) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
    return item;
}

void addTotalsRow(QStandardItemModel* model, const QString& label, const QString& year, const QString& month,
                  bool bold) {
    model->appendRow({cell(label, bold, Qt::AlignLeft), cell(year, bold, Qt::AlignRight),
                      cell(month, bold, Qt::AlignRight)});
}

// Today is the first bar, each cause is a step in kForecastCauses order, and the on-date cost is
// the last bar, all in pounds. The formatter multiplies a pound amount by 100 and rounds it before
// money() formats it, so 12.5 becomes 1250.
Waterfall waterfallOf(const CostForecast& forecast) {
    const ForecastFigures& year = forecast.annualTotal;
    const QDate& on = forecast.scenario.on;
    Waterfall waterfall{{QStringLiteral("Today"), QStringLiteral("Today"), pounds(year.today)},
                        {},
                        {QStringLiteral("On date"), forecast_texts::onDate(on), pounds(year.onDate)},
                        [](double amount) { return forecast_texts::money(std::llround(amount * 100)); }};
    for (const ForecastCause cause : kForecastCauses)
        waterfall.steps.append({barLabel(cause), forecastCauseLabel(cause), pounds(year.cause(cause))});
    return waterfall;
}

} // namespace

CostForecastSummary::CostForecastSummary(QWidget* parent)
    : QWidget(parent), m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)),
      m_totals(new QStandardItemModel(0, 3, this)), m_chartBox(new QVBoxLayout) {
    setObjectName(QStringLiteral("cost-forecast-summary"));
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("cost-forecast-totals"));
    table->setModel(m_totals);
    setUpReadOnlyTable(table, true);
    table->setFixedWidth(kTotalsWidth);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height fits exactly kTotalsRows rows plus the header and frame, so the table never needs
    // its disabled vertical scroll bar. If kForecastCauses held six causes, that would be nine
    // rows.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          kTotalsRows * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth());
    new ColumnShares(table, {1.6, 1.1, 1});

    auto* totals = new QVBoxLayout;
    totals->addWidget(new SectionHeader(QStringLiteral("Totals")));
    totals->addWidget(table, 1);
    auto* chart = new QVBoxLayout;
    chart->addWidget(new SectionHeader(QStringLiteral("What changes the yearly cost")));
    // m_chartBox starts empty; showForecast() puts each new chart in it.
    chart->addLayout(m_chartBox);
    chart->addWidget(chartLegend(waterfallLegend()));

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);
    m_layout->addLayout(totals);
    m_layout->addLayout(chart, 1);
}

void CostForecastSummary::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // At 700 pixels wide the chart goes under the totals; at 820 or more the two sit side by side.
    m_layout->setDirection(width() < kSideBySideWidth ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void CostForecastSummary::showForecast(const CostForecast& forecast) {
    const ForecastFigures& year = forecast.annualTotal;
    const ForecastFigures& month = forecast.monthlyTotal;
    // clear() also drops the header labels, so they are set again on every call.
    m_totals->clear();
    m_totals->setHorizontalHeaderLabels({QString(), QStringLiteral("Per year"), QStringLiteral("Per month")});
    addTotalsRow(m_totals, QStringLiteral("Today"), forecast_texts::money(year.today),
                 forecast_texts::money(month.today), true);
    for (const ForecastCause cause : kForecastCauses)
        addTotalsRow(m_totals, forecastCauseLabel(cause), forecast_texts::change(year.cause(cause)),
                     forecast_texts::change(month.cause(cause)), false);
    addTotalsRow(m_totals, forecast_texts::onDate(forecast.scenario.on), forecast_texts::money(year.onDate),
                 forecast_texts::money(month.onDate), true);
    addTotalsRow(m_totals, QStringLiteral("Difference"), forecast_texts::change(year.difference()),
                 forecast_texts::change(month.difference()), true);

    // The previous chart is deleted, which also takes it out of m_chartBox, before the new one is
    // added. On the first call the pointer is null and the delete does nothing.
    delete m_chart;
    BarChartSetup setup = waterfallSetup(waterfallOf(forecast));
    setup.height = kChartHeight;
    setup.barWidth = kBarWidth;
    setup.minSlotWidth = kSlotWidth;
    m_chart = new BarChart(setup);
    m_chart->setObjectName(QStringLiteral("cost-forecast-chart"));
    m_chartBox->addWidget(m_chart);
}

} // namespace vexlow

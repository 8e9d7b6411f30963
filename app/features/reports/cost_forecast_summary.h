#pragma once

#include "core/forecast/cost_forecast.h"

#include <QWidget>

class QBoxLayout;
class QStandardItemModel;
class QVBoxLayout;

namespace vexlow {

class BarChart;

// The company's side of the forecast: the totals per year and per month (today, each cause, the date) and
// a waterfall of the causes of the yearly difference, side by side, or one above the other when narrow.
class CostForecastSummary final : public QWidget {
    Q_OBJECT

public:
    explicit CostForecastSummary(QWidget* parent = nullptr);

    void showForecast(const CostForecast& forecast);
    BarChart* chart() const { return m_chart; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* m_layout;
    QStandardItemModel* m_totals;
    QVBoxLayout* m_chartBox;
    BarChart* m_chart = nullptr;
};

} // namespace vexlow

#pragma once

#include "core/forecast/cost_forecast.h"

#include <QAbstractTableModel>
#include <optional>

namespace vexlow {

// The forecast's employees, one row each: today's cost, each cause, the cost on the date and the
// difference. The rise is edited in place: a number gives the employee their own rise, an empty text
// returns them to everyone's. The model keeps no scenario: it asks for the change and shows the forecast it
// is given next.
class CostForecastTableModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CostForecastTableModel)

public:
    enum Column { NameColumn, JobTitleColumn, RaiseColumn, TodayColumn, FirstCauseColumn };
    // The columns after the causes.
    static constexpr int kOnDateColumn = FirstCauseColumn + static_cast<int>(kForecastCauses.size());
    static constexpr int kDifferenceColumn = kOnDateColumn + 1;
    static constexpr int kColumnCount = kDifferenceColumn + 1;

    explicit CostForecastTableModel(QObject* parent = nullptr);

    void setForecast(const CostForecast& forecast);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The employee's own rise was typed (none: back to everyone's).
    void employeeRaiseChanged(qint64 employeeId, std::optional<double> raisePct);
    // What was typed is not a rise the forecast takes.
    void raiseRefused(const QString& problem);

private:
    QString displayText(const EmployeeForecast& employee, int column) const;
    bool hasOwnRaise(const EmployeeForecast& employee) const;

    QList<EmployeeForecast> m_employees;
    ForecastScenario m_scenario;
};

} // namespace vexlow

#pragma once

#include "core/reporting/dashboard_alerts.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace vexlow {

// "Alerts & Insights": one chip per alert, flowing and wrapping; a chip with a target hands it to
// `navigate` when clicked, a chip for an employee hands the employee's id to `openEmployee`.
class AlertsPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertsPanel)

public:
    AlertsPanel(const QList<Alert>& alerts, std::function<void(int index)> navigate,
                std::function<void(qint64 employeeId)> openEmployee, QWidget* parent = nullptr);
};

// The colour an alert of `kind` is drawn in.
QColor alertColour(Alert::Kind kind);

} // namespace vexlow

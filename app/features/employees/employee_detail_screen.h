#pragma once

#include "core/models/stored_codes.h"
#include "features/employees/employee_detail_actions.h"
#include "features/employees/employee_detail_queries.h"
#include "shared/app_context.h"

#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

namespace vexlow {

class TabbedDetailPage;

// Everything known about one employee, seen from the active company, as a full-window page: personal
// details, employment and pay history, cost, projects, notes, documents, sickness and the audit trail.
// It reloads after every change made on it; the selected tab and cost period survive reloads.
class EmployeeDetailScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeDetailScreen)

public:
    enum Tab { Personal, Employment, CostSummary, Projects, Notes, Documents, Sickness, AuditLog };
    static const QStringList& tabTitles();

    EmployeeDetailScreen(const AppContext& context, qint64 employeeId, QWidget* parent = nullptr);
    ~EmployeeDetailScreen() override;

    qint64 employeeId() const { return m_employeeId; }
    int selectedTab() const;
    void selectTab(int index);
    const QString& costPeriod() const { return m_costPeriod; }
    void setFilePicker(employee_detail::EmployeeDetailActions::FilePicker picker);

    // Reads everything again and redraws every tab but the sickness tab, which keeps itself current.
    void reload();

signals:
    // "Edit" was pressed: the opener shows the employee wizard and calls reload() when it closes.
    void editRequested(qint64 employeeId);

private:
    void showDetail();
    void chooseCostPeriod(const QString& period);
    employee_detail::DetailRequest request() const;

    AppContext m_context;
    qint64 m_employeeId;
    std::optional<employee_detail::EmployeeDetail> m_detail;
    QString m_costPeriod = codes::kPeriodMonthly;
    std::unique_ptr<employee_detail::EmployeeDetailActions> m_actions;
    TabbedDetailPage* m_page;
};

} // namespace vexlow

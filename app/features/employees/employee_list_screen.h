#pragma once

#include "core/models/stored_codes.h"
#include "shared/app_context.h"

#include <QString>
#include <QWidget>

namespace vexlow {

class EmployeeListFilter;
class EmployeeListModel;
class EmployeeListView;

// The "Employees" page: the active company's employees with pay rate, true cost for a chosen period
// and status; search, status filter and sort apply at once, a new period recomputes every cost.
// Adding, importing, opening and comparing employees are requests: whoever shows the page opens the wizard,
// the detail page or the comparison, and calls reload() when the wizard or the detail page closes.
class EmployeeListScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeListScreen)

public:
    explicit EmployeeListScreen(const AppContext& context, QWidget* parent = nullptr);

    // Reads the employees, their costs and their minimum wage check again; runs by itself once the page is
    // first shown.
    void reload();

signals:
    void addEmployeeRequested();
    void importRequested();
    void employeeOpened(qint64 employeeId);
    void compareRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildActionToolbar();
    QWidget* buildFilterToolbar();
    void choosePeriod(const QVariant& value);
    void loadMinimumWageFlags();
    void refreshBody();
    // The rows are dropped and the list says why in their place, with "Retry".
    void showLoadError(const QString& reason);

    AppContext m_context;
    EmployeeListModel* m_model;
    EmployeeListFilter* m_filter;
    EmployeeListView* m_view;
    QString m_period = codes::kPeriodMonthly;
    QString m_emptyMessage;
    bool m_loadScheduled = false;
    bool m_loadFailed = false;
};

} // namespace vexlow

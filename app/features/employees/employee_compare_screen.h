#pragma once

#include "shared/app_context.h"

#include <QWidget>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace vexlow {

class CompareListModel;

// "Employee Cost Comparison", opened from the employee list: up to five of the active company's employees
// side by side, a stacked bar each and a table of their cost components, on a simple annual model of the
// current record. Loads after it is first drawn.
class EmployeeCompareScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeCompareScreen)

public:
    static constexpr int kListWidth = 300;

    explicit EmployeeCompareScreen(const AppContext& context, QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }
    // The list's model once loaded, none before.
    CompareListModel* listModel() const { return m_model; }

private:
    void load();
    QWidget* buildPanels();
    void showComparison();

    AppContext m_context;
    bool m_loading = true;
    CompareListModel* m_model = nullptr;
    QStackedWidget* m_views;
    QLabel* m_limitNotice = nullptr;
    QVBoxLayout* m_comparison = nullptr;
};

} // namespace vexlow

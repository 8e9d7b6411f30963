#pragma once

#include "core/models/quick_calculation.h"
#include "shared/app_context.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListView;
class QStackedLayout;

namespace vexlow {

class EmptyState;
class SavedCalculationModel;

// The Saved Calculations tab: the active company's calculations and those kept without a company, read
// afresh each time the tab is shown. A line opens its summary; its delete button asks first.
class SavedCalculationsTab final : public QWidget {
    Q_OBJECT

public:
    explicit SavedCalculationsTab(const AppContext& context, QWidget* parent = nullptr);

    QListView* listView() const { return m_list; }
    // Reads the calculations again; a failed read shows why in place of the lines, with "Retry".
    void reload();

    // "1 saved calculation", "3 saved calculations".
    static QString countText(int count);

signals:
    // "Load into Calculator" was chosen in a calculation's summary.
    void loadRequested(const QuickCalculation& calculation);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openSummary(int row);
    void deleteCalculation(int row);
    void showLines();
    void showLoadError(const QString& reason);

    AppContext m_context;
    SavedCalculationModel* m_model;
    QListView* m_list;
    QLabel* m_count;
    QStackedLayout* m_stack;
    QWidget* m_busy;
    EmptyState* m_empty;
    QPointer<QWidget> m_error;
};

} // namespace vexlow

#pragma once

#include <QWidget>

class QLabel;

namespace vexlow {

class AppState;
class VxDropdown;

// "COMPANY" over a drop-down of the active companies; choosing one makes it active.
// Shows "No companies" while there are none.
class CompanySelector final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompanySelector)

public:
    explicit CompanySelector(AppState& state, QWidget* parent = nullptr);
    // Re-reads the companies and the active one from the state.
    void refresh();

private:
    AppState& m_state;
    QLabel* m_empty;
    QLabel* m_caption;
    VxDropdown* m_dropdown;
};

} // namespace vexlow

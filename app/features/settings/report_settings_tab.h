#pragma once

#include <QWidget>

class QVBoxLayout;

namespace vexlow {

class AppState;
struct Company;

// How reports are branded for the active company: read-only, redrawn whenever the state changes.
class ReportSettingsTab final : public QWidget {
    Q_OBJECT

public:
    explicit ReportSettingsTab(AppState& state, QWidget* parent = nullptr);

private:
    void refresh();
    static QWidget* buildPage(const Company& company);

    AppState& m_state;
    QVBoxLayout* m_layout;
    QWidget* m_view = nullptr;
};

} // namespace vexlow

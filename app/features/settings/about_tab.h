#pragma once

#include "shared/app_context.h"

#include <QWidget>

class QProgressBar;
class QPushButton;

namespace vexlow {

// Version, maker, the update check, support and legal lines, and, while demo data is present, its
// removal.
class AboutTab final : public QWidget {
    Q_OBJECT

public:
    explicit AboutTab(const AppContext& context, QWidget* parent = nullptr);

private:
    QWidget* heading() const;
    QWidget* updatesGroup();
    QWidget* demoDataGroup();
    void checkForUpdates();
    void setChecking(bool checking);
    void removeDemoData();

    AppContext m_context;
    QPushButton* m_checkUpdates = nullptr;
    QProgressBar* m_checkProgress = nullptr;
    QWidget* m_demoGroup = nullptr;
    QPushButton* m_removeDemo = nullptr;
    QProgressBar* m_removeProgress = nullptr;
};

} // namespace vexlow

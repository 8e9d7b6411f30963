#pragma once

#include "features/shell/first_run_screen.h"
#include "shared/app_context.h"

#include <QWidget>
#include <functional>

namespace vexlow {

class PageStack;
class PrivacyScreen;

// The root of the interface: the page stack (starting with AppRoot) inside the privacy cover,
// reconfigured on every change of the application state.
class VexlowApp final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VexlowApp)

public:
    static inline const QString kTitle = QStringLiteral("Vexlow — True Costs for Employers");

    VexlowApp(const AppContext& context, DemoDataInstaller installDemoData, QWidget* parent = nullptr);

    PageStack* pages() const { return m_pages; }
    PrivacyScreen* privacyScreen() const { return m_privacy; }

private:
    void applyState();

    AppContext m_context;
    PageStack* m_pages;
    PrivacyScreen* m_privacy;
};

} // namespace vexlow

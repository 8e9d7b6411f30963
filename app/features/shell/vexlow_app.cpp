/*
 * Builds the root widget, a page stack that starts on AppRoot wrapped in the privacy screen, and
 * keeps the privacy timeout in step with the application state.
 */
#include "features/shell/vexlow_app.h"

#include "core/state/app_state.h"
#include "features/shell/app_root.h"
#include "shared/navigation/page_stack.h"
#include "shared/privacy/privacy_screen.h"

#include <QVBoxLayout>
#include <chrono>

namespace vexlow {

VexlowApp::VexlowApp(const AppContext& context, DemoDataInstaller installDemoData, QWidget* parent)
    : QWidget(parent), m_context(context), m_pages(new PageStack) {
    setObjectName(QStringLiteral("vexlow-app"));
    setWindowTitle(kTitle);
    m_pages->push(new AppRoot(context, std::move(installDemoData)));
    m_privacy = new PrivacyScreen(m_pages, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_privacy);
    // Focus given to the app widget is passed on to the page stack.
    setFocusProxy(m_pages);
    connect(&m_context.state, &AppState::changed, this, &VexlowApp::applyState);
    // Called once here so the starting timeout is applied before any change signal arrives.
    applyState();
}

void VexlowApp::applyState() {
    // One look for "light" and "system" alike; only the privacy timeout needs passing on.
    const std::chrono::milliseconds timeout = std::chrono::minutes(m_context.state.privacyTimeoutMinutes());
    // Every state change runs this, so the timeout is set only when it differs; for example, 5
    // minutes becomes 300000 ms.
    if (timeout != m_privacy->timeout())
        m_privacy->setTimeout(timeout);
}

} // namespace vexlow

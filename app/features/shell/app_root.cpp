#include "features/shell/app_root.h"

#include "core/state/app_state.h"
#include "features/shell/app_shell.h"
#include "features/shell/damaged_database_screen.h"
#include "features/shell/first_run_screen.h"
#include "features/shell/navigation_entries.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace vexlow {
namespace {

QWidget* splash() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("splash"));
    auto* name = new QLabel(QStringLiteral("Vexlow"), page);
    name->setFont(AppTheme::uiFont(24, true));
    name->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kBrandBlue)));
    auto* by = new QLabel(QStringLiteral("by Orvane"), page);
    by->setFont(AppTheme::uiFont(12));
    by->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kSecondaryText)));
    auto* progress = new QProgressBar(page);
    progress->setRange(0, 0);
    progress->setFixedWidth(200);
    progress->setTextVisible(false);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(name, 0, Qt::AlignHCenter);
    layout->addWidget(by, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(progress, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

// A page on its way out is deleted only once control is back in the event loop; until then it and its
// children must not react to the state, which may already describe other data.
void stopFollowing(AppState& state, QWidget* page) {
    QObject::disconnect(&state, nullptr, page, nullptr);
    for (QObject* child : page->findChildren<QObject*>())
        QObject::disconnect(&state, nullptr, child, nullptr);
}

} // namespace

AppRoot::AppRoot(const AppContext& context, DemoDataInstaller installDemoData, QWidget* parent)
    : QStackedWidget(parent), m_context(context), m_installDemoData(std::move(installDemoData)) {
    setObjectName(QStringLiteral("app-root"));
    showPage(splash());
    // Load once the splash has been drawn.
    QTimer::singleShot(0, this, &AppRoot::initialise);
}

void AppRoot::initialise() {
    m_context.state.loadCompanies();
    m_initialised = true;
    connect(&m_context.state, &AppState::dataReplaced, this, &AppRoot::restart);
    followState();
}

void AppRoot::followState() {
    connect(&m_context.state, &AppState::changed, this, &AppRoot::decide, Qt::UniqueConnection);
    decide();
}

void AppRoot::restart() {
    // The state loads the new data right after this returns; the decision waits until it has, as at
    // start-up, so no screen is built on the half-loaded state.
    disconnect(&m_context.state, &AppState::changed, this, &AppRoot::decide);
    showPage(splash());
    QTimer::singleShot(0, this, &AppRoot::followState);
}

void AppRoot::decide() {
    // A file that cannot be opened is not an installation without companies: never offer a first run over it.
    if (const std::optional<DatabaseOpenError>& failure = m_context.state.databaseOpenFailure()) {
        if (!qobject_cast<DamagedDatabaseScreen*>(currentWidget()))
            showPage(new DamagedDatabaseScreen(m_context, *failure));
        return;
    }
    const bool hasCompanies = !m_context.state.companies().isEmpty();
    if (m_firstRunDone || hasCompanies) {
        if (qobject_cast<AppShell*>(currentWidget()))
            return; // the shell follows the state itself
        const int initialIndex = m_firstRunDone && !hasCompanies ? kQuickCalculatorIndex : kDashboardIndex;
        showPage(new AppShell(m_context, initialIndex));
        return;
    }
    if (qobject_cast<FirstRunScreen*>(currentWidget()))
        return;
    showPage(new FirstRunScreen(
        m_context,
        [this] {
            m_firstRunDone = true;
            decide();
        },
        m_installDemoData));
}

void AppRoot::showPage(QWidget* page) {
    QWidget* previous = currentWidget();
    setCurrentIndex(addWidget(page));
    if (previous) {
        removeWidget(previous);
        stopFollowing(m_context.state, previous);
        previous->deleteLater();
    }
}

} // namespace vexlow

#pragma once

#include "features/shell/first_run_screen.h"
#include "shared/app_context.h"

#include <QStackedWidget>
#include <functional>

namespace vexlow {

// The first page: a splash until the first load of companies has finished, then the first-run
// screen or the shell (or, while the database file cannot be opened, the damaged-database screen),
// decided again on every change of the application state. When the data is replaced under it (a restore),
// it drops every page and starts again from the splash, so nothing built on the old data survives.
class AppRoot final : public QStackedWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppRoot)

public:
    AppRoot(const AppContext& context, DemoDataInstaller installDemoData, QWidget* parent = nullptr);

    bool isInitialised() const { return m_initialised; }
    bool isFirstRunDone() const { return m_firstRunDone; }

private:
    void initialise();
    void followState();
    void restart();
    void decide();
    void showPage(QWidget* page);

    AppContext m_context;
    DemoDataInstaller m_installDemoData;
    bool m_initialised = false;
    bool m_firstRunDone = false;
};

} // namespace vexlow

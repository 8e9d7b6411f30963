#pragma once

#include "shared/app_context.h"

#include <QWidget>
#include <functional>

class QPushButton;

namespace vexlow {

class BusyButton;
class SqliteConnection;

// Fills the database it is given with the demo companies; throws on failure. It runs on a worker thread
// with a connection of its own.
using DemoDataInstaller = std::function<void(SqliteConnection&)>;

// The welcome page shown while no company exists: add a first company, skip to the quick
// calculator, or explore with demo data.
class FirstRunScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FirstRunScreen)

public:
    // Without `installDemoData` the demo button is unavailable.
    FirstRunScreen(const AppContext& context, std::function<void()> onComplete,
                   DemoDataInstaller installDemoData, QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }
    void loadDemoData();

private:
    void setLoading(bool loading);
    void openAddCompany();

    AppContext m_context;
    std::function<void()> m_onComplete;
    DemoDataInstaller m_installDemoData;
    QPushButton* m_addCompany;
    QPushButton* m_skip;
    BusyButton* m_demo;
    bool m_loading = false;
};

} // namespace vexlow

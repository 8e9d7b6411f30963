#pragma once

#include "shared/app_context.h"

#include <QWidget>
#include <functional>

class QPushButton;

namespace vexlow {

class BusyButton;

// The welcome page shown while no company exists: add a first company, skip to the quick
// calculator, or explore with demo data.
class FirstRunScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FirstRunScreen)

public:
    // `installDemoData` fills the database with demo companies (throws on failure); without it the
    // demo button is unavailable.
    FirstRunScreen(const AppContext& context, std::function<void()> onComplete,
                   std::function<void()> installDemoData, QWidget* parent = nullptr);

    // The demo choice of the running application: installs the demo data, or brings an installed set whose
    // companies were all deactivated back into view, so the choice never ends in "already installed".
    static void installOrShowDemoData();

    bool isLoading() const { return m_loading; }
    void loadDemoData();

private:
    void setLoading(bool loading);
    void openAddCompany();

    AppContext m_context;
    std::function<void()> m_onComplete;
    std::function<void()> m_installDemoData;
    QPushButton* m_addCompany;
    QPushButton* m_skip;
    BusyButton* m_demo;
    bool m_loading = false;
};

} // namespace vexlow

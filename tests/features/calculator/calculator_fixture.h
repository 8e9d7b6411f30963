#pragma once

#include "core/reporting/calculator_estimate.h"
#include "core/state/app_state.h"
#include "features/calculator/calculator_screen.h"
#include "shared/app_context.h"
#include "support/database_fixture.h"
#include "support/widgets/fake_platform_services.h"
#include "support/widgets/modal_fixture.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace vexlow::test {

// A fresh database, an application state and the Quick Calculator shown in a window. The screen's
// estimates are kept in `estimates` instead of being printed.
class CalculatorFixture : public DatabaseFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    AppContext context() { return {state, platform}; }
    // Adds a company (which makes it active) with its first defaults version.
    qint64 addCompany(const QString& name, const CompanyDefaults& defaults = {});
    CalculatorScreen& openScreen();
    void showTab(CalculatorScreen::Tab tab);

    template <typename T = QWidget> T* find(const QString& name) const {
        auto* found = m_screen->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // The text of a field as the user sees it.
    QString text(const QString& fieldName) const;
    // Replaces a field's text as a user would: select all, then type.
    void type(const QString& fieldName, const QString& text);
    // Picks the item holding `value` in a drop-down as a user would.
    void choose(const QString& dropdownName, const QString& value);
    void click(const QString& buttonName);
    bool isShown(const QString& name) const;
    // The label of each row of the cost table on screen, and the amount texts in the same order.
    QStringList costLabels() const;
    QStringList costAmounts() const;
    QString costTotal() const;
    // The text of the window's notice bar ("" when none is shown).
    QString notice() const;
    // Saves the form through the save dialog under `label`.
    void saveAs(const QString& label, const QString& notes = {});

    FakePlatformServices platform;
    AppState state{nullptr};
    QList<CalculatorEstimate> estimates;
    std::unique_ptr<QWidget> m_window;
    CalculatorScreen* m_screen = nullptr;
};

} // namespace vexlow::test

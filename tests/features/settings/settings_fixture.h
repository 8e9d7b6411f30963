#pragma once

#include "core/state/app_state.h"
#include "shared/app_context.h"
#include "shared/navigation/page_stack.h"
#include "support/database_fixture.h"
#include "support/widgets/fake_platform_services.h"

#include <QVariantMap>
#include <memory>

class QAbstractButton;

namespace vexlow::test {

// A fresh database, an application state and a window holding a page stack, as the shell has.
class SettingsFixture : public DatabaseFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    AppContext context() { return {state, platform}; }
    // Adds a company through the state (which makes it active) and returns its id.
    qint64 addCompany(const QString& name, const CompanyDefaults& defaults = {},
                      const QString& tradingName = {});
    // Shows `page` on the stack above a stand-in for the shell.
    template <typename Page> Page* push(Page* page) {
        stack->push(page);
        return page;
    }

    // Rows in `table`.
    int count(const QString& table);
    QVariantMap lastRow(const QString& table);
    // Fails the test when no widget of `root` carries `name`.
    template <typename Widget = QWidget> Widget* find(const QString& name, const QWidget* root = nullptr) {
        auto* found = (root ? root : window.get())->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Clicks the button and lets the pages it replaced go, as the event loop would.
    void click(const QString& name, const QWidget* root = nullptr);
    // Replaces the text of a field as a user would: select all, then type.
    void type(const QString& fieldName, const QString& text, const QWidget* root = nullptr);
    QString noticeText() const;
    // Makes every write of `operation` ("INSERT", "UPDATE") on `table` fail with `message`.
    void failWrites(const QString& operation, const QString& table, const QString& message);

    test::FakePlatformServices platform;
    AppState state{nullptr};
    std::unique_ptr<QWidget> window;
    PageStack* stack = nullptr;
    QWidget* shell = nullptr;
};

} // namespace vexlow::test

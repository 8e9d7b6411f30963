#pragma once

#include "core/models/company_defaults.h"
#include "core/state/app_state.h"
#include "features/employees/add_employee_screen.h"
#include "shared/app_context.h"
#include "support/database_fixture.h"
#include "support/widgets/fake_platform_services.h"

#include <QDate>
#include <memory>

class QAbstractButton;

namespace vexlow {
class VxDateField;
class VxDropdown;
class VxTextField;
} // namespace vexlow

namespace vexlow::test {

// A fresh database and application state per test, and helpers that drive the wizard as a user would.
class AddEmployeeFixture : public DatabaseFixture {
protected:
    void TearDown() override;

    AppContext context() { return {state, platform}; }
    // Adds a company (made active) whose current defaults are `defaults`.
    qint64 addCompany(const QString& name, const CompanyDefaults& defaults = {});
    // Ada Stone with a current record at `companyId`: £12.50 an hour, 37.5 hours, a £500 annual bonus and
    // a 10% quarterly one.
    qint64 addEmployee(qint64 companyId);

    // Opens the wizard in a window, as the application does.
    AddEmployeeScreen& open(std::optional<qint64> employeeId = std::nullopt);
    // The wizard prefills once its busy indicator has been drawn.
    void waitUntilInitialised() const;

    VxTextField* field(const char* name) const;
    VxDropdown* dropdown(const char* name) const;
    QAbstractButton* button(const char* objectName) const;
    void type(const char* name, const QString& text);
    void erase(const char* name);
    void pickDate(const char* name, const QDate& date);
    void choose(const char* name, const QVariant& value);
    void click(const char* objectName);
    // The notice on screen, empty when none is shown.
    QString notice() const;

    FakePlatformServices platform;
    AppState state{nullptr};
    std::unique_ptr<QWidget> m_window;
    AddEmployeeScreen* m_screen = nullptr;
};

} // namespace vexlow::test

#pragma once

#include "core/models/employment_record.h"
#include "core/state/app_state.h"
#include "features/employees/employee_detail_screen.h"
#include "shared/app_context.h"
#include "support/database_fixture.h"
#include "support/widgets/fake_platform_services.h"
#include "support/widgets/modal_fixture.h"

#include <QDate>
#include <functional>
#include <memory>

namespace vexlow::test {

namespace employee_detail_support {
using test::opensModal;
using test::whenModal;
QDateTime midnight(const QDate& day);
} // namespace employee_detail_support

// A fresh database with one active company (NI 15 % above £5,000, pension thresholds £6,240 and
// £50,270) and one employee, "Ada Stone".
class EmployeeDetailFixture : public DatabaseFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    AppContext context() { return {state, platform}; }

    // A salaried version at £31,200 a year over 5 days, 28 days' holiday, 5 % pension on total pay.
    EmploymentRecord salaryVersion(const QDate& effective, bool isCurrent = true) const;
    EmploymentRecord store(EmploymentRecord record);
    void addAudit(const QString& entityType, const QString& action, const QString& createdAt);

    // The screen of the fixture's employee, shown at the window size.
    EmployeeDetailScreen& openScreen();
    void openTab(EmployeeDetailScreen::Tab tab);
    template <typename T> T* find(const char* name) const {
        return m_screen->findChild<T*>(QString::fromLatin1(name));
    }
    void click(const char* buttonName) const;
    // The message of the empty state the user sees ("" when none).
    QString visibleEmptyMessage() const;
    // The text of the window's notice bar ("" when none has been shown).
    QString notice() const;

    FakePlatformServices platform;
    AppState state{nullptr};
    qint64 m_companyId = 0;
    qint64 m_employeeId = 0;
    std::unique_ptr<EmployeeDetailScreen> m_screen;
};

} // namespace vexlow::test

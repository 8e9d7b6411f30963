#pragma once

#include "core/state/app_state.h"
#include "shared/app_context.h"
#include "support/database_fixture.h"
#include "support/widgets/fake_platform_services.h"

#include <QWidget>
#include <memory>
#include <optional>

namespace vexlow {
class PageStack;
}

namespace vexlow::test {

// A fresh database with one active company, rows stored directly, and a window whose page stack shows
// the page under test as the application shows it.
class ProjectFixture : public DatabaseFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    AppContext context() { return {state, platform}; }

    qint64 addProject(const QString& name, const std::optional<QString>& client, const QString& status,
                      const QString& updatedAt, std::optional<double> quotedLabourCost = std::nullopt);
    // An active employee with a current record at the company: 40 hours a week over 5 days, no overheads.
    qint64 addEmployee(const QString& firstName, const QString& payType = QStringLiteral("hourly"),
                       double payRate = 12, const QString& payPeriod = QStringLiteral("monthly"));
    // A subcontractor with a link to the company, current or not.
    qint64 addSubcontractor(const QString& businessName, bool currentLink = true);
    qint64 assignEmployee(qint64 projectId, qint64 employeeId, double hours);
    qint64 assignSubcontractor(qint64 projectId, qint64 subcontractorId, double actualCost);

    // Shows `page` at the bottom of a window's page stack.
    void show(QWidget* page);
    PageStack* stack() const { return m_stack; }
    template <typename T> T* find(const char* name) const {
        T* found = m_window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The notice on screen, empty when none is shown.
    QString notice() const;

    FakePlatformServices platform;
    AppState state{nullptr};
    qint64 m_companyId = 0;
    std::unique_ptr<QWidget> m_window;
    PageStack* m_stack = nullptr;
};

} // namespace vexlow::test

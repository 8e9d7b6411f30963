#pragma once

#include "core/state/app_state.h"
#include "features/dashboard/dashboard_screen.h"
#include "shared/app_context.h"
#include "support/database_fixture.h"
#include "support/widgets/fake_platform_services.h"

#include <QString>
#include <memory>

namespace vexlow::test {

// A fresh database with an application state, a few helpers that store what the dashboard reads, and the
// dashboard itself, shown and loaded.
class DashboardFixture : public DatabaseFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    AppContext context() { return {state, platform}; }

    // A company with default rates (none when `withDefaults` is false), made the active one.
    qint64 addCompany(const QString& name, bool withDefaults = true);
    qint64 addEmployee(const QString& first, const QString& last, qint64 companyId, double rate = 15,
                       const QString& dateOfBirth = {});
    qint64 addProject(const QString& name, qint64 companyId, const QString& status);
    // A sole trader linked to the company whose public liability ends `days` from today.
    qint64 addInsuredSubcontractor(const QString& last, qint64 companyId, int days);

    // Shows a new dashboard (news read from `news`) and waits until it has loaded everything.
    DashboardScreen& showDashboard(const NewsSettings& news = {});
    // The visible child named `name` of the dashboard; a test failure when there is none.
    QWidget* part(const QString& name) const;
    void click(QWidget* widget);

    FakePlatformServices platform;
    AppState state{nullptr};
    std::unique_ptr<DashboardScreen> screen;
};

} // namespace vexlow::test

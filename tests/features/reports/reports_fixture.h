#pragma once

#include "core/state/app_state.h"
#include "shared/app_context.h"
#include "support/database_fixture.h"
#include "support/widgets/fake_platform_services.h"

#include <QString>

namespace vexlow::test {

// A fresh database with an application state, and helpers that store what the report choices read.
class ReportsFixture : public DatabaseFixture {
protected:
    AppContext context() { return {state, platform}; }

    // Adds a company with default rates and makes it the active one.
    qint64 addCompany(const QString& name);
    // An employee with one employment record at `companyId`.
    qint64 addEmployee(const QString& firstName, const QString& lastName, qint64 companyId,
                       bool isActive = true, bool isCurrent = true);
    qint64 addProject(const QString& name, qint64 companyId, bool isActive = true);
    qint64 addCalculation(const QString& label, qint64 companyId, const QString& createdAt);

    FakePlatformServices platform;
    AppState state{nullptr};
};

} // namespace vexlow::test

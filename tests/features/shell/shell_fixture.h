#pragma once

#include "core/state/app_state.h"
#include "shared/app_context.h"
#include "support/database_fixture.h"
#include "support/widgets/fake_platform_services.h"

#include <QVariantMap>
#include <memory>

namespace vexlow::test {

// A fresh database file and an application state for each shell test.
class ShellFixture : public DatabaseFixture {
protected:
    qint64 addCompany(const QString& name, const QString& tradingName = {});
    void deactivate(qint64 companyId);
    AppContext context() { return {state, platform}; }

    FakePlatformServices platform;
    AppState state{nullptr};
};

} // namespace vexlow::test

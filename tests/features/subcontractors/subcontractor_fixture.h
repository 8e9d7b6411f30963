#pragma once

#include "core/models/subcontractor.h"
#include "core/models/subcontractor_company_link.h"
#include "core/state/app_state.h"
#include "shared/app_context.h"
#include "support/database_fixture.h"
#include "support/widgets/fake_platform_services.h"

#include <QDateTime>

namespace vexlow::test {

// A fresh database with one active company, and helpers that store subcontractors directly.
class SubcontractorFixture : public DatabaseFixture {
protected:
    void SetUp() override;

    AppContext context() { return {state, platform}; }

    // An unsaved sole trader; tests set further fields before storing it.
    static Subcontractor soleTrader(const QString& firstName, const QString& lastName);
    Subcontractor store(Subcontractor subcontractor);
    // A current link of `subcontractor` to `companyId` (the active company when 0).
    SubcontractorCompanyLink link(const Subcontractor& subcontractor, double rate, const QString& trade = {},
                                  qint64 companyId = 0,
                                  const QDateTime& effective = QDateTime(QDate(2024, 1, 8), QTime(0, 0)),
                                  bool isCurrent = true);
    // The subcontractor as stored now.
    Subcontractor reread(qint64 id);

    FakePlatformServices platform;
    AppState state{nullptr};
    qint64 m_companyId = 0;
};

} // namespace vexlow::test

/*
 * Builds a company with only its name set and defaults in force from midnight on 6 April 2024,
 * passes both to AppState::addCompany, then reads the id of the company that is now active.
 */
#include "support/company_setup.h"

#include "core/models/company.h"
#include "core/models/company_defaults.h"
#include "core/state/app_state.h"

namespace vexlow::test {

qint64 addActiveCompany(AppState& state, const QString& name) {
    Company company;
    company.name = name;
    CompanyDefaults defaults;
    defaults.effectiveDate = QDateTime(QDate(2024, 4, 6), QTime(0, 0));
    state.addCompany(company, defaults);
    return *state.activeCompany()->id;
}

} // namespace vexlow::test

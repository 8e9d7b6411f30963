/*
 * Helpers that change the fixture's companies: addCompany adds one through AppState and returns
 * the then-active company's id, and deactivate edits the database directly and reloads the state.
 */
#include "shell_fixture.h"

namespace vexlow::test {

qint64 ShellFixture::addCompany(const QString& name, const QString& tradingName) {
    Company company;
    company.name = name;
    if (!tradingName.isEmpty())
        company.tradingName = tradingName;
    state.addCompany(company, CompanyDefaults{});
    return *state.activeCompany()->id;
}

void ShellFixture::deactivate(qint64 companyId) {
    db().execute(QStringLiteral("UPDATE companies SET is_active = 0 WHERE id = ?"),
                 {QVariant::fromValue(companyId)});
    state.loadCompanies();
}

} // namespace vexlow::test

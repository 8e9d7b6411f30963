#include "shell_fixture.h"

#include "core/database/database_helper.h"

#include <QFile>

namespace vexlow::test {

void ShellFixture::SetUp() {
    DatabaseHelper::instance().closeDatabase();
    QFile::remove(DatabaseHelper::instance().getDatabasePath());
}

void ShellFixture::TearDown() { DatabaseHelper::instance().closeDatabase(); }

qint64 ShellFixture::addCompany(const QString& name, const QString& tradingName) {
    Company company;
    company.name = name;
    if (!tradingName.isEmpty())
        company.tradingName = tradingName;
    state.addCompany(company, CompanyDefaults{});
    return *state.activeCompany()->id;
}

void ShellFixture::deactivate(qint64 companyId) {
    DatabaseHelper::instance().database().execute(QStringLiteral("UPDATE companies SET is_active = 0 WHERE id = ?"),
                                                  {QVariant::fromValue(companyId)});
    state.loadCompanies();
}

} // namespace vexlow::test

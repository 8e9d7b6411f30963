/*
 * Damages a company's existing data for tests of readers facing unreadable stored values. It picks
 * the lowest-id active employee with a current record and the lowest-id active subcontractor with
 * a current link. It writes text where dates and numbers are expected and adds a saved calculation
 * with a text pay rate. installDamagedDemoCompany first installs the demo data and selects its
 * lowest-id company, so the damage lands where the state is looking.
 */
#include "support/unreadable_values.h"

#include "core/database/database_helper.h"
#include "core/demo_data/demo_data_service.h"
#include "core/state/app_state.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// The query must name its value id. No rows or a null MIN both give 0, which fails the expectation
// but is still returned.
qint64 firstId(SqliteConnection& connection, const char* sql, qint64 companyId) {
    const Rows rows = connection.query(QString::fromLatin1(sql), {companyId});
    const qint64 id = rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("id")).toLongLong();
    EXPECT_GT(id, 0) << "nothing to damage: " << sql;
    return id;
}

} // namespace

DamagedRows writeUnreadableValues(SqliteConnection& connection, qint64 companyId) {
    DamagedRows damaged;
    damaged.employeeId = firstId(connection,
                                 "SELECT MIN(r.employee_id) AS id FROM employment_records r JOIN employees e "
                                 "ON e.id = r.employee_id WHERE r.company_id = ? AND r.is_current = 1 "
                                 "AND e.is_active = 1",
                                 companyId);
    damaged.subcontractorId = firstId(
        connection,
        "SELECT MIN(l.subcontractor_id) AS id FROM subcontractor_company_links l JOIN subcontractors s "
        "ON s.id = l.subcontractor_id WHERE l.company_id = ? AND l.is_current = 1 AND s.is_active = 1",
        companyId);
    connection.execute(QStringLiteral("UPDATE employees SET date_of_birth = 'not a date' WHERE id = ?"),
                       {damaged.employeeId});
    // Every employment record of that employee is changed, not just the current one.
    connection.execute(
        QStringLiteral("UPDATE employment_records SET overtime_rate_multiplier = 'time and a half' "
                       "WHERE employee_id = ?"),
        {damaged.employeeId});
    connection.execute(
        QStringLiteral("UPDATE subcontractors SET public_liability_expiry = 'garbage' WHERE id = ?"),
        {damaged.subcontractorId});
    connection.execute(QStringLiteral("INSERT INTO quick_calculations (company_id, label, pay_rate) "
                                      "VALUES (?, 'Imported estimate', 'twelve pounds')"),
                       {companyId});
    // Read right after the insert, before any other statement can change the last id.
    damaged.calculationId = connection.lastInsertId();
    return damaged;
}

DamagedRows installDamagedDemoCompany(AppState& state) {
    SqliteConnection& connection = DatabaseHelper::instance().database();
    DemoDataService::install(connection);
    state.loadCompanies();
    EXPECT_FALSE(state.companies().isEmpty());
    // The lowest id is picked so the damaged company is the same however loadCompanies orders the
    // list; a missing id counts as 0.
    const Company first = *std::min_element(
        state.companies().cbegin(), state.companies().cend(),
        [](const Company& a, const Company& b) { return a.id.value_or(0) < b.id.value_or(0); });
    state.selectCompany(first);
    return writeUnreadableValues(connection, first.id.value_or(0));
}

} // namespace vexlow::test

/*
 * Builds the history tests' data: one company and one employee per test, plus helpers that make
 * pay versions for that pair, store them and attach bonus rows.
 */
#include "history_fixture.h"

#include "support/employment_record_builder.h"

#include "core/utils/date_time.h"

namespace vexlow::test {

// Calls the base SetUp before any insert, then keeps the new company and employee ids for every
// version and bonus the tests create.
void HistoryFixture::SetUp() {
    DatabaseFixture::SetUp();
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Acme Builders')"));
    m_companyId = db().lastInsertId();
    db().execute(QStringLiteral("INSERT INTO employees (first_name, last_name) VALUES ('Ada', 'Stone')"));
    m_employeeId = db().lastInsertId();
}

EmploymentRecord HistoryFixture::version(double payRate, const QDate& effective, bool isCurrent) const {
    return test::hourlyVersion(m_employeeId, m_companyId, payRate, effective, isCurrent);
}

EmploymentRecord HistoryFixture::store(EmploymentRecord record) {
    return storedVersion(db(), std::move(record));
}

// Inserts a 250 bonus dated 2020-01-06 and returns its id. The tests move bonuses to other dates,
// so a moved row shows.
qint64 HistoryFixture::addBonus(qint64 recordId, bool isCurrent) {
    db().execute(
        QStringLiteral("INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, "
                       "bonus_amount, effective_date, is_current) VALUES (?, ?, ?, 250, ?, ?)"),
        {recordId, m_employeeId, m_companyId, toIsoLocal(QDate(2020, 1, 6)), isCurrent ? 1 : 0});
    return db().lastInsertId();
}

} // namespace vexlow::test

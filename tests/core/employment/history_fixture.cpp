#include "history_fixture.h"

#include "support/employment_record_builder.h"

#include "core/database/database_helper.h"
#include "core/database/record_writer.h"
#include "core/utils/date_time.h"

#include <QFile>

namespace vexlow::test {

void HistoryFixture::SetUp() {
    DatabaseHelper::instance().closeDatabase();
    QFile::remove(DatabaseHelper::instance().getDatabasePath());
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Acme Builders')"));
    m_companyId = db().lastInsertId();
    db().execute(QStringLiteral("INSERT INTO employees (first_name, last_name) VALUES ('Ada', 'Stone')"));
    m_employeeId = db().lastInsertId();
}

SqliteConnection& HistoryFixture::db() {
    return DatabaseHelper::instance().database();
}

EmploymentRecord HistoryFixture::version(double payRate, const QDate& effective, bool isCurrent) const {
    return test::hourlyVersion(m_employeeId, m_companyId, payRate, effective, isCurrent);
}

EmploymentRecord HistoryFixture::store(EmploymentRecord record) {
    record.id = insertRow(db(), QStringLiteral("employment_records"), record.toMap());
    return record;
}

qint64 HistoryFixture::addBonus(qint64 recordId, bool isCurrent) {
    db().execute(
        QStringLiteral("INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, "
                       "bonus_amount, effective_date, is_current) VALUES (?, ?, ?, 250, ?, ?)"),
        {recordId, m_employeeId, m_companyId, toIsoLocal(QDate(2020, 1, 6)), isCurrent ? 1 : 0});
    return db().lastInsertId();
}

qint64 HistoryFixture::count(const QString& sql, const QVariantList& params) {
    return firstIntValue(db().query(sql, params)).value_or(-1);
}

Row HistoryFixture::onlyRow(const QString& sql, const QVariantList& params) {
    const Rows rows = db().query(sql, params);
    EXPECT_EQ(rows.size(), 1) << sql.toStdString();
    return rows.value(0);
}

} // namespace vexlow::test

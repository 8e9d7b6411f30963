/*
 * Static lookups and inserters on the fixture's db(), for demo data tests that need the settings
 * row, ids in order, or rows of their own beside the demo set. Each add method returns the
 * connection's last insert id.
 */
#include "demo_data_fixture.h"

#include <QStringList>

namespace vexlow::test {

Row DemoDataFixture::settings() {
    // With no settings row, value(0) gives a default Row instead of failing.
    return db().query(QStringLiteral("SELECT * FROM app_settings ORDER BY id LIMIT 1")).value(0);
}

QList<qint64> DemoDataFixture::idsOf(const char* table) {
    QList<qint64> ids;
    for (const Row& row :
         db().query(QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(QString::fromUtf8(table))))
        ids.append(row.value(QStringLiteral("id")).toLongLong());
    return ids;
}

qint64 DemoDataFixture::addCompany(const QString& name, const QString& registrationNumber) {
    db().execute(QStringLiteral("INSERT INTO companies (name, company_registration_number) VALUES (?, ?)"),
                 {name, registrationNumber});
    return db().lastInsertId();
}

qint64 DemoDataFixture::addEmployee(const QString& firstName, const QString& lastName) {
    db().execute(QStringLiteral("INSERT INTO employees (first_name, last_name) VALUES (?, ?)"),
                 {firstName, lastName});
    return db().lastInsertId();
}

qint64 DemoDataFixture::addSubcontractor(const QString& businessName) {
    // Always 'limited_company', so only business_name is filled.
    db().execute(QStringLiteral(
                     "INSERT INTO subcontractors (entity_type, business_name) VALUES ('limited_company', ?)"),
                 {businessName});
    return db().lastInsertId();
}

qint64 DemoDataFixture::addProject(qint64 companyId, const QString& name) {
    db().execute(QStringLiteral("INSERT INTO projects (company_id, project_name) VALUES (?, ?)"),
                 {companyId, name});
    return db().lastInsertId();
}

qint64 DemoDataFixture::idByColumn(const char* table, const char* column, const QString& value) {
    // The id query goes through count(), and its first value is taken as the id.
    return count(QStringLiteral("SELECT id FROM %1 WHERE %2 = ?")
                     .arg(QString::fromUtf8(table), QString::fromUtf8(column)),
                 {value});
}

QList<qint64> storedIds(const QVariant& value) {
    QList<qint64> ids;
    // Empty parts are skipped, so a NULL or empty setting yields an empty list; "3,,5" gives 3 and
    // 5, and a non-numeric part gives 0.
    for (const QString& part : value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(part.toLongLong());
    return ids;
}

} // namespace vexlow::test

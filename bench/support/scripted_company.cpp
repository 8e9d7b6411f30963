#include "support/scripted_company.h"

#include "core/database/record_writer.h"
#include "core/database/schema_migrations.h"

namespace vexlow::bench {

QString writeScriptedCompany(const QString& file, const char* script, int employees, qint64 companyId) {
    SqliteConnection connection = SqliteConnection::open(file);
    prepareSchema(connection);
    connection.executeScript(
        QString::fromLatin1(script).replace(QStringLiteral("@count"), QString::number(employees)));
    CompanyDefaults defaults;
    defaults.companyId = companyId;
    defaults.effectiveDate = QDateTime(QDate(2024, 4, 6), QTime(0, 0));
    insertRow(connection, QStringLiteral("company_defaults"), defaults.toMap());
    return file;
}

std::optional<CompanyDefaults> latestDefaults(SqliteConnection& connection, qint64 companyId) {
    const Rows rows = connection.query(
        QStringLiteral(
            "SELECT * FROM company_defaults WHERE company_id = ? ORDER BY effective_date DESC LIMIT 1"),
        {companyId});
    if (rows.isEmpty())
        return std::nullopt;
    return CompanyDefaults::fromMap(rows.first());
}

} // namespace vexlow::bench

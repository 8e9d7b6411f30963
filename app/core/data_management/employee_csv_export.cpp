/*
 * Writes one company's employee list to a CSV file. exportTo reads the rows, csvText turns them
 * into lines and QSaveFile writes them to the path. kColumns drives the SELECT list, the header
 * and every row, so adding or reordering a column changes all three together. Cells keep their
 * SQLite type: nulls come out empty, reals as short decimals, and text goes through csvField.
 */
#include "core/data_management/employee_csv_export.h"

#include "core/errors.h"
#include "core/files/private_files.h"
#include "core/spreadsheet/csv_writer.h"
#include "core/utils/number_format.h"

#include <QSaveFile>
#include <QStringList>

namespace vexlow {
namespace {

// Links one selected column to the key used to find its value in a result row and to the header
// text written for it.
struct CsvColumn {
    const char* source; // qualified column: e. = employees, r. = employment_records
    const char* name;   // the column's name in a row
    const char* header;
};

// The order of the entries is the order of the columns in the query, the header line and each row.
// `name` must be the column name the query returns for `source` (the part after the alias), or
// rowLine finds no value for that cell.
constexpr CsvColumn kColumns[] = {
    {"e.employee_number", "employee_number", "Employee Number"},
    {"e.first_name", "first_name", "First Name"},
    {"e.last_name", "last_name", "Last Name"},
    {"e.preferred_name", "preferred_name", "Preferred Name"},
    {"e.date_of_birth", "date_of_birth", "Date of Birth"},
    {"e.ni_number", "ni_number", "NI Number"},
    {"e.address_line1", "address_line1", "Address Line 1"},
    {"e.address_line2", "address_line2", "Address Line 2"},
    {"e.town", "town", "Town"},
    {"e.county", "county", "County"},
    {"e.postcode", "postcode", "Postcode"},
    {"e.phone", "phone", "Phone"},
    {"e.email", "email", "Email"},
    {"r.job_title", "job_title", "Job Title"},
    {"r.department", "department", "Department"},
    {"r.pay_type", "pay_type", "Pay Type"},
    {"r.pay_rate", "pay_rate", "Pay Rate"},
    {"r.pay_period", "pay_period", "Pay Period"},
    {"r.contracted_hours_per_week", "contracted_hours_per_week", "Contracted Hours/Week"},
    {"r.employer_pension_pct", "employer_pension_pct", "Employer Pension %"},
    {"r.start_date", "start_date", "Start Date"},
    {"r.end_date", "end_date", "End Date"},
};

// Characters replaced by '_' in suggested file names; "A/B: Ltd" becomes "A_B_ Ltd".
const QString kForbiddenInFileNames = QStringLiteral("\\/:*?\"<>|");

// The company id is the query's only bound parameter. Only current records of active employees are
// selected, so one employee with two current records would give two lines.
QString exportQuery() {
    QStringList sources;
    for (const CsvColumn& column : kColumns)
        sources.append(QLatin1String(column.source));
    // The id tie-breakers keep namesakes in a stable order from one export to the next.
    return QStringLiteral("SELECT %1 FROM employees e JOIN employment_records r ON r.employee_id = e.id "
                          "WHERE r.company_id = ? AND r.is_current = 1 AND e.is_active = 1 "
                          "ORDER BY e.last_name, e.first_name, e.id, r.id")
        .arg(sources.join(QStringLiteral(", ")));
}

// Text as stored (inert and quoted as it needs), a real number in its shortest form with at least one
// decimal, null as nothing. Amounts are written as numbers and never get an apostrophe.
QString csvCell(const QVariant& value) {
    // A null cell becomes an empty field rather than text.
    if (value.isNull())
        return {};
    // Integers and other types fall to default and are written bare, without csvField. Byte arrays
    // are decoded as UTF-8 first, so stored blobs come out as text.
    switch (value.typeId()) {
    case QMetaType::Double:
        return shortestDecimal(value.toDouble());
    case QMetaType::QByteArray:
        return csvField(QString::fromUtf8(value.toByteArray()));
    case QMetaType::QString:
        return csvField(value.toString());
    default:
        return value.toString();
    }
}

QString headerLine() {
    QStringList fields;
    for (const CsvColumn& column : kColumns)
        fields.append(csvField(QLatin1String(column.header)));
    return fields.join(QLatin1Char(','));
}

QString rowLine(const Row& row) {
    QStringList fields;
    for (const CsvColumn& column : kColumns)
        fields.append(csvCell(row.value(QLatin1String(column.name))));
    return fields.join(QLatin1Char(','));
}

} // namespace

QString EmployeeCsvExport::suggestedFileName(const QString& companyDisplayName, const QDate& today) {
    QString name = companyDisplayName;
    for (const QChar forbidden : kForbiddenInFileNames)
        name.replace(forbidden, QLatin1Char('_'));
    return name + QStringLiteral("_employees_") + today.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".csv");
}

// The rows are read before the file is opened, so a failing query throws before anything is
// written. Only commit replaces the target, so a failure at any step leaves an existing file as it
// was.
int EmployeeCsvExport::exportTo(SqliteConnection& connection, qint64 companyId, const QString& path) {
    const Rows rows = read(connection, companyId);
    const QByteArray text = csvText(rows);
    QSaveFile file(path);
    // Owner-only permissions are set before any bytes are written. A short write counts as a
    // failure, like a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || !private_files::makeOwnerOnly(file) ||
        file.write(text) != text.size() || !file.commit())
        throw InvalidArgumentError(file.errorString());
    return static_cast<int>(rows.size());
}

// The header always comes first, so an empty result gives a file holding just the header line.
QByteArray EmployeeCsvExport::csvText(const Rows& rows) {
    QStringList lines{headerLine()};
    for (const Row& row : rows)
        lines.append(rowLine(row));
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

// The same query exportTo uses, bound to `companyId`.
Rows EmployeeCsvExport::read(SqliteConnection& connection, qint64 companyId) {
    return connection.query(exportQuery(), {companyId});
}

} // namespace vexlow

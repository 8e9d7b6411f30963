#include "core/database/schema_migrations.h"

#include "core/database/database_helper.h"
#include "core/database/minimum_wage_table.h"
#include "core/database/productive_time_tables.h"
#include "core/database/retention_table.h"
#include "core/database/schema_statements.h"
#include "core/errors.h"

#include <QSet>
#include <algorithm>
#include <span>

namespace vexlow {
namespace {

struct ColumnAddition {
    const char* table;
    const char* column;
    const char* definition;
};

// Columns the creation statements lack and that a file from before version 5 may lack.
constexpr ColumnAddition kRepairedColumns[] = {
    {"employment_records", "regular_overtime_hours_pw", "REAL NOT NULL DEFAULT 0"},
    {"quick_calculations", "ssp_days", "REAL NOT NULL DEFAULT 0"},
    {"quick_calculations", "ssp_daily_rate", "REAL NOT NULL DEFAULT 24.65"},
};

// Some version 3 files already carry photo_path, so it is added only where missing.
constexpr ColumnAddition kPhotoPathColumn[] = {
    {"employees", "photo_path", "TEXT"},
};

// Each column is checked on its own so that a file holding only one of them is completed too.
constexpr ColumnAddition kSspSelectionColumns[] = {
    {"employee_sickness", "ssp_dates", "TEXT"},
    {"employee_sickness", "calculation_basis", "TEXT NOT NULL DEFAULT 'legacy'"},
};

// Indexes for reads made once per employee, subcontractor or project (the cost engine, the detail pages,
// bundle export, the cascades of a removal), which otherwise walk the whole table. They are created wherever
// they are missing, in files already at the current version too: the version stays 6, so every release
// opens these files as before (an index changes no table and no row). The two-column ones are there because
// with one index per column SQLite may pick the company's, which holds every row of a large company.
struct AddedIndex {
    const char* name;
    const char* table;
    const char* firstColumn;
    const char* columns;
};

constexpr AddedIndex kAddedIndexes[] = {
    {"idx_employee_bonuses_record", "employee_bonuses", "employment_record_id", "employment_record_id"},
    {"idx_employment_records_employee_company", "employment_records", "employee_id",
     "employee_id, company_id"},
    {"idx_employee_bonuses_employee_company", "employee_bonuses", "employee_id", "employee_id, company_id"},
    {"idx_employee_notes_employee", "employee_notes", "employee_id", "employee_id"},
    {"idx_employee_documents_employee", "employee_documents", "employee_id", "employee_id"},
    {"idx_project_assignments_employee", "project_employee_assignments", "employee_id", "employee_id"},
    {"idx_subcontractor_links_subcontractor_company", "subcontractor_company_links", "subcontractor_id",
     "subcontractor_id, company_id"},
    {"idx_subcontractor_notes_subcontractor", "subcontractor_notes", "subcontractor_id", "subcontractor_id"},
    {"idx_subcontractor_documents_subcontractor", "subcontractor_documents", "subcontractor_id",
     "subcontractor_id"},
    {"idx_project_subcontractor_assignments_project", "project_subcontractor_assignments", "project_id",
     "project_id"},
    {"idx_project_notes_project", "project_notes", "project_id", "project_id"},
};

QString demoColumnsScript() {
    return QStringLiteral(
        "ALTER TABLE app_settings ADD COLUMN demo_data_installed INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE app_settings ADD COLUMN demo_company_ids TEXT;"
        "ALTER TABLE app_settings ADD COLUMN demo_employee_ids TEXT;"
        "ALTER TABLE app_settings ADD COLUMN demo_subcontractor_ids TEXT;");
}

// The daily SSP rate of files from before version 3 defaults to the rate of that time.
QString overtimeAndSspColumnsScript() {
    return QStringLiteral(
        "ALTER TABLE employment_records ADD COLUMN regular_overtime_hours_pw REAL NOT NULL DEFAULT 0;"
        "ALTER TABLE quick_calculations ADD COLUMN ssp_days REAL NOT NULL DEFAULT 0;"
        "ALTER TABLE quick_calculations ADD COLUMN ssp_daily_rate REAL NOT NULL DEFAULT 23.35;");
}

bool hasColumn(SqliteConnection& connection, const QString& table, const QString& column) {
    const Rows columns = connection.query(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    return std::any_of(columns.cbegin(), columns.cend(), [&](const Row& row) {
        return row.value(QStringLiteral("name")).toString() == column;
    });
}

// Table and column names come from the fixed lists above, never from the file.
void addMissingColumns(SqliteConnection& connection, std::span<const ColumnAddition> additions) {
    for (const ColumnAddition& addition : additions) {
        const QString table = QString::fromLatin1(addition.table);
        const QString column = QString::fromLatin1(addition.column);
        if (!hasColumn(connection, table, column))
            connection.executeScript(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                         .arg(table, column, QString::fromLatin1(addition.definition)));
    }
}

// Read in one query: every open of the file asks after all the added indexes.
QSet<QString> indexNames(SqliteConnection& connection) {
    QSet<QString> names;
    for (const Row& row :
         connection.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")))
        names.insert(row.value(QStringLiteral("name")).toString());
    return names;
}

// A file of a later release may lack the table or column; it then gets no index.
bool needsIndex(SqliteConnection& connection, const AddedIndex& index, const QSet<QString>& existing) {
    return !existing.contains(QString::fromLatin1(index.name)) &&
           hasColumn(connection, QString::fromLatin1(index.table), QString::fromLatin1(index.firstColumn));
}

bool needsAnyIndex(SqliteConnection& connection) {
    const QSet<QString> existing = indexNames(connection);
    return std::any_of(std::begin(kAddedIndexes), std::end(kAddedIndexes),
                       [&](const AddedIndex& index) { return needsIndex(connection, index, existing); });
}

void addMissingIndexes(SqliteConnection& connection) {
    const QSet<QString> existing = indexNames(connection);
    for (const AddedIndex& index : kAddedIndexes)
        if (needsIndex(connection, index, existing))
            connection.executeScript(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                         .arg(QLatin1String(index.name), QLatin1String(index.table),
                                              QLatin1String(index.columns)));
}

void createSchema(SqliteConnection& connection) {
    connection.executeScript(schema::createTablesScript());
    DatabaseHelper::createSicknessTable(connection);
    addMissingColumns(connection, kRepairedColumns);
    connection.execute(schema::insertSettingsSeedStatement());
}

void upgradeSchema(SqliteConnection& connection, int fromVersion) {
    if (fromVersion < 2)
        connection.executeScript(demoColumnsScript());
    if (fromVersion < 3)
        connection.executeScript(overtimeAndSspColumnsScript());
    if (fromVersion < 4)
        addMissingColumns(connection, kPhotoPathColumn);
    if (fromVersion < 5) {
        DatabaseHelper::createSicknessTable(connection);
        addMissingColumns(connection, kRepairedColumns);
    }
    if (fromVersion < 6)
        addMissingColumns(connection, kSspSelectionColumns);
}

} // namespace

void prepareSchema(SqliteConnection& connection) {
    // Has no effect inside a transaction, so it comes first.
    connection.executeScript(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (connection.userVersion() == kSchemaVersion && !needsAnyIndex(connection) &&
        !productive_time_tables::areMissing(connection) && !minimum_wage_table::isMissing(connection) &&
        !retention_table::isMissing(connection))
        return;

    Transaction transaction(connection, Transaction::Mode::Exclusive);
    const int version = connection.userVersion();
    if (version < 0)
        throw DatabaseError(QStringLiteral("Unsupported database version %1").arg(version));
    if (version == 0)
        createSchema(connection);
    else if (version < kSchemaVersion)
        upgradeSchema(connection, version);
    addMissingIndexes(connection);
    // A file of a later release keeps the tables it has.
    if (version <= kSchemaVersion && productive_time_tables::areMissing(connection))
        productive_time_tables::create(connection);
    if (version <= kSchemaVersion && minimum_wage_table::isMissing(connection))
        minimum_wage_table::createWithPublishedRates(connection);
    if (version <= kSchemaVersion && retention_table::isMissing(connection))
        retention_table::create(connection);
    connection.executeScript(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    transaction.commit();
}

} // namespace vexlow

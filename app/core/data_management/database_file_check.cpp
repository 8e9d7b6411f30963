/*
 * Checks, without writing to it, whether a file on disk is a readable database of this
 * application. requireSqliteFile compares the opening bytes. requireVexlowDatabaseFile then opens
 * a ReadOnlyDatabase and runs the integrity, table and version checks through firstColumn, while
 * storedSchemaVersion reads only the version. Refusals are thrown as InvalidArgumentError, with
 * damage worded through refuseDamaged.
 */
#include "core/data_management/database_file_check.h"

#include "core/database/schema_migrations.h"
#include "core/errors.h"

#include <QFile>
#include <QStringList>
#include <sqlite3.h>

namespace vexlow {
namespace {

// The explicit size keeps the closing NUL byte, so all 16 bytes are compared.
const QByteArray kSqliteHeader("SQLite format 3\0", 16);
constexpr int kOldestReadableVersion = 1;

// The tables every release since the first has created; a file without them is someone else's database.
constexpr const char* kRequiredTables[] = {"companies",        "employees",    "employment_records",
                                           "company_defaults", "app_settings", "audit_log"};

[[noreturn]] void refuseDamaged(const QString& reason) {
    throw InvalidArgumentError(QStringLiteral("The file is damaged: %1").arg(reason));
}

// A connection that cannot write, so checking a file never changes it (not even a journal rollback).
class ReadOnlyDatabase {
public:
    explicit ReadOnlyDatabase(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // The message is read before closing, because sqlite3_open_v2 can hand back a handle
            // even when opening fails, and that handle must still be closed.
            const QString reason = lastError();
            sqlite3_close(m_db);
            refuseDamaged(reason);
        }
    }
    ~ReadOnlyDatabase() { sqlite3_close(m_db); }
    ReadOnlyDatabase(const ReadOnlyDatabase&) = delete;
    ReadOnlyDatabase& operator=(const ReadOnlyDatabase&) = delete;

    // The first column of every row as text; SQLite's own failure counts as damage.
    QStringList firstColumn(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            refuseDamaged(lastError());
        QStringList values;
        int rc = SQLITE_ROW;
        // Steps until SQLite stops returning rows; anything other than SQLITE_DONE at the end
        // means the read failed part way.
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            values.append(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE)
            refuseDamaged(lastError());
        return values;
    }

private:
    // A null handle means SQLite could not allocate one, hence the fixed message.
    QString lastError() const { return QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory"); }

    sqlite3* m_db = nullptr;
};

void requireIntact(const ReadOnlyDatabase& database) {
    const QStringList problems = database.firstColumn("PRAGMA quick_check");
    // A sound file answers with the single row ok; otherwise the first problem reported is the
    // reason given.
    if (problems != QStringList{QStringLiteral("ok")})
        refuseDamaged(problems.isEmpty() ? QStringLiteral("the integrity check gave no answer")
                                         : problems.first());
}

void requireOwnTables(const ReadOnlyDatabase& database) {
    const QStringList tables = database.firstColumn("SELECT name FROM sqlite_master WHERE type = 'table'");
    QStringList missing;
    for (const char* table : kRequiredTables)
        if (!tables.contains(QLatin1String(table)))
            missing.append(QLatin1String(table));
    if (missing.isEmpty())
        return;
    // Example: with app_settings and audit_log missing, the message ends "no app_settings,
    // audit_log tables."
    throw InvalidArgumentError(
        QStringLiteral("The file is not a Vexlow database: it has no %1 table%2.")
            .arg(missing.join(QStringLiteral(", ")), missing.size() == 1 ? QString() : QStringLiteral("s")));
}

int userVersion(const ReadOnlyDatabase& database) {
    // No row gives an empty value and so version 0.
    return database.firstColumn("PRAGMA user_version").value(0).toInt();
}

void requireReadableVersion(const ReadOnlyDatabase& database) {
    const int version = userVersion(database);
    // A file recording no version gives 0 and is refused like any version outside the range.
    if (version < kOldestReadableVersion || version > kSchemaVersion)
        throw InvalidArgumentError(
            QStringLiteral(
                "The file has database version %1; this version of Vexlow opens versions %2 to %3.")
                .arg(version)
                .arg(kOldestReadableVersion)
                .arg(kSchemaVersion));
}

} // namespace

void requireSqliteFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InvalidArgumentError(QStringLiteral("The file cannot be read: %1").arg(file.errorString()));
    // A file shorter than 16 bytes gives a shorter header, which fails the comparison below.
    const QByteArray header = file.read(kSqliteHeader.size());
    if (file.error() != QFileDevice::NoError)
        throw InvalidArgumentError(QStringLiteral("The file cannot be read: %1").arg(file.errorString()));
    if (header != kSqliteHeader)
        throw InvalidArgumentError(QStringLiteral("The file is not an SQLite database."));
}

void requireVexlowDatabaseFile(const QString& path) {
    // The version is checked last, so a foreign SQLite file is reported as missing tables rather
    // than as a wrong version.
    requireSqliteFile(path);
    const ReadOnlyDatabase database(path);
    requireIntact(database);
    requireOwnTables(database);
    requireReadableVersion(database);
}

int storedSchemaVersion(const QString& path) {
    // Opens without the other checks; a file SQLite cannot read still throws the damaged-file
    // error.
    return userVersion(ReadOnlyDatabase(path));
}

} // namespace vexlow

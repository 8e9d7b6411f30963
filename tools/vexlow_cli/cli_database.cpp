/*
 * Selects and opens the database a command names through the shared DatabaseHelper and checks ids
 * from the command line against its tables. One of the use functions has to run before database()
 * or any existing...Id call, since those query the helper's current connection. Failures while
 * checking or opening the file are rethrown as InvalidArgumentError naming the path.
 */
#include "cli_database.h"

#include "cli_text.h"
#include "core/data_management/database_file_check.h"
#include "core/database/database_helper.h"
#include "core/errors.h"

#include <QFileInfo>

namespace vexlow::cli {
namespace {

// Wraps the underlying message so the user sees both the refused path and the reason.
[[noreturn]] void refuseDatabase(const QString& path, const VexlowError& error) {
    throw InvalidArgumentError(
        QStringLiteral("cannot use %1 as the database: %2").arg(quoted(path), error.message()));
}

// What an id on the command line names; the table is fixed here, never taken from outside input.
struct IdKind {
    // Spliced into the SQL text, so it must stay one of the fixed constants below.
    const char* table;
    const char* noun;
    // Article placed before the noun in the "is not a/an ... id" message.
    const char* article;
};

constexpr IdKind kCompany{"companies", "company", "a"};
constexpr IdKind kEmployee{"employees", "employee", "an"};
constexpr IdKind kProject{"projects", "project", "a"};
constexpr IdKind kCalculation{"quick_calculations", "saved calculation", "a"};
constexpr IdKind kSubcontractor{"subcontractors", "subcontractor", "a"};

// Parses the trimmed text as a positive integer, then confirms a row with that id exists; for
// example " 7 " becomes 7, while "0", "-3" or "7a" is refused before any query runs.
qint64 existingId(const QString& text, const IdKind& kind) {
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        throw InvalidArgumentError(
            QStringLiteral("%1 is not %2 %3 id")
                .arg(quoted(text), QLatin1String(kind.article), QLatin1String(kind.noun)));
    // The id is bound as a parameter; only the fixed table name is put into the SQL text.
    const Rows found = database().query(
        QStringLiteral("SELECT id FROM %1 WHERE id = ?").arg(QLatin1String(kind.table)), {id});
    if (found.isEmpty())
        throw InvalidArgumentError(
            QStringLiteral("there is no %1 with id %2").arg(QLatin1String(kind.noun)).arg(id));
    return id;
}

} // namespace

// Refuses a missing file up front, because useDatabaseCreatingIt would otherwise create it.
void useExistingDatabase(const QString& path) {
    if (!QFileInfo::exists(path))
        throw InvalidArgumentError(QStringLiteral("database file %1 does not exist").arg(quoted(path)));
    useDatabaseCreatingIt(path);
}

// Selects the file, then opens the connection at once, so a file that cannot be opened is reported
// now with its path rather than at the first query.
void useDatabaseCreatingIt(const QString& path) {
    useDatabaseFileUnopened(path);
    try {
        DatabaseHelper::instance().database();
    } catch (const VexlowError& error) {
        refuseDatabase(path, error);
    }
}

// An existing file must pass the Vexlow database check before it is selected; a missing path is
// selected without any check, and nothing is opened here.
void useDatabaseFileUnopened(const QString& path) {
    try {
        if (QFileInfo::exists(path))
            requireVexlowDatabaseFile(path);
    } catch (const VexlowError& error) {
        refuseDatabase(path, error);
    }
    // Outside the try, so an error thrown while selecting the file is not rewrapped with the path.
    DatabaseHelper::instance().useDatabaseFile(path);
}

SqliteConnection& database() {
    return DatabaseHelper::instance().database();
}

qint64 existingCompanyId(const QString& text) {
    return existingId(text, kCompany);
}

qint64 existingEmployeeId(const QString& text) {
    return existingId(text, kEmployee);
}

qint64 existingProjectId(const QString& text) {
    return existingId(text, kProject);
}

qint64 existingCalculationId(const QString& text) {
    return existingId(text, kCalculation);
}

qint64 existingSubcontractorId(const QString& text) {
    return existingId(text, kSubcontractor);
}

QList<qint64> existingCompanyIds(const QString& commaSeparated) {
    QList<qint64> ids;
    // QString::split keeps empty parts by default, so "1,,2" or a trailing comma is refused as not
    // a company id.
    for (const QString& part : commaSeparated.split(QLatin1Char(','))) {
        const qint64 id = existingCompanyId(part);
        // Duplicates are compared after parsing, so "3" and " 3" count as the same id and are
        // refused.
        if (ids.contains(id))
            throw InvalidArgumentError(QStringLiteral("company id %1 is listed twice").arg(id));
        ids.append(id);
    }
    return ids;
}

} // namespace vexlow::cli

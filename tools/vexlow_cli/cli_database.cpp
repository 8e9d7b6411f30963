#include "cli_database.h"

#include "cli_text.h"
#include "core/data_management/database_file_check.h"
#include "core/database/database_helper.h"
#include "core/errors.h"

#include <QFileInfo>

namespace vexlow::cli {
namespace {

void open(const QString& path) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    helper.useDatabaseFile(path);
    helper.database();
}

} // namespace

void useExistingDatabase(const QString& path) {
    if (!QFileInfo::exists(path))
        throw InvalidArgumentError(QStringLiteral("database file %1 does not exist").arg(quoted(path)));
    useDatabaseCreatingIt(path);
}

void useDatabaseCreatingIt(const QString& path) {
    try {
        if (QFileInfo::exists(path))
            requireVexlowDatabaseFile(path);
        open(path);
    } catch (const VexlowError& error) {
        throw InvalidArgumentError(
            QStringLiteral("cannot use %1 as the database: %2").arg(quoted(path), error.message()));
    }
}

SqliteConnection& database() {
    return DatabaseHelper::instance().database();
}

qint64 existingCompanyId(const QString& text) {
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        throw InvalidArgumentError(QStringLiteral("%1 is not a company id").arg(quoted(text)));
    const Rows found = database().query(QStringLiteral("SELECT id FROM companies WHERE id = ?"), {id});
    if (found.isEmpty())
        throw InvalidArgumentError(QStringLiteral("there is no company with id %1").arg(id));
    return id;
}

QList<qint64> existingCompanyIds(const QString& commaSeparated) {
    QList<qint64> ids;
    for (const QString& part : commaSeparated.split(QLatin1Char(','))) {
        const qint64 id = existingCompanyId(part);
        if (ids.contains(id))
            throw InvalidArgumentError(QStringLiteral("company id %1 is listed twice").arg(id));
        ids.append(id);
    }
    return ids;
}

} // namespace vexlow::cli

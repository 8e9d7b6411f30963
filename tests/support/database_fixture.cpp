/*
 * Gives each test a fresh database: it closes the shared DatabaseHelper connection and deletes its
 * file before the test, then closes the connection again afterwards. The query helpers all go
 * through that same connection.
 */
#include "support/database_fixture.h"

#include "core/database/database_helper.h"

#include <QFile>

namespace vexlow::test {

void DatabaseFixture::SetUp() {
    DatabaseHelper::instance().closeDatabase();
    // The connection is closed first, so the file is no longer held open when it is removed.
    QFile::remove(DatabaseHelper::instance().getDatabasePath());
}

void DatabaseFixture::TearDown() {
    DatabaseHelper::instance().closeDatabase();
}

SqliteConnection& DatabaseFixture::db() {
    return DatabaseHelper::instance().database();
}

qint64 DatabaseFixture::count(const QString& sql, const QVariantList& params) {
    return firstIntValue(db().query(sql, params)).value_or(-1);
}

qint64 DatabaseFixture::rowsIn(const char* table) {
    return count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
}

Row DatabaseFixture::onlyRow(const QString& sql, const QVariantList& params) {
    const Rows rows = db().query(sql, params);
    EXPECT_EQ(rows.size(), 1) << sql.toStdString();
    // On zero rows, value(0) returns an empty Row, so the test goes on after the recorded failure.
    return rows.value(0);
}

} // namespace vexlow::test

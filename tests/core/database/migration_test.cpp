/*
 * Checks prepareSchema's upgrades on files from writeLegacyDatabase and on unusual versions.
 * Versions 1, 3, 4 and 5 must end with the same schema as a new file, except for one per-version
 * column default. Version 5 sickness rows must keep their data and gain legacy values. A file from
 * a later version keeps its tables and is stamped 6, and a version 6 file missing the bonus index
 * gains it. A negative version is refused with nothing changed. newFileSchema supplies the
 * reference snapshot from a fresh file in the same temporary folder.
 */
#include "legacy_schema_fixture.h"
#include "schema_snapshot_fixture.h"

#include "core/database/database_helper.h"
#include "core/errors.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

class MigrationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Each call creates new.db in the fixture's folder; every test here calls it at most once.
    SchemaSnapshot newFileSchema() {
        SqliteConnection connection = SqliteConnection::open(path(QStringLiteral("new.db")));
        prepareSchema(connection);
        return readSchema(connection);
    }

    QTemporaryDir m_dir;
};

// Returns a copy of the schema in which the ssp_daily_rate column line of quick_calculations
// carries the given default. Upgraded files differ from a new file only in that default.
SchemaSnapshot withSspDailyRateDefault(SchemaSnapshot schema, const std::string& value) {
    for (std::string& line : schema["quick_calculations"]) {
        // Matching the name followed by a space keeps a longer column name with the same prefix
        // from being replaced.
        if (line.starts_with("ssp_daily_rate "))
            line = "ssp_daily_rate REAL NN =" + value;
    }
    return schema;
}

TEST_F(MigrationTest, OlderFilesReachTheNewFileSchema) {
    struct Case {
        int version;
        std::string sspDailyRateDefault;
    };
    // The expected default is 23.35 for the version 1 file and 24.65 for versions 3 to 5.
    const Case cases[] = {{1, "23.35"}, {3, "24.65"}, {4, "24.65"}, {5, "24.65"}};
    const SchemaSnapshot newFile = newFileSchema();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const QString file = path(QStringLiteral("v%1.db").arg(c.version));
        writeLegacyDatabase(file, c.version);
        SqliteConnection connection = SqliteConnection::open(file);
        const SchemaSnapshot expected = withSspDailyRateDefault(newFile, c.sspDailyRateDefault);
        // Guards against a fixture that already matches the target, which would let the check
        // after prepareSchema pass without any upgrade running.
        ASSERT_NE(readSchema(connection), expected) << "the fixture must lack something";

        prepareSchema(connection);

        EXPECT_EQ(readSchema(connection), expected);
        EXPECT_EQ(connection.userVersion(), 6);
        EXPECT_EQ(countRows(connection, QStringLiteral("app_settings")), 1);
    }
}

TEST_F(MigrationTest, Version5SicknessRowsKeepTheirDataAndReadAsLegacy) {
    const QString file = path(QStringLiteral("v5.db"));
    writeLegacyDatabase(file, 5);
    SqliteConnection connection = SqliteConnection::open(file);
    connection.executeScript(QStringLiteral(
        "INSERT INTO companies (id, name) VALUES (1, 'Acme');"
        "INSERT INTO employees (id, first_name, last_name) VALUES (1, 'Ann', 'Able');"
        "INSERT INTO employee_sickness (employee_id, company_id, start_date, end_date, qualifying_weekdays, "
        "qualifying_days, amount, status) VALUES (1, 1, '2025-01-06T00:00:00.000Z', "
        "'2025-01-10T00:00:00.000Z', "
        "'[1,2,3,4,5]', 2, 23.35, 'paid');"));

    prepareSchema(connection);

    // The upgrade to 6 keeps the amount and qualifying days, fills calculation_basis with "legacy"
    // and leaves ssp_dates NULL.
    const Rows rows = connection.query(QStringLiteral(
        "SELECT calculation_basis, ssp_dates, amount, qualifying_days FROM employee_sickness"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("calculation_basis")), QStringLiteral("legacy"));
    EXPECT_TRUE(rows.first().value(QStringLiteral("ssp_dates")).isNull());
    EXPECT_EQ(rows.first().value(QStringLiteral("amount")).toDouble(), 23.35);
    EXPECT_EQ(rows.first().value(QStringLiteral("qualifying_days")).toLongLong(), 2);
}

TEST_F(MigrationTest, FileFromALaterReleaseKeepsItsTablesAndBecomesVersion6) {
    SqliteConnection connection = SqliteConnection::open(path(QStringLiteral("later.db")));
    connection.executeScript(QStringLiteral("CREATE TABLE future_things (id INTEGER PRIMARY KEY, label TEXT);"
                                            "INSERT INTO future_things (label) VALUES ('kept');"
                                            "PRAGMA user_version = 9;"));
    const SchemaSnapshot before = readSchema(connection);

    prepareSchema(connection);

    // The schema is unchanged, so prepareSchema created none of its own tables in this file, yet
    // it still set the user version to 6.
    EXPECT_EQ(readSchema(connection), before);
    EXPECT_EQ(countRows(connection, QStringLiteral("future_things")), 1);
    EXPECT_EQ(connection.userVersion(), 6);
}

// A version 6 file from before the bonus index (a backup, a restore) gains it on open and stays version 6.
TEST_F(MigrationTest, Version6FileWithoutTheBonusIndexGainsIt) {
    const SchemaSnapshot newFile = newFileSchema();
    SqliteConnection connection = SqliteConnection::open(path(QStringLiteral("v6.db")));
    prepareSchema(connection);
    // Removes only the bonus index, leaving a version 6 file that lacks it.
    connection.executeScript(QStringLiteral("DROP INDEX idx_employee_bonuses_record"));
    ASSERT_NE(readSchema(connection), newFile);

    // Running prepareSchema again restores the index without changing the version.
    prepareSchema(connection);

    EXPECT_EQ(readSchema(connection), newFile);
    EXPECT_EQ(connection.userVersion(), 6);
}

TEST_F(MigrationTest, NegativeVersionIsRefusedAndLeftAlone) {
    SqliteConnection connection = SqliteConnection::open(path(QStringLiteral("odd.db")));
    connection.executeScript(
        QStringLiteral("CREATE TABLE things (id INTEGER PRIMARY KEY); PRAGMA user_version = -1;"));

    // A negative user version throws DatabaseError. The version and the lone table show that
    // nothing was created or changed.
    EXPECT_THROW(prepareSchema(connection), DatabaseError);

    EXPECT_EQ(connection.userVersion(), -1);
    EXPECT_EQ(tableNames(connection), Lines{"things"});
}

} // namespace
} // namespace vexlow::test

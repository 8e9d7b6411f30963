/*
 * Tests the DatabaseHelper singleton: where its file lives, how database() opens, creates or
 * upgrades that file, and how failures are reported. Failures come as DatabaseOpenError with a
 * reason, the path and a message, and they leave the file's bytes untouched. The fixture closes
 * the connection and deletes the file around every test, so each database() call starts either
 * from nothing or from bytes the test just wrote. Several tests show that a failed open holds
 * nothing over, because the next database() call tries again. The audit tests check that
 * writeAudit writes one stamped row through whichever connection it is given.
 */
#include "legacy_schema_fixture.h"
#include "schema_snapshot_fixture.h"

#include "core/database/audit_writer.h"
#include "core/database/database_helper.h"
#include "core/database/database_open_error.h"
#include "core/errors.h"
#include "core/utils/date_time.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Every test starts and ends with no connection held and no database file.
class DatabaseHelperTest : public ::testing::Test {
protected:
    // Runs both before and after each test so no test inherits, or leaves behind, an open
    // connection or a file.
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static DatabaseHelper& helper() { return DatabaseHelper::instance(); }
    static QString databasePath() { return helper().getDatabasePath(); }

private:
    // Closes first so the file is not held open while it is removed. The result of remove is
    // ignored because the file may not exist.
    static void reset() {
        helper().closeDatabase();
        QFile::remove(databasePath());
    }
};

TEST_F(DatabaseHelperTest, FileLiesInTheApplicationDataFolder) {
    // The expected path is built from XDG_DATA_HOME, so the test environment must set that
    // variable.
    const QString expected =
        QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Orvane/Vexlow/vexlow.db");
    EXPECT_EQ(databasePath(), expected);
    // The folder exists although this test has not called database().
    EXPECT_TRUE(QFileInfo(databasePath()).dir().exists());
}

TEST_F(DatabaseHelperTest, ReopensTheFileAfterClose) {
    SqliteConnection& first = helper().database();
    first.execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Acme')"));

    helper().closeDatabase();
    // closeDatabase invalidates the earlier reference. The next database() call opens the file
    // again and finds the inserted row.
    EXPECT_FALSE(first.isOpen());
    EXPECT_EQ(countRows(helper().database(), QStringLiteral("companies")), 1);

    // A new file takes the old one's place while the connection is closed (a damaged file set aside).
    helper().closeDatabase();
    // The removal succeeds only because the connection was closed just before.
    ASSERT_TRUE(QFile::remove(databasePath()));
    SqliteConnection& reopened = helper().database();
    EXPECT_EQ(countRows(reopened, QStringLiteral("companies")), 0);
    // A freshly created file starts with one app_settings row and user version 6.
    EXPECT_EQ(countRows(reopened, QStringLiteral("app_settings")), 1);
    EXPECT_EQ(reopened.userVersion(), 6);
}

TEST_F(DatabaseHelperTest, FileThatIsNoDatabaseIsLeftAloneAndTheNextCallRetries) {
    const QByteArray junk(4096, 'x');
    {
        QFile file(databasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(junk);
    }

    // 4096 bytes of 'x' are not a database. The call throws, and the bytes below show the file was
    // neither deleted nor overwritten.
    EXPECT_THROW(helper().database(), DatabaseError);

    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), junk);
    file.close();
    ASSERT_TRUE(QFile::remove(databasePath()));
    // Once the junk is gone the same call creates a new file, so the failed attempt left no broken
    // state cached.
    EXPECT_EQ(helper().database().userVersion(), 6);
}

// What a damaged or unreachable file gives: the step that failed, the file's path, SQLite's words, and the
// file's bytes as they were.
TEST_F(DatabaseHelperTest, OpenFailureSaysWhyAndWhereAndLeavesTheFileAlone) {
    // The bytes come from a fixed formula, so the damaged content is the same on every run.
    QByteArray damaged(100 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < damaged.size(); ++i)
        damaged[i] = static_cast<char>((i * 7919 + 13) % 251);
    {
        QFile file(databasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    try {
        helper().database();
        ADD_FAILURE() << "a damaged file opened";
    } catch (const DatabaseOpenError& error) {
        EXPECT_EQ(error.reason(), DatabaseOpenError::Reason::NotADatabase);
        EXPECT_EQ(error.path(), databasePath());
        // The message is a fixed sentence followed by SQLite's own error text after the colon.
        EXPECT_EQ(
            error.message(),
            QStringLiteral("The data file is damaged or is not a Vexlow database: file is not a database"));
    }
    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);

    QTemporaryDir folder;
    const QString unreachable = folder.filePath(QStringLiteral("missing/vexlow.db"));
    // Points the helper at a file in a folder that does not exist. This gives CannotOpen rather
    // than NotADatabase.
    helper().useDatabaseFile(unreachable);
    try {
        helper().database();
        ADD_FAILURE() << "a file in a missing folder opened";
    } catch (const DatabaseOpenError& error) {
        EXPECT_EQ(error.reason(), DatabaseOpenError::Reason::CannotOpen);
        EXPECT_EQ(error.path(), unreachable);
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("The data file cannot be opened: ")))
            << error.message().toStdString();
    }
    // Clears the override with an empty path before the temporary folder is deleted at the end of
    // the scope.
    helper().useDatabaseFile({});
}

// Another program holding its write lock past the busy timeout makes the file busy, not damaged; once the
// lock is gone the same file opens with everything in it.
TEST_F(DatabaseHelperTest, AFileLockedByAnotherProgramIsBusyNotDamaged) {
    // Closes after the insert so the file is complete and unlocked before the other connection
    // takes its lock.
    helper().database().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Kept Ltd')"));
    helper().closeDatabase();
    {
        SqliteConnection other = SqliteConnection::open(databasePath());
        // The other connection's exclusive lock outlasts the helper's busy timeout, so the open
        // fails with Busy.
        other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        try {
            helper().database();
            ADD_FAILURE() << "a locked file opened";
        } catch (const DatabaseOpenError& error) {
            EXPECT_EQ(error.reason(), DatabaseOpenError::Reason::Busy);
            EXPECT_TRUE(error.message().contains(QStringLiteral("in use by another program")))
                << error.message().toStdString();
        }
        // Releasing the lock lets the next database() call open the same file with its row intact.
        other.execute(QStringLiteral("ROLLBACK"));
    }
    EXPECT_EQ(countRows(helper().database(), QStringLiteral("companies")), 1);
}

TEST_F(DatabaseHelperTest, FailedUpgradeLeavesTheFileAsItWasAndIsRetried) {
    // Builds a version 1 file. Adding a stray employee_sickness table makes the step that creates
    // that table fail after earlier steps have run.
    writeLegacyDatabase(databasePath(), 1);
    SchemaSnapshot before;
    {
        // A stray table makes the sickness step fail after the earlier steps already ran.
        SqliteConnection connection = SqliteConnection::open(databasePath());
        connection.executeScript(QStringLiteral("CREATE TABLE employee_sickness (id INTEGER PRIMARY KEY)"));
        before = readSchema(connection);
    }

    try {
        helper().database();
        ADD_FAILURE() << "the failing upgrade succeeded";
    } catch (const DatabaseOpenError& error) {
        EXPECT_EQ(error.reason(), DatabaseOpenError::Reason::MigrationFailed);
    }

    {
        SqliteConnection connection = SqliteConnection::open(databasePath());
        // The schema and user version match what they were before, so the whole upgrade was
        // undone, not just the failing step.
        EXPECT_EQ(readSchema(connection), before);
        EXPECT_EQ(connection.userVersion(), 1);
        // Dropping the stray table lets the retry below run every step to version 6.
        connection.executeScript(QStringLiteral("DROP TABLE employee_sickness"));
    }
    SqliteConnection& repaired = helper().database();
    EXPECT_EQ(repaired.userVersion(), 6);
    EXPECT_EQ(columnLines(repaired, QStringLiteral("employee_sickness")).size(), 15u);
}

TEST_F(DatabaseHelperTest, AuditWriterWritesOneRowStampedWithLocalTime) {
    struct Case {
        std::optional<qint64> companyId;
        std::optional<QString> notes;
    };
    // One case sets a company and notes; the other sets neither, and both must then be stored as
    // NULL.
    const Case cases[] = {{7, QStringLiteral("Employee Ann Able added")}, {std::nullopt, std::nullopt}};
    SqliteConnection& database = helper().database();
    for (const Case& c : cases) {
        // Clears the table per case so exactly one row is expected.
        database.executeScript(QStringLiteral("DELETE FROM audit_log"));
        // The created_at stamp must fall between these two local times. They are compared as ISO
        // strings of the same form.
        const QString before = toIsoLocal(QDateTime::currentDateTime());
        writeAudit(database,
                   {QStringLiteral("create"), QStringLiteral("employee"), 42, c.companyId, c.notes});
        const QString after = toIsoLocal(QDateTime::currentDateTime());

        const Rows rows = database.query(QStringLiteral("SELECT * FROM audit_log"));
        ASSERT_EQ(rows.size(), 1);
        const Row& row = rows.first();
        EXPECT_EQ(row.value(QStringLiteral("action")), QStringLiteral("create"));
        EXPECT_EQ(row.value(QStringLiteral("entity_id")).toLongLong(), 42);
        EXPECT_EQ(row.value(QStringLiteral("entity_type")), QStringLiteral("employee"));
        EXPECT_EQ(row.value(QStringLiteral("company_id")), c.companyId ? QVariant(*c.companyId) : QVariant());
        EXPECT_EQ(row.value(QStringLiteral("notes")), c.notes ? QVariant(*c.notes) : QVariant());
        for (const char* empty : {"field_name", "old_value", "new_value"})
            EXPECT_TRUE(row.value(QString::fromLatin1(empty)).isNull()) << empty;
        const QString createdAt = row.value(QStringLiteral("created_at")).toString();
        EXPECT_GE(createdAt, before);
        EXPECT_LE(createdAt, after);
    }
}

// writeAudit writes through the connection it is given, inside that connection's open transaction.
// The rolled-back pass leaves nothing and the committed pass leaves one row, while the helper's
// own file gets none.
TEST_F(DatabaseHelperTest, AuditWriterJoinsTheTransactionOfItsConnection) {
    QTemporaryDir dir;
    SqliteConnection executor = SqliteConnection::open(dir.filePath(QStringLiteral("other.db")));
    prepareSchema(executor);
    SqliteConnection& held = helper().database();
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit);
        Transaction transaction(executor, Transaction::Mode::Immediate);
        writeAudit(executor, {QStringLiteral("delete"), QStringLiteral("project"), 3, 1, std::nullopt});
        if (commit)
            transaction.commit();
    }
    EXPECT_EQ(countRows(executor, QStringLiteral("audit_log")), 1);
    EXPECT_EQ(countRows(held, QStringLiteral("audit_log")), 0);
}

} // namespace
} // namespace vexlow::test

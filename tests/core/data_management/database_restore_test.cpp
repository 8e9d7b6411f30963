/*
 * Checks DatabaseRestore. restoreFrom takes a chosen backup; restoreFile takes an explicit target,
 * a progress callback and, in one test, a timeout of 200. A restore refuses files that are
 * unreadable, not SQLite, damaged, lacking the application's tables, or outside versions 1 to 6,
 * and then changes nothing. A successful one keeps the replaced data as a before-restore copy in
 * the data folder and returns that path. It writes into the live file, so connections already open
 * on it carry on. Backups come from copyOfDatabase, a plain file copy made without the code under
 * test.
 */
#include "data_management_fixture.h"

#include "core/data_management/database_restore.h"
#include "core/database/database_helper.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

namespace vexlow::test {
namespace {

using DatabaseRestoreTest = BackupFilesFixture;

void setUserVersion(const QString& path, int version) {
    // The temporary connection changes only the version number; tables and rows stay those of the
    // copied file.
    SqliteConnection::open(path).executeScript(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

void insertCompanyInto(SqliteConnection& connection, const QString& name) {
    connection.execute(QStringLiteral("INSERT INTO companies (name) VALUES (?)"), {name});
}

bool isSafetyCopyName(const QString& path) {
    return QRegularExpression(QStringLiteral("^vexlow\\.db\\.before-restore-\\d{8}-\\d{6}$"))
        .match(QFileInfo(path).fileName())
        .hasMatch();
}

TEST_F(DatabaseRestoreTest, RefusesWhatIsNotThisApplicationsDatabaseAndKeepsTheCurrentOne) {
    // Forty long rows spread the file over several pages, so halving it or scrambling its body
    // hits table data, not just the first page.
    for (int i = 0; i < 40; ++i)
        insertCompany(QStringLiteral("Company %1 with a long enough name to fill some pages").arg(i));
    const QString good = copyOfDatabase("good.db");
    const QByteArray goodBytes = fileBytes(good);
    // Writes an altered copy of the good file's bytes under name and returns its path.
    const auto changedCopy = [&](const char* name, const std::function<void(QByteArray&)>& change) {
        QByteArray bytes = goodBytes;
        change(bytes);
        writeFile(outside(name), bytes);
        return outside(name);
    };

    const struct {
        const char* name;
        std::function<QString()> make;
        const char* error;
    } cases[] = {
        {"text file",
         [&] {
             writeFile(outside("notes.txt"), "Payroll notes\nnothing to see\n");
             return outside("notes.txt");
         },
         "The file is not an SQLite database."},
        {"empty file",
         [&] {
             writeFile(outside("empty.db"), {});
             return outside("empty.db");
         },
         "The file is not an SQLite database."},
        {"missing file", [&] { return outside("missing.db"); }, "The file cannot be read: "},
        {"folder", [&] { return outside(""); }, "The file cannot be read: "},
        {"truncated",
         [&] { return changedCopy("truncated.db", [](QByteArray& b) { b.truncate(b.size() / 2); }); },
         "The file is damaged: "},
        {"scrambled pages",
         [&] {
             return changedCopy("scrambled.db", [](QByteArray& b) {
                 // Starting at offset 100 leaves SQLite's 100-byte file header intact. The file
                 // still looks like SQLite, and only a check of its pages reveals the damage.
                 for (qsizetype i = 100; i < b.size(); i += 7)
                     b[i] = static_cast<char>(0xA5);
             });
         },
         "The file is damaged: "},
        {"another program's database",
         [&] {
             // This file has a companies table and the current version number, but lacks the
             // application's other tables, which the message lists.
             SqliteConnection::open(outside("other.db"))
                 .executeScript(QStringLiteral("CREATE TABLE companies (id INTEGER PRIMARY KEY, name TEXT);"
                                               "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);"
                                               "PRAGMA user_version = 6;"));
             return outside("other.db");
         },
         "The file is not a Vexlow database: it has no employees, employment_records, company_defaults, "
         "app_settings, audit_log tables."},
        {"version 0",
         [&] {
             QFile::copy(good, outside("version0.db"));
             setUserVersion(outside("version0.db"), 0);
             return outside("version0.db");
         },
         "The file has database version 0; this version of Vexlow opens versions 1 to 6."},
        {"version 7",
         [&] {
             QFile::copy(good, outside("version7.db"));
             setUserVersion(outside("version7.db"), 7);
             return outside("version7.db");
         },
         "The file has database version 7; this version of Vexlow opens versions 1 to 6."},
    };
    const QStringList companiesBefore = companyNames(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString chosen = c.make();
        const QByteArray chosenBytes = fileBytes(chosen);

        // Each refusal must begin with its message and leave the live data, the data folder (no
        // safety copy) and the chosen file's bytes exactly as they were.
        const QString error = errorOf([&] { DatabaseRestore::restoreFrom(chosen); });
        EXPECT_TRUE(error.startsWith(QLatin1String(c.error))) << error.toStdString();
        EXPECT_EQ(companyNames(db()), companiesBefore);
        EXPECT_EQ(dataFolderFiles(), QStringList{QStringLiteral("vexlow.db")});
        EXPECT_EQ(fileBytes(chosen), chosenBytes);
    }
}

// Another program (the open application, a script) keeps its connection across the restore: it reads the
// restored data at once, and what it writes afterwards lands in the live file, not in the safety copy.
TEST_F(DatabaseRestoreTest, OpenConnectionsReadTheRestoredDataAndGoOnWritingIntoTheLiveFile) {
    insertCompany(QStringLiteral("Alder Construction Ltd"));
    const QString backup = copyOfDatabase("backup.db");
    const QByteArray backupBytes = fileBytes(backup);
    insertCompany(QStringLiteral("Birch Joinery Ltd"));
    SqliteConnection other = SqliteConnection::open(databasePath());
    // The second connection sees both companies before the restore.
    ASSERT_EQ(companyNames(other).size(), 2);

    // The backup holds only the first company, so the second leaves the live file and survives in
    // the safety copy.
    const QString safetyCopy = DatabaseRestore::restoreFrom(backup);

    EXPECT_TRUE(isSafetyCopyName(safetyCopy)) << safetyCopy.toStdString();
    EXPECT_EQ(QFileInfo(safetyCopy).absolutePath(), dataFolder());
    const QStringList restored{QStringLiteral("Alder Construction Ltd")};
    EXPECT_EQ(companyNames(other), restored);
    EXPECT_EQ(companyNames(db()), restored);

    // Writes from both connections after the restore reach the live file, and neither reaches the
    // safety copy.
    insertCompanyInto(other, QStringLiteral("Cedar Roofing Ltd"));
    insertCompany(QStringLiteral("Damson Plastering Ltd"));
    const QStringList afterwards{QStringLiteral("Alder Construction Ltd"),
                                 QStringLiteral("Cedar Roofing Ltd"),
                                 QStringLiteral("Damson Plastering Ltd")};
    EXPECT_EQ(companiesIn(databasePath()), afterwards);
    EXPECT_EQ(companyNames(other), afterwards);
    EXPECT_EQ(companiesIn(safetyCopy),
              (QStringList{QStringLiteral("Alder Construction Ltd"), QStringLiteral("Birch Joinery Ltd")}));
    EXPECT_EQ(dataFolderFiles(),
              (QStringList{QStringLiteral("vexlow.db"), QFileInfo(safetyCopy).fileName()}));
    // The chosen backup is only read.
    EXPECT_EQ(fileBytes(backup), backupBytes);
}

// A writer in the middle of a transaction is waited for as long as the busy timeout allows, then the
// restore gives up: it says why, keeps no safety copy, and the writer's work goes on as if nothing happened.
TEST_F(DatabaseRestoreTest, WriterHoldingItsLockPastTheTimeoutMakesTheRestoreRefuseAndChangesNothing) {
    insertCompany(QStringLiteral("Alder Construction Ltd"));
    const QString backup = copyOfDatabase("backup.db");
    insertCompany(QStringLiteral("Birch Joinery Ltd"));
    SqliteConnection writer = SqliteConnection::open(databasePath());
    // An immediate transaction takes the write lock at once and keeps it until commit, so the
    // restore cannot get it.
    Transaction transaction(writer, Transaction::Mode::Immediate);
    insertCompanyInto(writer, QStringLiteral("Cedar Roofing Ltd"));

    QElapsedTimer timer;
    timer.start();
    // No progress callback and a timeout of 200; the refusal must carry exactly the busy message.
    EXPECT_EQ(errorOf([&] { DatabaseRestore::restoreFile(backup, databasePath(), {}, 200); }),
              kDatabaseBusyMessage);
    // The margin below 200 allows for timer granularity while still proving the restore waited
    // rather than failing at once.
    EXPECT_GE(timer.elapsed(), 150);

    // The writer commits normally after the refusal, and its row joins the two already there.
    transaction.commit();
    EXPECT_EQ(dataFolderFiles(), QStringList{QStringLiteral("vexlow.db")});
    EXPECT_EQ(companiesIn(databasePath()),
              (QStringList{QStringLiteral("Alder Construction Ltd"), QStringLiteral("Birch Joinery Ltd"),
                           QStringLiteral("Cedar Roofing Ltd")}));
}

// A commit that slips in after the safety copy was taken would be lost with the replaced data and be
// missing from the copy: the restore notices it once it holds the lock and takes the copy again.
TEST_F(DatabaseRestoreTest, WriteBetweenTheSafetyCopyAndTheRestoreEndsUpInTheSafetyCopy) {
    insertCompany(QStringLiteral("Alder Construction Ltd"));
    const QString backup = copyOfDatabase("backup.db");
    insertCompany(QStringLiteral("Birch Joinery Ltd"));
    SqliteConnection other = SqliteConnection::open(databasePath());
    bool written = false;
    // Runs once, when the safety-copy step reports itself complete. It commits a row through the
    // other connection before the restore holds its lock. written also prevents a second insert if
    // the copy is reported again.
    const ProgressCallback writeOnceTheCopyIsDone = [&](const Progress& progress) {
        if (written || progress.status != QLatin1String("Keeping a copy of the current data") ||
            progress.done < progress.total)
            return;
        written = true;
        insertCompanyInto(other, QStringLiteral("Cedar Roofing Ltd"));
    };

    const QString safetyCopy = DatabaseRestore::restoreFile(backup, databasePath(), writeOnceTheCopyIsDone);

    // If the callback never ran, the rest of the test proves nothing.
    ASSERT_TRUE(written);
    EXPECT_EQ(companiesIn(safetyCopy),
              (QStringList{QStringLiteral("Alder Construction Ltd"), QStringLiteral("Birch Joinery Ltd"),
                           QStringLiteral("Cedar Roofing Ltd")}));
    // The live file holds the backup's data alone, so the late row survives only in the safety
    // copy.
    EXPECT_EQ(companiesIn(databasePath()), QStringList{QStringLiteral("Alder Construction Ltd")});
    EXPECT_EQ(dataFolderFiles(),
              (QStringList{QStringLiteral("vexlow.db"), QFileInfo(safetyCopy).fileName()}));
}

// A backup of an older version is brought up to date on its way in, so the connections already open on
// the file find the current schema; with no file yet there is nothing to keep.
TEST_F(DatabaseRestoreTest, OlderVersionArrivesUpToDateAndNoCurrentFileMeansNoSafetyCopy) {
    insertCompany(QStringLiteral("Alder Construction Ltd"));
    const QString backup = copyOfDatabase("version5.db");
    // The copy is marked as version 5, so the restore has to bring it up to version 6.
    setUserVersion(backup, 5);
    SqliteConnection other = SqliteConnection::open(databasePath());

    const QString safetyCopy = DatabaseRestore::restoreFrom(backup);
    // The connection that was already open reads the upgraded version number.
    EXPECT_EQ(other.userVersion(), 6);

    other.close();
    // With no live file there is nothing to keep, so the second restore returns an empty path but
    // still writes the upgraded data.
    ASSERT_TRUE(QFile::remove(databasePath()));
    EXPECT_EQ(DatabaseRestore::restoreFrom(backup), QString());
    EXPECT_EQ(companiesIn(databasePath()), QStringList{QStringLiteral("Alder Construction Ltd")});
    EXPECT_EQ(SqliteConnection::open(databasePath()).userVersion(), 6);
    // The folder holds the new live file and the first restore's safety copy only.
    EXPECT_EQ(dataFolderFiles(),
              (QStringList{QStringLiteral("vexlow.db"), QFileInfo(safetyCopy).fileName()}));
}

// SQLite cannot write into a file it cannot read as a database, so that file is moved aside whole and the
// checked backup takes its place; a journal left beside it does not stay beside the restored file.
TEST_F(DatabaseRestoreTest, LiveFileThatIsNoDatabaseIsMovedAsideWhole) {
    insertCompany(QStringLiteral("Alder Construction Ltd"));
    const QString backup = copyOfDatabase("backup.db");
    // 64 KiB of one repeated byte cannot be read as a SQLite database.
    const QByteArray damaged(64 * 1024, '\x5a');
    writeFile(databasePath(), damaged);
    writeFile(databasePath() + QStringLiteral("-journal"), "journal of the damaged file");

    const QString kept = DatabaseRestore::restoreFrom(backup);

    EXPECT_TRUE(isSafetyCopyName(kept)) << kept.toStdString();
    // The kept file is the damaged file moved unchanged, not a database copy of it.
    EXPECT_EQ(fileBytes(kept), damaged);
    // The stale journal must not remain beside the restored file.
    EXPECT_FALSE(dataFolderFiles().contains(QStringLiteral("vexlow.db-journal")));
    EXPECT_EQ(companiesIn(databasePath()), QStringList{QStringLiteral("Alder Construction Ltd")});
}

} // namespace
} // namespace vexlow::test

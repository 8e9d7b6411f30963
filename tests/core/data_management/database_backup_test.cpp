/*
 * Checks DatabaseBackup::backupTo. A successful backup replaces whatever was at the target with an
 * openable SQLite database of the current schema, and the live database stays open. A refused
 * backup changes neither the target, the outside folder nor the live database. Error messages are
 * matched by substring, and the outside folder is listed before and after to catch leftover
 * temporary files.
 */
#include "data_management_fixture.h"

#include "core/data_management/database_backup.h"
#include "core/database/database_helper.h"
#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace vexlow::test {
namespace {

using DatabaseBackupTest = BackupFilesFixture;

TEST_F(DatabaseBackupTest, BackupIsAnOpenableCopyThatReplacesTheTarget) {
    insertCompany(QStringLiteral("Alder Construction Ltd"));
    insertCompany(QStringLiteral("Birch Joinery Ltd"));
    const QString target = outside("backup.db");
    // The target already holds unrelated bytes, which the backup must replace.
    writeFile(target, "an older backup");

    DatabaseBackup::backupTo(target);

    SqliteConnection copy = SqliteConnection::open(target);
    EXPECT_EQ(companyNames(copy),
              (QStringList{QStringLiteral("Alder Construction Ltd"), QStringLiteral("Birch Joinery Ltd")}));
    EXPECT_EQ(copy.userVersion(), 6);
    // The outside folder holds the backup alone, with no temporary or journal file beside it.
    EXPECT_EQ(outsideFiles(), QStringList{QStringLiteral("backup.db")});
    // The live database stayed open and goes on independently of the copy.
    insertCompany(QStringLiteral("Cedar Roofing Ltd"));
    EXPECT_EQ(companyNames(db()).size(), 3);
    EXPECT_EQ(companyNames(copy).size(), 2);
}

TEST_F(DatabaseBackupTest, FailedBackupLeavesTheTargetAsItWasAndNoTemporaryFile) {
    const QByteArray olderBackup("an older backup");
    const struct {
        const char* name;
        std::function<QString()> prepare; // returns the target
        const char* error;
    } cases[] = {
        {"target is a folder",
         [this] {
             const QString folder = outside("folder.db");
             QDir().mkpath(folder);
             return folder;
         },
         "directory"},
        {"live file is no database",
         [this, &olderBackup] {
             DatabaseHelper::instance().closeDatabase();
             // With the shared connection closed, the live file becomes 8 KiB that SQLite cannot
             // read, so the backup has no valid source.
             writeFile(databasePath(), QByteArray(8192, 'x'));
             const QString target = outside("backup.db");
             writeFile(target, olderBackup);
             return target;
         },
         "file is not a database"},
        {"target is the live database",
         [] {
             insertCompany(QStringLiteral("Alder Construction Ltd"));
             return databasePath();
         },
         "Choose another file: this is the database in use."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a freshly cleared data folder. The outside folder is not cleared, so
        // earlier cases' files remain, and before is listed after prepare.
        SetUp();
        const QString target = c.prepare();
        const QStringList before = outsideFiles();

        EXPECT_NE(errorOf([&] { DatabaseBackup::backupTo(target); }).indexOf(QLatin1String(c.error)), -1);
        EXPECT_EQ(outsideFiles(), before);
        // A folder target has no bytes to compare, and the live database is checked after the loop
        // instead.
        if (QFileInfo(target).isFile() && target != databasePath()) {
            EXPECT_EQ(fileBytes(target), olderBackup);
        }
    }
    // The live database was neither replaced nor damaged by the refused copy onto itself.
    EXPECT_EQ(companyNames(db()), QStringList{QStringLiteral("Alder Construction Ltd")});
    // Only the live database remains in the data folder, so none of the refused backups left a
    // file there.
    EXPECT_EQ(dataFolderFiles(), QStringList{QStringLiteral("vexlow.db")});
}

} // namespace
} // namespace vexlow::test

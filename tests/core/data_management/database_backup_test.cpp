#include "data_management_fixture.h"

#include "core/data_management/database_backup.h"
#include "core/database/database_helper.h"
#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

namespace vexlow::test {
namespace {

// Backups live outside the application-data folder, as a user's would.
class DatabaseBackupTest : public DataManagementFixture {
protected:
    QString outside(const char* name) const { return m_outside.filePath(QLatin1String(name)); }
    QStringList outsideFiles() const {
        return QDir(m_outside.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // A byte copy of the current database file, taken while it is closed: independent of backupTo.
    QString copyOfDatabase(const char* name) const {
        DatabaseHelper::instance().closeDatabase();
        const QString path = outside(name);
        EXPECT_TRUE(QFile::copy(databasePath(), path));
        return path;
    }

private:
    QTemporaryDir m_outside;
};

using DatabaseRestoreTest = DatabaseBackupTest;

template <typename Call> QString errorOf(Call call) {
    try {
        call();
    } catch (const VexlowError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

void setUserVersion(const QString& path, int version) {
    SqliteConnection::open(path).executeScript(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

TEST_F(DatabaseBackupTest, BackupIsAnOpenableCopyThatReplacesTheTarget) {
    insertCompany(QStringLiteral("Alder Construction Ltd"));
    insertCompany(QStringLiteral("Birch Joinery Ltd"));
    const QString target = outside("backup.db");
    writeFile(target, "an older backup");

    DatabaseBackup::backupTo(target);

    SqliteConnection copy = SqliteConnection::open(target);
    EXPECT_EQ(companyNames(copy),
              (QStringList{QStringLiteral("Alder Construction Ltd"), QStringLiteral("Birch Joinery Ltd")}));
    EXPECT_EQ(copy.userVersion(), 6);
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
        SetUp();
        const QString target = c.prepare();
        const QStringList before = outsideFiles();

        EXPECT_NE(errorOf([&] { DatabaseBackup::backupTo(target); }).indexOf(QLatin1String(c.error)), -1);
        EXPECT_EQ(outsideFiles(), before);
        if (QFileInfo(target).isFile() && target != databasePath()) {
            EXPECT_EQ(fileBytes(target), olderBackup);
        }
    }
    // The live database was neither replaced nor damaged by the refused copy onto itself.
    EXPECT_EQ(companyNames(db()), QStringList{QStringLiteral("Alder Construction Ltd")});
    EXPECT_EQ(dataFolderFiles(), QStringList{QStringLiteral("vexlow.db")});
}

TEST_F(DatabaseRestoreTest, RefusesWhatIsNotThisApplicationsDatabaseAndKeepsTheCurrentOne) {
    for (int i = 0; i < 40; ++i)
        insertCompany(QStringLiteral("Company %1 with a long enough name to fill some pages").arg(i));
    const QString good = copyOfDatabase("good.db");
    const QByteArray goodBytes = fileBytes(good);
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
                 for (qsizetype i = 100; i < b.size(); i += 7)
                     b[i] = static_cast<char>(0xA5);
             });
         },
         "The file is damaged: "},
        {"another program's database",
         [&] {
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

        const QString error = errorOf([&] { DatabaseBackup::restoreFrom(chosen); });
        EXPECT_TRUE(error.startsWith(QLatin1String(c.error))) << error.toStdString();
        EXPECT_EQ(companyNames(db()), companiesBefore);
        EXPECT_EQ(dataFolderFiles(), QStringList{QStringLiteral("vexlow.db")});
        EXPECT_EQ(fileBytes(chosen), chosenBytes);
    }
}

TEST_F(DatabaseRestoreTest, ReplacesTheDataKeepsASafetyCopyAndDropsAStaleJournal) {
    insertCompany(QStringLiteral("Alder Construction Ltd"));
    const QString backup = copyOfDatabase("backup.db");
    const QByteArray backupBytes = fileBytes(backup);
    insertCompany(QStringLiteral("Birch Joinery Ltd"));
    writeFile(databasePath() + QStringLiteral("-wal"), QByteArray(4096, '\x5a'));

    const QString safetyCopy = DatabaseBackup::restoreFrom(backup);

    const QString safetyName = QFileInfo(safetyCopy).fileName();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^vexlow\\.db\\.before-restore-\\d{8}-\\d{6}$"))
                    .match(safetyName)
                    .hasMatch())
        << safetyName.toStdString();
    EXPECT_EQ(QFileInfo(safetyCopy).absolutePath(), dataFolder());
    EXPECT_EQ(companyNames(db()), QStringList{QStringLiteral("Alder Construction Ltd")});
    SqliteConnection kept = SqliteConnection::open(safetyCopy);
    EXPECT_EQ(companyNames(kept),
              (QStringList{QStringLiteral("Alder Construction Ltd"), QStringLiteral("Birch Joinery Ltd")}));
    EXPECT_EQ(dataFolderFiles(), (QStringList{QStringLiteral("vexlow.db"), safetyName}));
    EXPECT_EQ(fileBytes(backup), backupBytes);
}

TEST_F(DatabaseRestoreTest, OlderVersionIsUpgradedOnTheNextOpenAndNoCurrentFileMeansNoSafetyCopy) {
    insertCompany(QStringLiteral("Alder Construction Ltd"));
    const QString backup = copyOfDatabase("version5.db");
    setUserVersion(backup, 5);
    ASSERT_TRUE(QFile::remove(databasePath()));

    EXPECT_EQ(DatabaseBackup::restoreFrom(backup), QString());

    EXPECT_EQ(db().userVersion(), 6);
    EXPECT_EQ(companyNames(db()), QStringList{QStringLiteral("Alder Construction Ltd")});
    EXPECT_EQ(dataFolderFiles(), QStringList{QStringLiteral("vexlow.db")});
}

} // namespace
} // namespace vexlow::test

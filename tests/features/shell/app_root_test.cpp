/*
 * Covers the application root: it shows a splash, loads the database, then switches to the
 * first-run screen, the shell or the damaged-database screen. A test can inject the demo-data
 * installer, which runs on a worker while the first-run buttons show a busy state. The root
 * rebuilds the shell when the data is replaced, and tells a locked file apart from a damaged one.
 * DamagedDatabaseTest overwrites the database file with seeded noise before each test. It then
 * checks what the root offers and which files it keeps beside the database.
 */
#include "core/data_management/database_backup.h"
#include "core/data_management/database_restore.h"
#include "core/database/database_helper.h"
#include "core/demo_data/demo_data_service.h"
#include "features/shell/app_root.h"
#include "features/shell/app_shell.h"
#include "features/shell/damaged_database_screen.h"
#include "features/shell/first_run_screen.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/notice_bar.h"
#include "shell_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace vexlow::test {
namespace {

class AppRootTest : public ShellFixture {
protected:
    // Shows a root and lets its first load run.
    AppRoot* showRoot(DemoDataInstaller installDemoData = {}, int loadTimeoutMs = 2000) {
        // Held by the fixture so tests can look it up and the damaged tests can destroy it before
        // teardown.
        root = std::make_unique<AppRoot>(context(), std::move(installDemoData));
        root->resize(960, 620);
        root->show();
        // The splash is current before the load has finished.
        EXPECT_EQ(root->currentWidget()->objectName(), QStringLiteral("splash"));
        // EXPECT rather than ASSERT, so a timed-out load still returns the root for the checks
        // that follow.
        EXPECT_TRUE(QTest::qWaitFor([&] { return root->isInitialised(); }, loadTimeoutMs));
        return root.get();
    }
    // Null when the current page is of another type.
    template <typename Page> Page* page() const { return qobject_cast<Page*>(root->currentWidget()); }
    // Unlike find(), this returns null without failing, so tests can check a button is absent.
    QPushButton* button(const char* name) const {
        return root->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    BusyButton* demoButton() const { return root->findChild<BusyButton*>(QStringLiteral("first-run-demo")); }

    std::unique_ptr<AppRoot> root;
};

// The database file replaced by 100 KB of noise, as a failing disk or sync tool might leave it.
class DamagedDatabaseTest : public AppRootTest {
protected:
    void SetUp() override {
        AppRootTest::SetUp();
        // 100 KB, filled in the loop below.
        damaged = QByteArray(100 * 1024, Qt::Uninitialized);
        // A fixed seed gives the same noise on every run.
        QRandomGenerator generator(1214);
        for (char& byte : damaged)
            byte = static_cast<char>(generator.bounded(256));
        // Runs after the base setup, so the database file already exists to be overwritten.
        damage();
    }
    void TearDown() override {
        // Closes every screen before the base teardown and the removal of kept files.
        root.reset();
        AppRootTest::TearDown();
        // Removes every kept file so the next test starts with none.
        for (const QString& kept : keptFiles())
            QFile::remove(kept);
    }

    void damage() const {
        // The helper lets go of the file before it is truncated and rewritten.
        DatabaseHelper::instance().closeDatabase();
        QFile file(databasePath());
        // On failure the ASSERT returns from damage() without writing.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
    }
    static QString databasePath() { return DatabaseHelper::instance().getDatabasePath(); }
    // Files kept beside the database ("vexlow.db.damaged-...", "vexlow.db.before-restore-...").
    static QStringList keptFiles() {
        const QFileInfo database(databasePath());
        QStringList paths;
        // Matches the database name followed by a dot. The file itself and SQLite's hyphenated
        // side files such as "-wal" do not match, nor does the "-not-a-backup" file made below.
        const QString pattern = database.fileName() + QStringLiteral(".*");
        for (const QString& name : database.dir().entryList({pattern}, QDir::Files))
            paths.append(database.dir().filePath(name));
        return paths;
    }
    QString labelText(const char* name) const {
        // Dereferenced without a check. A missing label crashes the test rather than failing it.
        return root->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    QByteArray damaged;
};

TEST_F(AppRootTest, FreshInstallShowsSplashThenFirstRunAndSkipOpensTheCalculator) {
    showRoot();
    // A fresh database has no companies, so the first-run screen follows the splash.
    ASSERT_NE(page<FirstRunScreen>(), nullptr);
    QTest::mouseClick(button("first-run-skip"), Qt::LeftButton);
    ASSERT_NE(page<AppShell>(), nullptr);
    // Skipping opens the shell on index 4 rather than the dashboard at 0.
    EXPECT_EQ(page<AppShell>()->selectedIndex(), 4);
    EXPECT_EQ(page<AppShell>()->currentScreen()->objectName(), QStringLiteral("screen_4_null"));
}

TEST_F(AppRootTest, DeactivatingTheLastCompanyReturnsToFirstRunUnlessSkipped) {
    const qint64 id = addCompany(QStringLiteral("Acme"));
    showRoot();
    ASSERT_NE(page<AppShell>(), nullptr);
    // With an active company the root goes straight to the shell on index 0.
    EXPECT_EQ(page<AppShell>()->selectedIndex(), 0);
    // Deactivating the only company brings the first-run screen back.
    deactivate(id);
    ASSERT_NE(page<FirstRunScreen>(), nullptr);

    QTest::mouseClick(button("first-run-skip"), Qt::LeftButton);
    const qint64 other = addCompany(QStringLiteral("Beta"));
    deactivate(other);
    // Skipping is remembered only for this run.
    EXPECT_NE(page<AppShell>(), nullptr); // skipped during this run: the shell stays
}

TEST_F(AppRootTest, DemoDataFailureClearsBusyStateAndSaysWhy) {
    // The installer throws, to show the busy state is undone on failure.
    showRoot([](SqliteConnection&) { throw std::runtime_error("disk full"); });
    QTest::mouseClick(button("first-run-demo"), Qt::LeftButton);
    // Busy while the worker installs: nothing else can be started meanwhile.
    EXPECT_FALSE(button("first-run-demo")->isEnabled());
    EXPECT_FALSE(button("first-run-skip")->isEnabled());
    EXPECT_EQ(button("first-run-demo")->text(), QStringLiteral("Loading demo data..."));
    EXPECT_TRUE(demoButton()->isBusy());

    ASSERT_NE(page<FirstRunScreen>(), nullptr);
    // Waits for the worker's failure to reach the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page<FirstRunScreen>()->isLoading(); }, 5000));
    EXPECT_TRUE(button("first-run-demo")->isEnabled());
    EXPECT_FALSE(demoButton()->isBusy());
    EXPECT_EQ(button("first-run-demo")->text(), QStringLiteral("Explore with Demo Data"));
    // The notice gives the exception's message after a fixed prefix.
    EXPECT_EQ(NoticeBar::of(root.get())->text(), QStringLiteral("Failed to load demo data: disk full"));
}

TEST_F(AppRootTest, DemoDataInstallOpensTheShellOnTheDashboard) {
    showRoot([](SqliteConnection& connection) {
        // One company is enough for the root to open the shell.
        connection.execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Demo Co')"));
    });
    QTest::mouseClick(button("first-run-demo"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<AppShell>() != nullptr; }, 5000));
    EXPECT_EQ(page<AppShell>()->selectedIndex(), 0);
}

TEST_F(AppRootTest, DemoChoiceBringsBackAnInstalledSetWhoseCompaniesWereAllDeactivated) {
    // Installed now, then every company deactivated, so the root starts on the first-run screen.
    DemoDataService::install(DatabaseHelper::instance().database());
    DatabaseHelper::instance().database().execute(QStringLiteral("UPDATE companies SET is_active = 0"));
    // This installer reactivates a set already present instead of inserting it again.
    showRoot([](SqliteConnection& connection) { DemoDataService::installOrReactivate(connection); });
    ASSERT_NE(page<FirstRunScreen>(), nullptr);

    QTest::mouseClick(button("first-run-demo"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<AppShell>() != nullptr; }, 10000))
        << NoticeBar::of(root.get())->text().toStdString();
    // The whole installed set is listed again, not a second copy.
    EXPECT_EQ(state.companies().size(), 10);
}

// A restore replaces the data under every screen: the root drops them all and builds the shell again on
// the restored data, whose first company by name becomes active, as at start-up.
TEST_F(AppRootTest, ReplacedDataRebuildsEveryScreenOnTheRestoredCompanies) {
    const qint64 mapleId = addCompany(QStringLiteral("Maple Ltd"));
    addCompany(QStringLiteral("Birch Ltd"));
    QTemporaryDir folder;
    const QString backup = folder.filePath(QStringLiteral("backup.db"));
    // The backup holds Maple Ltd and Birch Ltd.
    DatabaseBackup::backupTo(backup);
    // Renamed only in the live data, so the restore visibly brings the old name back.
    db().execute(QStringLiteral("UPDATE companies SET name = 'Oak Ltd' WHERE id = ?"), {mapleId});
    showRoot();
    // A QPointer turns null once the old shell is deleted.
    const QPointer<AppShell> before = page<AppShell>();
    ASSERT_FALSE(before.isNull());
    // Selects the renamed company, so the active one afterwards cannot be a leftover.
    for (const Company& company : state.companies())
        if (company.id == mapleId)
            state.selectCompany(company);

    // restoreFrom returns the path of the safety copy it made.
    QFile::remove(DatabaseRestore::restoreFrom(backup)); // the safety copy is not this test's concern
    state.reloadAfterDataReplaced();

    // Both conditions are needed: a new shell is current and the old one has been deleted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<AppShell>() != nullptr && before.isNull(); }, 2000));
    EXPECT_EQ(page<AppShell>()->selectedIndex(), 0);
    ASSERT_TRUE(state.activeCompany().has_value());
    // Birch Ltd sorts before Maple Ltd, so it becomes active as at start-up.
    EXPECT_EQ(state.activeCompany()->name, QStringLiteral("Birch Ltd"));
}

// A file another program keeps locked is in use, not damaged: nothing is offered that would replace or set
// it aside, and trying again once the lock is gone opens it with its data.
TEST_F(AppRootTest, AFileLockedElsewhereIsInUseNotDamagedAndOpensOnceFree) {
    addCompany(QStringLiteral("Acme"));
    // The helper's own connection is closed, so only the other program's connection holds the
    // file.
    DatabaseHelper::instance().closeDatabase();
    SqliteConnection other = SqliteConnection::open(DatabaseHelper::instance().getDatabasePath());
    // Takes SQLite's exclusive lock at once and keeps it until the rollback.
    other.execute(QStringLiteral("BEGIN EXCLUSIVE"));

    // Gives the load four busy timeouts, so its waits on the lock end before the test gives up.
    showRoot({}, 4 * SqliteConnection::kDefaultBusyTimeoutMs);
    ASSERT_NE(page<DamagedDatabaseScreen>(), nullptr);
    EXPECT_TRUE(root->findChild<QLabel*>(QStringLiteral("damaged-db-reason"))
                    ->text()
                    .contains(QStringLiteral("in use by another program")));
    // Neither button that would replace or set aside the file is offered.
    EXPECT_EQ(button("damaged-db-start-empty"), nullptr);
    EXPECT_EQ(button("damaged-db-restore"), nullptr);

    // Releases the lock so a retry can open the file.
    other.execute(QStringLiteral("ROLLBACK"));
    // Retry loads again, this time reaching the shell with the existing data.
    QTest::mouseClick(button("damaged-db-retry"), Qt::LeftButton);
    ASSERT_NE(page<AppShell>(), nullptr);
    EXPECT_EQ(state.activeCompany()->name, QStringLiteral("Acme"));
}

TEST_F(DamagedDatabaseTest, ShowsWhatHappenedAndWhereInsteadOfTheFirstRunScreen) {
    // An installer is supplied to show that the damaged screen takes the first-run screen's place.
    showRoot([](SqliteConnection& connection) { DemoDataService::installOrReactivate(connection); });
    ASSERT_NE(page<DamagedDatabaseScreen>(), nullptr);
    EXPECT_EQ(root->findChild<FirstRunScreen*>(), nullptr);
    EXPECT_EQ(labelText("damaged-db-path"), databasePath());
    // The reason ends with the database engine's own message.
    EXPECT_EQ(labelText("damaged-db-reason"),
              QStringLiteral("The data file is damaged or is not a Vexlow database: file is not a database"));

    QTest::mouseClick(button("damaged-db-open-folder"), Qt::LeftButton);
    // The fake platform records the request, which is the folder holding the database.
    EXPECT_EQ(platform.requests, QStringList{QFileInfo(databasePath()).absolutePath()});

    QTest::mouseClick(button("damaged-db-quit"), Qt::LeftButton);
    // Quitting hides the root and leaves the file as it was.
    EXPECT_FALSE(root->isVisible());
    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    // Nothing was set aside.
    EXPECT_EQ(keptFiles(), QStringList());
}

TEST_F(DamagedDatabaseTest, StartingEmptyKeepsTheDamagedFileUnderADatedNameThenOffersTheFirstRun) {
    showRoot([](SqliteConnection& connection) { DemoDataService::installOrReactivate(connection); });
    ASSERT_NE(page<DamagedDatabaseScreen>(), nullptr);
    QTest::mouseClick(button("damaged-db-start-empty"), Qt::LeftButton);

    // The root starts on a fresh, empty database.
    ASSERT_NE(page<FirstRunScreen>(), nullptr);
    const QStringList kept = keptFiles();
    ASSERT_EQ(kept.size(), 1);
    // The damaged file's name followed by ".damaged-", eight digits, a hyphen and six digits.
    const QRegularExpression datedName(QStringLiteral("^vexlow\\.db\\.damaged-\\d{8}-\\d{6}$"));
    EXPECT_TRUE(datedName.match(QFileInfo(kept.first()).fileName()).hasMatch()) << kept.first().toStdString();
    QFile keptFile(kept.first());
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    // The kept file holds the damaged bytes unchanged.
    EXPECT_EQ(keptFile.readAll(), damaged);
    EXPECT_EQ(NoticeBar::of(root.get())->text(),
              QStringLiteral("The damaged file was kept as ") + kept.first());

    // The fresh database accepts demo data and the shell opens.
    QTest::mouseClick(button("first-run-demo"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page<AppShell>() != nullptr; }, 10000));
}

TEST_F(DamagedDatabaseTest, RestoringAValidBackupBringsTheDataBackAndRefusesAnythingElse) {
    DatabaseHelper::instance().closeDatabase();
    // Removes the file SetUp damaged, so addCompany writes to a new database that can be backed
    // up.
    QFile::remove(databasePath());
    addCompany(QStringLiteral("Acme"));
    QTemporaryDir folder;
    const QString backup = folder.filePath(QStringLiteral("vexlow_backup.db"));
    DatabaseBackup::backupTo(backup);
    // Damaged again once the valid backup exists.
    damage();

    showRoot();
    auto* screen = page<DamagedDatabaseScreen>();
    ASSERT_NE(screen, nullptr);
    QString chosen = databasePath() + QStringLiteral("-not-a-backup");
    QFile notABackup(chosen);
    ASSERT_TRUE(notABackup.open(QIODevice::WriteOnly));
    notABackup.write("plain text");
    notABackup.close();
    // The chooser captures chosen by reference, so changing chosen below changes the file picked
    // on the next click.
    screen->setOpenFileChooser([&](QWidget*, const QString&) { return chosen; });
    QTest::mouseClick(button("damaged-db-restore"), Qt::LeftButton);
    // A file that is not a database is refused, and the screen stays with its error shown.
    EXPECT_EQ(page<DamagedDatabaseScreen>(), screen);
    EXPECT_EQ(labelText("damaged-db-error"),
              QStringLiteral("Restore failed: The file is not an SQLite database."));
    QFile::remove(chosen);

    chosen = backup;
    QTest::mouseClick(button("damaged-db-restore"), Qt::LeftButton);
    // The valid backup replaces the damaged file and the shell opens on its company.
    ASSERT_NE(page<AppShell>(), nullptr);
    ASSERT_EQ(state.companies().size(), 1);
    EXPECT_EQ(state.companies().first().name, QStringLiteral("Acme"));
    // The only kept file is the safety copy of the damaged database, made before it was replaced.
    const QStringList kept = keptFiles();
    ASSERT_EQ(kept.size(), 1);
    QFile safetyCopy(kept.first());
    ASSERT_TRUE(safetyCopy.open(QIODevice::ReadOnly));
    EXPECT_EQ(safetyCopy.readAll(), damaged);
}

} // namespace
} // namespace vexlow::test

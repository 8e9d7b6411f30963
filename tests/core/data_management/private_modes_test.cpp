#include "data_management_fixture.h"

#include "core/bundle/bundle_service.h"
#include "core/data_management/database_backup.h"
#include "core/data_management/database_restore.h"
#include "core/data_management/employee_csv_export.h"
#include "core/database/database_helper.h"
#include "core/files/pdf_target.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// File modes are a Unix matter; elsewhere the files inherit the folder's access list.
#ifdef Q_OS_UNIX
#include <sys/stat.h>

namespace vexlow::test {
namespace {

// The permission bits as the system holds them (QFile::permissions adds the owner's bits to the user's).
mode_t modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 0777;
}

using PrivateModesTest = DataManagementFixture;

// Names, NI numbers and salaries must not be readable by other accounts, whatever the umask lets through.
TEST_F(PrivateModesTest, EveryFileHoldingPersonalDataIsReadableByItsOwnerOnly) {
    const mode_t umaskBefore = ::umask(022);
    DatabaseHelper& helper = DatabaseHelper::instance();
    helper.closeDatabase();
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    SqliteConnection& connection = helper.database(); // makes the folder and the file anew
    EXPECT_EQ(modeOf(dataFolder()), 0700u);
    EXPECT_EQ(modeOf(databasePath()), 0600u);
    {
        Transaction transaction(connection);
        insertCompany(QStringLiteral("Alder Construction Ltd"));
        EXPECT_EQ(modeOf(databasePath() + QStringLiteral("-journal")), 0600u);
        transaction.commit();
    }

    const QTemporaryDir outside;
    const QString backup = outside.filePath(QStringLiteral("backup.db"));
    DatabaseBackup::backupTo(backup);
    const QString csv = outside.filePath(QStringLiteral("alder.csv"));
    EmployeeCsvExport::exportTo(connection, 1, csv);
    const QString bundle = outside.filePath(QStringLiteral("alder.vxbundle"));
    BundleService::exportCompanies(connection, {1}, bundle, QStringLiteral("password1"));
    const QString report = outside.filePath(QStringLiteral("team_cost.pdf"));
    pdf_target::write(report, "%PDF-1.4");
    const QString safetyCopy = DatabaseRestore::restoreFrom(backup);

    for (const QString& path : {backup, csv, bundle, report, safetyCopy, databasePath()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(modeOf(path), 0600u);
    }
    ::umask(umaskBefore);
}

} // namespace
} // namespace vexlow::test
#endif

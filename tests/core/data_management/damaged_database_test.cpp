/*
 * Checks setAsideDamagedDatabase, which moves the database file and its journal aside under a
 * dated name in the data folder. It returns the new path, or an empty string when there is no file
 * to move. The fixture empties the data folder around each test, so folder listings can be
 * compared exactly.
 */
#include "data_management_fixture.h"

#include "core/data_management/damaged_database.h"
#include "core/database/database_helper.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace vexlow::test {
namespace {

using DamagedDatabaseTest = DataManagementFixture;

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed gives the same 100 KiB of noise on every run.
    QRandomGenerator generator(20261214);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

TEST_F(DamagedDatabaseTest, DamagedFileIsRenamedWithItsJournalAndANewEmptyDatabaseTakesItsPlace) {
    const QByteArray damaged = randomBytes(100 * 1024);
    const QByteArray journal("stale journal of the damaged file");
    writeFile(databasePath(), damaged);
    writeFile(databasePath() + QStringLiteral("-journal"), journal);

    const QString kept = setAsideDamagedDatabase();

    EXPECT_TRUE(QRegularExpression(QStringLiteral("^vexlow\\.db\\.damaged-\\d{8}-\\d{6}$"))
                    .match(QFileInfo(kept).fileName())
                    .hasMatch())
        << kept.toStdString();
    EXPECT_EQ(QFileInfo(kept).absolutePath(), dataFolder());
    EXPECT_EQ(fileBytes(kept), damaged);
    EXPECT_EQ(fileBytes(kept + QStringLiteral("-journal")), journal);
    // Only the two kept files are in the folder at this point; nothing remains under the old
    // names.
    EXPECT_EQ(dataFolderFiles(), (QStringList{QFileInfo(kept).fileName(),
                                              QFileInfo(kept).fileName() + QStringLiteral("-journal")}));
    // The fixture's connection then finds a database at schema version 6 with no companies in it.
    EXPECT_EQ(db().userVersion(), 6);
    EXPECT_EQ(companyNames(db()), QStringList());
}

TEST_F(DamagedDatabaseTest, AnEarlierKeptFileIsNeverOverwritten) {
    writeFile(databasePath(), "first damaged file");
    const QString first = setAsideDamagedDatabase();
    writeFile(databasePath(), "second damaged file");
    // Usually within the same second: the dated name is taken, so the second file gets a numbered one.
    const QString second = setAsideDamagedDatabase();

    // The two calls must choose different names, and each kept file must hold its own bytes.
    EXPECT_NE(first, second);
    EXPECT_EQ(fileBytes(first), QByteArray("first damaged file"));
    EXPECT_EQ(fileBytes(second), QByteArray("second damaged file"));
    EXPECT_FALSE(QFile::exists(databasePath()));
    EXPECT_EQ(setAsideDamagedDatabase(), QString()); // nothing left to keep
}

} // namespace
} // namespace vexlow::test

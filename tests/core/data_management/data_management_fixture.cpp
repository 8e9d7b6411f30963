/*
 * Implements the data-management fixtures' helpers: locating and listing the data folder, reading
 * and writing whole files, and reading company names. Names come either through the shared
 * connection or through a connection of their own. The folder holding the database file is emptied
 * after the database fixture's own set-up and again after its tear-down.
 */
#include "data_management_fixture.h"

#include "core/database/database_helper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vexlow::test {
namespace {

// The database file goes with the rest; the connection is closed first by the database fixture.
void clearDataFolder() {
    // Only plain and hidden files are removed; subfolders are left in place.
    QDir folder(QFileInfo(DatabaseHelper::instance().getDatabasePath()).absolutePath());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
}

} // namespace

void DataManagementFixture::SetUp() {
    DatabaseFixture::SetUp();
    clearDataFolder();
}

void DataManagementFixture::TearDown() {
    DatabaseFixture::TearDown();
    clearDataFolder();
}

QString DataManagementFixture::databasePath() {
    return DatabaseHelper::instance().getDatabasePath();
}

QString DataManagementFixture::dataFolder() {
    return QFileInfo(databasePath()).absolutePath();
}

QStringList DataManagementFixture::dataFolderFiles() {
    return QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

qint64 DataManagementFixture::insertCompany(const QString& name) {
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES (?)"), {name});
    // The id of the row just inserted through the shared connection.
    return db().lastInsertId();
}

QStringList DataManagementFixture::companyNames(SqliteConnection& connection) {
    QStringList names;
    for (const Row& row : connection.query(QStringLiteral("SELECT name FROM companies ORDER BY id")))
        names.append(row.value(QStringLiteral("name")).toString());
    return names;
}

QStringList DataManagementFixture::companiesIn(const QString& path) {
    // A separate connection, so the check reads the file on disk independently of the shared one.
    SqliteConnection connection = SqliteConnection::open(path);
    return companyNames(connection);
}

QString BackupFilesFixture::outside(const char* name) const {
    return m_outside.filePath(QLatin1String(name));
}

QStringList BackupFilesFixture::outsideFiles() const {
    // Unlike dataFolderFiles, this lists folders too, so a folder made as a target shows up.
    return QDir(m_outside.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString BackupFilesFixture::copyOfDatabase(const char* name) const {
    // The shared connection is closed first, so the copy is taken from a file no connection is
    // writing to. QFile::copy refuses to overwrite an existing file, and the check reports that.
    DatabaseHelper::instance().closeDatabase();
    const QString path = outside(name);
    EXPECT_TRUE(QFile::copy(databasePath(), path));
    return path;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // WriteOnly truncates an existing file, so afterwards it holds exactly these bytes.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace vexlow::test

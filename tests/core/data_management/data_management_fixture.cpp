#include "data_management_fixture.h"

#include "core/database/database_helper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vexlow::test {
namespace {

void clearDataFolder() {
    DatabaseHelper::instance().closeDatabase();
    QDir folder(QFileInfo(DatabaseHelper::instance().getDatabasePath()).absolutePath());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
}

} // namespace

void DataManagementFixture::SetUp() {
    clearDataFolder();
}

void DataManagementFixture::TearDown() {
    clearDataFolder();
}

SqliteConnection& DataManagementFixture::database() {
    return DatabaseHelper::instance().database();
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
    database().execute(QStringLiteral("INSERT INTO companies (name) VALUES (?)"), {name});
    return database().lastInsertId();
}

QStringList DataManagementFixture::companyNames(SqliteConnection& connection) {
    QStringList names;
    for (const Row& row : connection.query(QStringLiteral("SELECT name FROM companies ORDER BY id")))
        names.append(row.value(QStringLiteral("name")).toString());
    return names;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace vexlow::test

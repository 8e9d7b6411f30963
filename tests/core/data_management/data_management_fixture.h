#pragma once

#include "support/database_fixture.h"

#include "support/error_of.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vexlow::test {

// Every test starts and ends with no connection held and an empty application-data folder, so the
// files a test leaves behind (backups, safety copies, temporary files) are seen and cleared.
class DataManagementFixture : public DatabaseFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static QString databasePath();
    static QString dataFolder();
    // Names of the files in the application-data folder, sorted.
    static QStringList dataFolderFiles();

    static qint64 insertCompany(const QString& name);
    // Names of the companies in id order.
    static QStringList companyNames(SqliteConnection& connection);
    // The same through a connection of its own to the file at `path`.
    static QStringList companiesIn(const QString& path);
};

// Backups and other chosen files live outside the application-data folder, as a user's would.
class BackupFilesFixture : public DataManagementFixture {
protected:
    QString outside(const char* name) const;
    QStringList outsideFiles() const;
    // A byte copy of the current database file, taken while it is closed: independent of any backup code.
    QString copyOfDatabase(const char* name) const;

private:
    QTemporaryDir m_outside;
};

// The file's bytes; an empty array when it cannot be read.
QByteArray fileBytes(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace vexlow::test

#pragma once

#include "support/database_fixture.h"

#include <QString>
#include <QStringList>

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
};

// The file's bytes; an empty array when it cannot be read.
QByteArray fileBytes(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace vexlow::test

#pragma once

#include "core/database/sqlite_connection.h"

#include <QString>
#include <QVariantList>
#include <gtest/gtest.h>

namespace vexlow::test {

// A fresh application database file per test, reached through DatabaseHelper as the application
// reaches it; no connection is held once the test ends.
class DatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    static SqliteConnection& db();
    // The first column of the first row as an integer; -1 when the query gives no row.
    static qint64 count(const QString& sql, const QVariantList& params = {});
    static qint64 rowsIn(const char* table);
    // The one row of the query; a test failure when it gives more or fewer.
    static Row onlyRow(const QString& sql, const QVariantList& params = {});
};

} // namespace vexlow::test

// Statements are kept prepared and reused by text; a reused one must behave as a fresh one.
#include "core/database/row_cursor.h"
#include "core/database/sqlite_connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

class StatementReuseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_connection = SqliteConnection::open(m_dir.filePath(QStringLiteral("reuse.db")));
        m_connection.executeScript(
            QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY, label TEXT);"
                           "INSERT INTO items (label) VALUES ('one'), ('two'), ('three');"));
    }

    QTemporaryDir m_dir;
    SqliteConnection m_connection;
};

const QString kAll = QStringLiteral("SELECT * FROM items WHERE id >= ? ORDER BY id");

TEST_F(StatementReuseTest, SameTextNestedGetsItsOwnStatementWithItsOwnParameters) {
    RowCursor outer(m_connection, kAll, {2});
    ASSERT_TRUE(outer.next());
    {
        RowCursor inner(m_connection, kAll, {1});
        int rows = 0;
        while (inner.next())
            ++rows;
        EXPECT_EQ(rows, 3);
    }
    // The outer statement was not reset by the inner one giving its own back.
    EXPECT_EQ(outer.cell("id").integer, 2);
    ASSERT_TRUE(outer.next());
    EXPECT_EQ(outer.cell("id").integer, 3);
    EXPECT_FALSE(outer.next());
}

TEST_F(StatementReuseTest, ReusedStatementSeesNewRowsAndColumnsAndLeavesNoLock) {
    EXPECT_EQ(m_connection.query(kAll, {1}).size(), 3);
    m_connection.executeScript(QStringLiteral("ALTER TABLE items ADD COLUMN note TEXT;"
                                              "INSERT INTO items (label, note) VALUES ('four', 'new');"));

    const Rows rows = m_connection.query(kAll, {4});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("note")).toString(), QStringLiteral("new"));

    // A kept statement holds no read lock: another connection can still write at once.
    SqliteConnection other = SqliteConnection::open(m_dir.filePath(QStringLiteral("reuse.db")), 0);
    EXPECT_EQ(other.execute(QStringLiteral("DELETE FROM items WHERE id = ?"), {1}), 1);
}

TEST_F(StatementReuseTest, ParametersDoNotCarryOverToTheNextUse) {
    const QString sql = QStringLiteral("SELECT ? AS value");
    EXPECT_EQ(m_connection.query(sql, {7}).first().value(QStringLiteral("value")).toLongLong(), 7);
    EXPECT_TRUE(m_connection.query(sql, {QVariant()}).first().value(QStringLiteral("value")).isNull());
}

} // namespace
} // namespace vexlow::test

/*
 * Checks that a ReadSnapshot keeps a transaction open for its own lifetime when none is open, and
 * leaves a transaction the caller already opened running and committable.
 */
#include "core/database/read_snapshot.h"
#include "support/database_fixture.h"

#include <sqlite3.h>

namespace vexlow::test {
namespace {

using ReadSnapshotTest = DatabaseFixture;

// SQLite reports autocommit as off (0) only while an explicit transaction is open.
bool inTransaction(SqliteConnection& connection) {
    return sqlite3_get_autocommit(connection.handle()) == 0;
}

TEST_F(ReadSnapshotTest, HoldsOneReadAndLeavesACallersTransactionAlone) {
    {
        const ReadSnapshot snapshot(db());
        EXPECT_TRUE(inTransaction(db()));
    }
    EXPECT_FALSE(inTransaction(db()));

    Transaction outer(db(), Transaction::Mode::Immediate);
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Kept')"));
    { const ReadSnapshot snapshot(db()); }
    EXPECT_TRUE(inTransaction(db())) << "the caller's transaction is still open";
    outer.commit();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM companies WHERE name = 'Kept'")), 1);
}

} // namespace
} // namespace vexlow::test

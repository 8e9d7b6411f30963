#include "core/database/sqlite_connection.h"
#include "core/errors.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace vexlow::test {
namespace {

using namespace std::chrono_literals;

// Two connections to one file, as the application and vexlow-cli have; `holder` takes the lock.
class BusyTimeoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_holder = SqliteConnection::open(path());
        m_holder.executeScript(QStringLiteral("CREATE TABLE notes (text TEXT NOT NULL)"));
    }

    QString path() const { return m_dir.filePath(QStringLiteral("shared.db")); }

    qint64 noteCount() {
        return firstIntValue(
                   SqliteConnection::open(path()).query(QStringLiteral("SELECT count(*) FROM notes")))
            .value_or(-1);
    }

    QTemporaryDir m_dir;
    SqliteConnection m_holder;
};

TEST_F(BusyTimeoutTest, WriteWaitsForALockReleasedWithinTheTimeout) {
    Transaction held(m_holder, Transaction::Mode::Immediate);
    m_holder.execute(QStringLiteral("INSERT INTO notes VALUES ('from the application')"));
    std::thread release([&held] {
        std::this_thread::sleep_for(200ms);
        held.commit();
    });

    SqliteConnection writer = SqliteConnection::open(path());
    QElapsedTimer timer;
    timer.start();
    EXPECT_NO_THROW(writer.execute(QStringLiteral("INSERT INTO notes VALUES ('from the cli')")));
    const qint64 waited = timer.elapsed();
    release.join();

    EXPECT_GE(waited, 150);
    EXPECT_EQ(noteCount(), 2);
}

// A write lock blocks the writer's first statement; a read lock lets it change its own pages but not
// commit them. Either way the writer gives up with the clear message and leaves the file as it was.
TEST_F(BusyTimeoutTest, LockHeldPastTheTimeoutFailsClearlyAndChangesNothing) {
    m_holder.execute(QStringLiteral("INSERT INTO notes VALUES ('existing')"));
    const struct {
        const char* label;
        const char* lockScript;
    } cases[] = {
        {"write lock", "BEGIN IMMEDIATE; INSERT INTO notes VALUES ('uncommitted');"},
        {"read lock", "BEGIN; SELECT count(*) FROM notes;"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        m_holder.executeScript(QString::fromLatin1(testCase.lockScript));
        SqliteConnection writer = SqliteConnection::open(path(), 100);
        QElapsedTimer timer;
        timer.start();
        try {
            Transaction save(writer);
            writer.execute(QStringLiteral("INSERT INTO notes VALUES ('first half')"));
            writer.execute(QStringLiteral("INSERT INTO notes VALUES ('second half')"));
            save.commit();
            ADD_FAILURE() << "the save went through while the lock was held";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), kDatabaseBusyMessage);
        }
        EXPECT_GE(timer.elapsed(), 80);
        m_holder.executeScript(QStringLiteral("ROLLBACK"));

        EXPECT_EQ(noteCount(), 1);
        // The failed save left no transaction open: the same connection writes once the lock is gone.
        EXPECT_NO_THROW(writer.execute(QStringLiteral("DELETE FROM notes WHERE text = 'nothing'")));
    }
}

} // namespace
} // namespace vexlow::test

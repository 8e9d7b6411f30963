/*
 * Builds a new database file in a temporary directory through prepareSchema. It then checks the
 * tables, columns, foreign keys and indexes, the first settings row and the CHECK rules on
 * sickness rows against the expected lists. SetUp gives each test its own directory and file, so
 * no state passes between tests.
 */
#include "expected_schema_fixture.h"

#include "core/database/database_helper.h"
#include "core/errors.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

class NewFileSchemaTest : public ::testing::Test {
protected:
    // An invalid temporary directory stops the test before any file path is built from it.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_connection = SqliteConnection::open(m_dir.filePath(QStringLiteral("new.db")));
        prepareSchema(m_connection);
    }

    QTemporaryDir m_dir;
    SqliteConnection m_connection;
};

TEST_F(NewFileSchemaTest, HasEveryTableWithItsColumnsAndForeignKeys) {
    Lines expectedNames;
    for (const ExpectedTable& table : expectedTables())
        expectedNames.push_back(table.name);
    // Guards the expected list itself, so a table dropped from it cannot make both sides agree.
    ASSERT_EQ(expectedNames.size(), 23u);
    EXPECT_EQ(tableNames(m_connection), sorted(expectedNames));

    for (const ExpectedTable& table : expectedTables()) {
        SCOPED_TRACE(table.name);
        const QString name = QString::fromStdString(table.name);
        // Compared unsorted: a file built fresh must declare its columns in exactly the expected
        // order.
        EXPECT_EQ(columnLines(m_connection, name), table.columns);
        EXPECT_EQ(foreignKeyLines(m_connection, name), sorted(table.foreignKeys));
        const Rows sql =
            m_connection.query(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {name});
        ASSERT_EQ(sql.size(), 1);
        EXPECT_TRUE(sql.first()
                        .value(QStringLiteral("sql"))
                        .toString()
                        .contains(QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT")));
    }
}

TEST_F(NewFileSchemaTest, HasTheSevenIndexes) {
    EXPECT_EQ(indexLines(m_connection), sorted(expectedIndexes()));
}

TEST_F(NewFileSchemaTest, StartsAtVersion6WithOneSettingsRowThatReopeningKeeps) {
    // Running prepareSchema a second time on the file SetUp made must leave the version at 6 and
    // still only one settings row.
    prepareSchema(m_connection);
    EXPECT_EQ(m_connection.userVersion(), 6);
    const Rows settings = m_connection.query(QStringLiteral("SELECT * FROM app_settings"));
    ASSERT_EQ(settings.size(), 1);
    const Row& row = settings.first();
    // Null QVariants mark the columns that must start NULL.
    const std::pair<const char*, QVariant> expected[] = {
        {"date_format", QStringLiteral("dd/MM/yyyy")},
        {"currency_symbol", QStringLiteral("£")},
        {"tax_year_start", QStringLiteral("06/04")},
        {"theme", QStringLiteral("light")},
        {"mask_sensitive_data", qint64{1}},
        {"show_cost_breakdown", qint64{1}},
        {"default_pay_period", QStringLiteral("monthly")},
        {"default_report_format", QStringLiteral("portrait")},
        {"paper_size", QStringLiteral("A4")},
        {"demo_data_installed", qint64{0}},
        {"demo_company_ids", QVariant()},
        {"default_company_id", QVariant()},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(row.value(QString::fromLatin1(column)), value) << column;
    // For updated_at only presence is checked; its value is not pinned.
    EXPECT_FALSE(row.value(QStringLiteral("updated_at")).toString().isEmpty());
}

TEST_F(NewFileSchemaTest, SicknessRowsBreakingTheirChecksAreRefused) {
    m_connection.executeScript(
        QStringLiteral("INSERT INTO companies (id, name) VALUES (1, 'Acme');"
                       "INSERT INTO employees (id, first_name, last_name) VALUES (1, 'A', 'B');"));
    struct Case {
        const char* name;
        qint64 qualifyingDays;
        double amount;
        const char* status;
        const char* endDate;
        bool accepted;
    };
    // Each case changes one field of a valid row that starts on 2025-01-06: an end of 2025-01-05
    // falls before that start, while zero days with a positive amount and a zero-amount estimate
    // are both allowed.
    const Case cases[] = {
        {"valid estimate", 3, 0.0, "estimate", "2025-01-08T00:00:00.000Z", true},
        {"valid paid one day", 0, 35.0, "paid", "2025-01-06T00:00:00.000Z", true},
        {"negative amount", 3, -0.01, "paid", "2025-01-08T00:00:00.000Z", false},
        {"negative days", -1, 10.0, "paid", "2025-01-08T00:00:00.000Z", false},
        {"unknown status", 3, 10.0, "pending", "2025-01-08T00:00:00.000Z", false},
        {"end before start", 3, 10.0, "paid", "2025-01-05T00:00:00.000Z", false},
    };
    const QString insert = QStringLiteral(
        "INSERT INTO employee_sickness (employee_id, company_id, start_date, end_date, qualifying_weekdays, "
        "qualifying_days, amount, status) VALUES (1, 1, '2025-01-06T00:00:00.000Z', ?, '[1,2,3,4,5]', ?, ?, "
        "?)");
    // Rejected inserts must surface as DatabaseError from execute rather than pass silently.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariantList params{QString::fromLatin1(c.endDate), c.qualifyingDays, c.amount,
                                  QString::fromLatin1(c.status)};
        if (c.accepted)
            EXPECT_NO_THROW(m_connection.execute(insert, params));
        else
            EXPECT_THROW(m_connection.execute(insert, params), DatabaseError);
    }
    // Only the two accepted rows exist, and DISTINCT collapses them into one row, which shows both
    // took the same defaults for calculation_basis and notes.
    const Rows stored =
        m_connection.query(QStringLiteral("SELECT DISTINCT calculation_basis, notes FROM employee_sickness"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().value(QStringLiteral("calculation_basis")), QStringLiteral("legacy"));
    EXPECT_EQ(stored.first().value(QStringLiteral("notes")), QString());
}

} // namespace
} // namespace vexlow::test

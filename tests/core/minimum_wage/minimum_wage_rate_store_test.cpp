/*
 * Tests the minimum_wage_rates table: it is seeded with the three published sets, created with
 * them in a file that lacks it, and extended by validated additions that each write an audit row.
 * The fixture's database already holds the published sets when a test starts. storedSets turns
 * each row into its five columns joined by spaces, in id order, so stored contents compare as
 * plain strings.
 */
#include "support/database_fixture.h"

#include "core/database/minimum_wage_table.h"
#include "core/database/schema_migrations.h"
#include "core/errors.h"
#include "core/minimum_wage/minimum_wage_rate_store.h"

namespace vexlow::test {
namespace {

class MinimumWageRateStoreTest : public DatabaseFixture {
protected:
    static QStringList storedSets() {
        QStringList sets;
        for (const Row& row : db().query(QStringLiteral(
                 "SELECT effective_from, rate_21_and_over, rate_18_to_20, rate_under_18, rate_apprentice "
                 "FROM minimum_wage_rates ORDER BY id"))) {
            QStringList values;
            for (const char* column :
                 {"effective_from", "rate_21_and_over", "rate_18_to_20", "rate_under_18", "rate_apprentice"})
                values << row.value(QLatin1String(column)).toString();
            sets << values.join(QLatin1Char(' '));
        }
        return sets;
    }

    // The apprentice rate of 8.45 differs from the under-18 rate of 8.5, so reading back can tell
    // the two columns apart.
    static MinimumWageRates rates2027() { return {std::nullopt, QDate(2027, 4, 1), 13.2, 11.4, 8.5, 8.45}; }
};

TEST_F(MinimumWageRateStoreTest, ANewFileHoldsThePublishedRatesOnceHoweverOftenItIsOpened) {
    const QStringList published{
        QStringLiteral("2024-04-01T00:00:00.000 11.44 8.6 6.4 6.4"),
        QStringLiteral("2025-04-01T00:00:00.000 12.21 10 7.55 7.55"),
        QStringLiteral("2026-04-01T00:00:00.000 12.71 10.85 8 8"),
    };
    EXPECT_EQ(storedSets(), published);

    // Preparing the schema and seeding again over a seeded file must add no duplicates.
    prepareSchema(db());
    minimum_wage_table::seedPublishedRates(db());
    EXPECT_EQ(storedSets(), published);
}

// A file of the previous release has no table: it gains it with the published rates. Seeding adds only the
// published dates the table lacks.
TEST_F(MinimumWageRateStoreTest, AFileWithoutTheTableGainsItWithThePublishedRates) {
    db().executeScript(QStringLiteral("DROP TABLE minimum_wage_rates"));
    ASSERT_TRUE(minimum_wage_table::isMissing(db()));

    prepareSchema(db());

    EXPECT_EQ(rowsIn("minimum_wage_rates"), 3);
    // Creating the table leaves the file at user version 6.
    EXPECT_EQ(db().userVersion(), 6);
    // Removing the 2024 set and seeding again brings the count back to three, because only that
    // missing date is added.
    db().execute(QStringLiteral("DELETE FROM minimum_wage_rates WHERE effective_from LIKE '2024%'"));
    minimum_wage_table::seedPublishedRates(db());
    EXPECT_EQ(rowsIn("minimum_wage_rates"), 3);
}

TEST_F(MinimumWageRateStoreTest, AddingASetWritesItAndOneAuditRow) {
    const qint64 id = minimum_wage_rate_store::add(db(), rates2027());

    const MinimumWageRateTable table = minimum_wage_rate_store::load(db());
    ASSERT_EQ(table.sets().size(), 4);
    const MinimumWageRates& added = table.sets().last();
    EXPECT_EQ(added.id, id);
    EXPECT_EQ(added.effectiveFrom, QDate(2027, 4, 1));
    EXPECT_DOUBLE_EQ(added.rateFor(MinimumWageBand::Apprentice), 8.45);
    EXPECT_DOUBLE_EQ(added.rateFor(MinimumWageBand::Age18To20), 11.4);
    const Row audit = onlyRow(QStringLiteral("SELECT * FROM audit_log"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_type")), QStringLiteral("minimum_wage_rates"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_id")).toLongLong(), id);
    EXPECT_EQ(audit.value(QStringLiteral("action")), QStringLiteral("created"));
    // Rate sets belong to no company, so the audit row leaves company_id NULL.
    EXPECT_TRUE(audit.value(QStringLiteral("company_id")).isNull());
    EXPECT_EQ(
        audit.value(QStringLiteral("notes")),
        QStringLiteral("Minimum wage rates from 01/04/2027: 21 and over £13.20, 18 to 20 £11.40, under 18 "
                       "£8.50, apprentice £8.45"));
}

TEST_F(MinimumWageRateStoreTest, ASetWithoutADateOrWithARateOutOfRangeWritesNothing) {
    MinimumWageRates noDate = rates2027();
    noDate.effectiveFrom = QDate();
    MinimumWageRates zero = rates2027();
    zero.under18 = 0;
    MinimumWageRates huge = rates2027();
    huge.age21AndOver = 127.1;
    // An invalid date, a zero rate and a rate of 127.1 each throw.
    for (const MinimumWageRates& rates : {noDate, zero, huge})
        EXPECT_THROW(minimum_wage_rate_store::add(db(), rates), InvalidArgumentError);
    // Still the three seeded sets and no audit row, so a rejected add writes nothing.
    EXPECT_EQ(rowsIn("minimum_wage_rates"), 3);
    EXPECT_EQ(rowsIn("audit_log"), 0);
}

} // namespace
} // namespace vexlow::test

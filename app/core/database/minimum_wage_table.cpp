/*
 * Creates the minimum_wage_rates table and seeds it with fixed rate rows. isMissing lets a caller
 * decide to create the table. createWithPublishedRates runs the create and then the seeding, and
 * seedPublishedRates can also run on its own against an existing table.
 */
#include "core/database/minimum_wage_table.h"

namespace vexlow::minimum_wage_table {
namespace {

// IF NOT EXISTS leaves an existing table and its rows untouched.
constexpr char kCreateSql[] = R"sql(
CREATE TABLE IF NOT EXISTS minimum_wage_rates (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    effective_from TEXT NOT NULL,
    rate_21_and_over REAL NOT NULL,
    rate_18_to_20 REAL NOT NULL,
    rate_under_18 REAL NOT NULL,
    rate_apprentice REAL NOT NULL,
    created_at TEXT NOT NULL DEFAULT (datetime('now'))
))sql";

struct PublishedRates {
    // Written exactly as stored, because seeding compares effective_from as text.
    const char* effectiveFrom; // local midnight, as the application writes dates
    double age21AndOver;
    double age18To20;
    double under18;
    double apprentice;
};

// The rates announced for each April; later ones are added by the user as they are announced.
constexpr PublishedRates kPublished[] = {
    {"2024-04-01T00:00:00.000", 11.44, 8.60, 6.40, 6.40},
    {"2025-04-01T00:00:00.000", 12.21, 10.00, 7.55, 7.55},
    {"2026-04-01T00:00:00.000", 12.71, 10.85, 8.00, 8.00},
};

} // namespace

// Looks only at the table's entry in sqlite_master, not at whether it holds rows.
bool isMissing(SqliteConnection& connection) {
    return connection
        .query(QStringLiteral(
            "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'minimum_wage_rates'"))
        .isEmpty();
}

void createWithPublishedRates(SqliteConnection& connection) {
    connection.executeScript(QString::fromLatin1(kCreateSql));
    seedPublishedRates(connection);
}

// Inserts each fixed row only when no row has its effective_from, so running it twice adds
// nothing. A row already stored for one of these dates keeps its own rates, and rows for other
// dates are never touched.
void seedPublishedRates(SqliteConnection& connection) {
    const QString insert = QStringLiteral(
        "INSERT INTO minimum_wage_rates (effective_from, rate_21_and_over, rate_18_to_20, rate_under_18, "
        "rate_apprentice) SELECT ?, ?, ?, ?, ? WHERE NOT EXISTS "
        "(SELECT 1 FROM minimum_wage_rates WHERE effective_from = ?)");
    for (const PublishedRates& rates : kPublished) {
        const QString from = QString::fromLatin1(rates.effectiveFrom);
        // `from` is bound twice: once as the inserted value and once for the NOT EXISTS check.
        connection.execute(
            insert, {from, rates.age21AndOver, rates.age18To20, rates.under18, rates.apprentice, from});
    }
}

} // namespace vexlow::minimum_wage_table

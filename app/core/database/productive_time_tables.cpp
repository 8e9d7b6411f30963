#include "core/database/productive_time_tables.h"

namespace vexlow::productive_time_tables {
namespace {

// Versions of a company's productive-time settings: a save inserts a row, the greatest effective date is in
// force. No expected sick days (NULL) means the company's own average of confirmed sickness.
constexpr char kCreateSql[] = R"sql(
CREATE TABLE IF NOT EXISTS productive_time_settings (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    bank_holiday_days REAL NOT NULL DEFAULT 0,
    expected_sick_days REAL,
    training_days REAL NOT NULL DEFAULT 0,
    non_productive_pct REAL NOT NULL DEFAULT 0,
    target_margin_pct REAL NOT NULL DEFAULT 20,
    overhead_recovery_pct REAL NOT NULL DEFAULT 0,
    effective_date TEXT NOT NULL,
    created_at TEXT NOT NULL DEFAULT (datetime('now'))
);
CREATE INDEX IF NOT EXISTS idx_productive_time_settings_company
    ON productive_time_settings (company_id, effective_date);
CREATE TABLE IF NOT EXISTS job_cost_choices (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    company_id INTEGER NOT NULL UNIQUE REFERENCES companies(id) ON DELETE CASCADE,
    vat_reclaimed INTEGER NOT NULL,
    updated_at TEXT NOT NULL DEFAULT (datetime('now'))
);
)sql";

} // namespace

bool areMissing(SqliteConnection& connection) {
    const Rows found =
        connection.query(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                                        "('productive_time_settings', 'job_cost_choices')"));
    return firstIntValue(found).value_or(0) < 2;
}

void create(SqliteConnection& connection) {
    connection.executeScript(QString::fromLatin1(kCreateSql));
}

} // namespace vexlow::productive_time_tables

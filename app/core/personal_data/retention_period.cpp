/*
 * Reads and writes the stored retention period, which is held as a row in retention_settings.
 */
#include "core/personal_data/retention_period.h"

#include "core/errors.h"
#include "core/utils/date_time.h"

namespace vexlow::retention_period {

int years(SqliteConnection& connection) {
    // The row with the highest id wins. With no row the period is kDefaultYears.
    const std::optional<qint64> stored = firstIntValue(connection.query(
        QStringLiteral("SELECT retention_years FROM retention_settings ORDER BY id DESC LIMIT 1")));
    return stored ? static_cast<int>(*stored) : kDefaultYears;
}

void setYears(SqliteConnection& connection, int years) {
    // The range is checked before anything is written, so a rejected value leaves the stored
    // period unchanged.
    if (years < kMinimumYears || years > kMaximumYears)
        throw InvalidArgumentError(QStringLiteral("The retention period must be between %1 and %2 years.")
                                       .arg(kMinimumYears)
                                       .arg(kMaximumYears));
    Transaction transaction(connection, Transaction::Mode::Immediate);
    // Deleting every row and then inserting inside one immediate transaction leaves exactly one
    // row once committed.
    connection.execute(QStringLiteral("DELETE FROM retention_settings"));
    connection.execute(
        QStringLiteral("INSERT INTO retention_settings (retention_years, updated_at) VALUES (?, ?)"),
        {years, toIsoLocal(QDateTime::currentDateTime())});
    transaction.commit();
}

} // namespace vexlow::retention_period

#pragma once

#include "core/database/sqlite_connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// The bands of the minimum wage, from the lowest rate to the highest; a later band is a higher one.
enum class MinimumWageBand { Apprentice, Under18, Age18To20, Age21AndOver };

// "Apprentice", "Under 18", "18 to 20", "21 and over".
QString minimumWageBandName(MinimumWageBand band);

// One set of minimum hourly rates (a row of `minimum_wage_rates`), in force from its date until the next
// set's. Sets are only ever added: a correction is a later entry for the same date.
struct MinimumWageRates {
    std::optional<qint64> id;
    QDate effectiveFrom;
    double age21AndOver = 0;
    double age18To20 = 0;
    double under18 = 0;
    double apprentice = 0;

    double rateFor(MinimumWageBand band) const;

    // Requires effective_from (a date) and the four rates.
    static MinimumWageRates fromMap(const Row& row);
    // Every column but created_at; id only when the set has one.
    Row toMap() const;
};

// Every set of rates entered, with the questions the check asks of them.
class MinimumWageRateTable {
public:
    MinimumWageRateTable() = default;
    // The sets in any order.
    explicit MinimumWageRateTable(QList<MinimumWageRates> sets);

    // Earliest effective date first; sets of one date in the order they were entered.
    const QList<MinimumWageRates>& sets() const { return m_sets; }
    // The set in force on `date`: the latest effective date not after it, the one entered last on a tie;
    // null before the first set.
    const MinimumWageRates* inForceOn(const QDate& date) const;
    // Whether a set takes effect on exactly `date`.
    bool hasSetFrom(const QDate& date) const;
    // The first effective date after `date`; none when nothing later is entered.
    std::optional<QDate> nextEffectiveDateAfter(const QDate& date) const;
    // Whether a set entered later for the same date stands in place of `rates`.
    bool isReplaced(const MinimumWageRates& rates) const;

private:
    QList<MinimumWageRates> m_sets;
};

} // namespace vexlow

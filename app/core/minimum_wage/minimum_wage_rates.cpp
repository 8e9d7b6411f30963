/*
 * Names the minimum wage bands, picks a band's rate from a set, converts a set to and from a
 * database row, and answers date questions over all sets. The table's constructor sorts the sets
 * once. inForceOn and nextEffectiveDateAfter then scan from the earliest date and stop early, and
 * isReplaced builds on inForceOn, so all three depend on that order.
 */
#include "core/minimum_wage/minimum_wage_rates.h"

#include "core/errors.h"
#include "core/models/row_reader.h"
#include "core/utils/date_time.h"

#include <algorithm>

namespace vexlow {

QString minimumWageBandName(MinimumWageBand band) {
    switch (band) {
    case MinimumWageBand::Apprentice:
        return QStringLiteral("Apprentice");
    case MinimumWageBand::Under18:
        return QStringLiteral("Under 18");
    case MinimumWageBand::Age18To20:
        return QStringLiteral("18 to 20");
    case MinimumWageBand::Age21AndOver:
        break;
    }
    // Age21AndOver falls through the switch to this return, so every path returns a name; rateFor
    // below does the same.
    return QStringLiteral("21 and over");
}

double MinimumWageRates::rateFor(MinimumWageBand band) const {
    switch (band) {
    case MinimumWageBand::Apprentice:
        return apprentice;
    case MinimumWageBand::Under18:
        return under18;
    case MinimumWageBand::Age18To20:
        return age18To20;
    case MinimumWageBand::Age21AndOver:
        break;
    }
    return age21AndOver;
}

MinimumWageRates MinimumWageRates::fromMap(const Row& row) {
    MinimumWageRates rates;
    rates.id = rows::optionalInteger(row, "id");
    const QString from = rows::requireText(row, "effective_from");
    const std::optional<QDate> date = parseIsoCalendarDate(from);
    // A row whose effective_from does not parse fails the whole read, with the raw text in the
    // message.
    if (!date)
        throw ConversionError(QStringLiteral("effective_from is not a date: ") + from);
    rates.effectiveFrom = *date;
    rates.age21AndOver = rows::requireNumber(row, "rate_21_and_over");
    rates.age18To20 = rows::requireNumber(row, "rate_18_to_20");
    rates.under18 = rows::requireNumber(row, "rate_under_18");
    rates.apprentice = rows::requireNumber(row, "rate_apprentice");
    return rates;
}

Row MinimumWageRates::toMap() const {
    Row row{
        {QStringLiteral("effective_from"), toIsoLocal(effectiveFrom)},
        {QStringLiteral("rate_21_and_over"), age21AndOver},
        {QStringLiteral("rate_18_to_20"), age18To20},
        {QStringLiteral("rate_under_18"), under18},
        {QStringLiteral("rate_apprentice"), apprentice},
    };
    rows::putId(row, id);
    return row;
}

MinimumWageRateTable::MinimumWageRateTable(QList<MinimumWageRates> sets) : m_sets(std::move(sets)) {
    // Ties on date go by id, and a set with no id counts as 0, so it sorts before stored sets of
    // that date. With ids 3 and 7 both from 1 April, 7 comes last and is the one in force.
    std::stable_sort(m_sets.begin(), m_sets.end(), [](const MinimumWageRates& a, const MinimumWageRates& b) {
        if (a.effectiveFrom != b.effectiveFrom)
            return a.effectiveFrom < b.effectiveFrom;
        return a.id.value_or(0) < b.id.value_or(0);
    });
}

const MinimumWageRates* MinimumWageRateTable::inForceOn(const QDate& date) const {
    const MinimumWageRates* found = nullptr;
    for (const MinimumWageRates& rates : m_sets) {
        // The sets are in date order, so the scan can stop at the first later set. The last set
        // kept is the latest one not after `date`, the last entered on a tie.
        if (rates.effectiveFrom > date)
            break;
        found = &rates;
    }
    return found;
}

bool MinimumWageRateTable::hasSetFrom(const QDate& date) const {
    return std::any_of(m_sets.cbegin(), m_sets.cend(),
                       [&](const MinimumWageRates& rates) { return rates.effectiveFrom == date; });
}

std::optional<QDate> MinimumWageRateTable::nextEffectiveDateAfter(const QDate& date) const {
    for (const MinimumWageRates& rates : m_sets) {
        // Date order makes the first later set found the earliest one after `date`.
        if (rates.effectiveFrom > date)
            return rates.effectiveFrom;
    }
    return std::nullopt;
}

bool MinimumWageRateTable::isReplaced(const MinimumWageRates& rates) const {
    // inForceOn(rates.effectiveFrom) returns the last-entered set of that date. With ids 3 and 7
    // from 1 April, isReplaced is true for 3 and false for 7; it is false when no set is in force
    // on that date.
    const MinimumWageRates* standing = inForceOn(rates.effectiveFrom);
    return standing && standing->id != rates.id;
}

} // namespace vexlow

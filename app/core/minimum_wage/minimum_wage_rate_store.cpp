/*
 * Checks and stores sets of minimum wage rates, and loads them back into a MinimumWageRateTable.
 * add checks the effective date and each band's rate, then inserts the row and writes its audit
 * entry inside one transaction that is committed only after both. load reads every row and leaves
 * date ordering to the table's constructor.
 */
#include "core/minimum_wage/minimum_wage_rate_store.h"

#include "core/database/audit_writer.h"
#include "core/database/record_writer.h"
#include "core/errors.h"
#include "core/utils/date_time.h"
#include "core/utils/number_format.h"

namespace vexlow::minimum_wage_rate_store {
namespace {

const QString kTable = QStringLiteral("minimum_wage_rates");

void requireRate(double rate, MinimumWageBand band) {
    // The negated range test also rejects NaN, which fails both comparisons; 0.005 or 100.01
    // throws, while 0.01 and 100 pass.
    if (!(rate >= kLowestRate && rate <= kHighestRate))
        throw InvalidArgumentError(QStringLiteral("The rate for %1 must be between %2 and %3 an hour.")
                                       .arg(minimumWageBandName(band).toLower(), formatMoney(kLowestRate),
                                            formatMoney(kHighestRate)));
}

void validate(const MinimumWageRates& rates) {
    if (!rates.effectiveFrom.isValid())
        throw InvalidArgumentError(QStringLiteral("Choose the date the rates apply from."));
    // The bands are checked in this order, and the first rate out of range throws, naming only
    // that band.
    for (MinimumWageBand band : {MinimumWageBand::Age21AndOver, MinimumWageBand::Age18To20,
                                 MinimumWageBand::Under18, MinimumWageBand::Apprentice})
        requireRate(rates.rateFor(band), band);
}

QString auditNotes(const MinimumWageRates& rates) {
    return QStringLiteral(
               "Minimum wage rates from %1: 21 and over %2, 18 to 20 %3, under 18 %4, apprentice %5")
        .arg(formatDisplayDate(rates.effectiveFrom), formatMoney(rates.age21AndOver),
             formatMoney(rates.age18To20), formatMoney(rates.under18), formatMoney(rates.apprentice));
}

} // namespace

MinimumWageRateTable load(SqliteConnection& connection) {
    QList<MinimumWageRates> sets;
    // Reading in id order keeps sets of one date in entry order; the constructor's tie-break on id
    // gives the same order.
    for (const Row& row : connection.query(QStringLiteral("SELECT * FROM minimum_wage_rates ORDER BY id")))
        sets.append(MinimumWageRates::fromMap(row));
    return MinimumWageRateTable(std::move(sets));
}

qint64 add(SqliteConnection& connection, const MinimumWageRates& rates) {
    // Validation runs before the transaction opens, so invalid input reaches no database call.
    validate(rates);
    MinimumWageRates stored = rates;
    // Clearing the id keeps it out of the row toMap builds, so the stored set gets the id
    // insertRow returns rather than the caller's.
    stored.id.reset();
    Transaction transaction(connection);
    const qint64 id = insertRow(connection, kTable, stored.toMap());
    writeAudit(connection, {QStringLiteral("created"), kTable, id, std::nullopt, auditNotes(rates)});
    // The commit comes after the audit row, so the set and its audit entry are committed together.
    transaction.commit();
    return id;
}

} // namespace vexlow::minimum_wage_rate_store

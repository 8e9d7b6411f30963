/*
 * Writes two identical minimum_wage_rates rows through insertRow. One is dated a year before the
 * date minimum_wage::comingApril gives for today, the other on that date, so lookups on either
 * side of the coming change find the same rates.
 */
#include "support/minimum_wage_setup.h"

#include "core/database/record_writer.h"
#include "core/minimum_wage/minimum_wage_check.h"

namespace vexlow::test {

void enterSteadyMinimumWageRates(SqliteConnection& connection, double adult, double youth, double under18,
                                 double apprentice) {
    const QDate comingApril = minimum_wage::comingApril(QDate::currentDate());
    for (const QDate& from : {comingApril.addYears(-1), comingApril}) {
        const MinimumWageRates rates{std::nullopt, from, adult, youth, under18, apprentice};
        insertRow(connection, QStringLiteral("minimum_wage_rates"), rates.toMap());
    }
}

} // namespace vexlow::test

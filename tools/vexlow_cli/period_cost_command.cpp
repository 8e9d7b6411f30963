/*
 * Runs the period-cost command for one employee of a company. It checks the period before opening
 * the database, then loads the employee row and requires company defaults in force.
 * PeriodCostService then splits the period into cost bands. Each band is written with its own
 * breakdown, and the bands' day counts and breakdowns are summed into a period total, all in one
 * JSON line.
 */
#include "period_cost_command.h"

#include "cli_breakdown_json.h"
#include "cli_database.h"
#include "cli_options.h"
#include "cli_text.h"
#include "core/errors.h"
#include "core/reporting/period_cost_service.h"
#include "core/state/company_defaults_versions.h"

#include <nlohmann/json.hpp>

namespace vexlow::cli {
namespace {

using Json = nlohmann::ordered_json;

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// The Employee Cost Report's open start.
const QDate kEarliestFrom(2000, 1, 1);

// A given date starts at midnight. Otherwise the fallback is used as it is, so the default --to
// keeps the current time of day.
QDateTime dateOption(const CommandOptions& options, const char* name, const QDateTime& fallback) {
    const std::optional<QDate> date = options.date(name);
    return date ? QDateTime(*date, QTime(0, 0)) : fallback;
}

// Called only with an id already checked by existingEmployeeId, so the query is expected to return
// a row.
Employee employeeById(qint64 id) {
    return Employee::fromMap(
        database().query(QStringLiteral("SELECT * FROM employees WHERE id = ?"), {id}).first());
}

Json bandJson(const CostBand& band) {
    // A band whose record has no id reports a recordId of 0.
    Json object{{"recordId", band.record.id.value_or(0)},
                {"start", band.start.toString(kDateFormat).toStdString()},
                {"end", band.end.toString(kDateFormat).toStdString()},
                {"days", band.days},
                {"breakdown", breakdownFieldsJson(band.breakdown)}};
    addFinite(object, "totalCost", band.breakdown.totalCost());
    return object;
}

} // namespace

std::string runPeriodCost(const QStringList& arguments, std::istream&) {
    const CommandOptions options(QStringLiteral("period-cost"), arguments,
                                 {"--db", "--company", "--employee", "--from", "--to"});
    const QString databasePath = options.required("--db");
    const QString company = options.required("--company");
    const QString employeeText = options.required("--employee");
    const QDateTime from = dateOption(options, "--from", QDateTime(kEarliestFrom, QTime(0, 0)));
    const QDateTime to = dateOption(options, "--to", QDateTime::currentDateTime());
    // Only the dates are compared, so a period that starts and ends on the same day is accepted.
    if (from.date() > to.date())
        throw InvalidArgumentError(
            QStringLiteral("the period starts after it ends (--from %1, --to %2)")
                .arg(from.date().toString(kDateFormat), to.date().toString(kDateFormat)));
    useExistingDatabase(databasePath);
    const qint64 companyId = existingCompanyId(company);
    const Employee employee = employeeById(existingEmployeeId(employeeText));
    const std::optional<CompanyDefaults> defaults = companyDefaultsInForce(database(), companyId);
    // Costing needs the company's defaults in force, so a company without any is refused before
    // any band is computed.
    if (!defaults)
        throw InvalidArgumentError(QStringLiteral("company %1 has no defaults to cost with").arg(companyId));

    const QList<CostBand> bands = PeriodCostService::computePeriodCost(database(), companyId, from, to,
                                                                       *defaults, employee, *employee.id);
    Json bandList = Json::array();
    QList<LabourCostBreakdown> breakdowns;
    int days = 0;
    // Days add up across the bands, for example bands of 31 and 28 days give 59. The total
    // breakdown is summed separately by sumBreakdowns.
    for (const CostBand& band : bands) {
        bandList.push_back(bandJson(band));
        breakdowns.append(band.breakdown);
        days += band.days;
    }
    const LabourCostBreakdown total = PeriodCostService::sumBreakdowns(breakdowns);
    Json result{{"bands", bandList}, {"days", days}, {"total", breakdownFieldsJson(total)}};
    addFinite(result, "totalCost", total.totalCost());
    return result.dump() + "\n";
}

} // namespace vexlow::cli

/*
 * Loads a saved quick calculation that is either the company's own or owned by no company. It
 * rebuilds the calculator form from the saved row and evaluates it, then packages the annual
 * result with the row's label, description, input summary and display period as an estimate
 * stamped with the given time.
 */
#include "core/reporting/quick_calculation_report_data.h"

#include "core/errors.h"
#include "core/models/quick_calculation.h"
#include "core/reporting/calculator_form.h"

namespace vexlow::report_data {
namespace {

// The period the estimate is shown for: the row's own pay period when it names one, else the year.
QString estimatePeriod(const QString& payPeriod) {
    // Any other value, including an empty one, falls through to the annual period.
    for (const QLatin1String period :
         {codes::kPeriodWeekly, codes::kPeriodFortnightly, codes::kPeriodMonthly, codes::kPeriodAnnual}) {
        if (payPeriod == period)
            return period;
    }
    return codes::kPeriodAnnual;
}

} // namespace

std::optional<CalculatorEstimate> quickCalculation(SqliteConnection& connection, qint64 companyId,
                                                   const QString& companyName, qint64 calculationId,
                                                   const QDateTime& now) {
    const Rows rows = connection.query(QStringLiteral("SELECT * FROM quick_calculations WHERE id = ? AND "
                                                      "(company_id = ? OR company_id IS NULL)"),
                                       {QVariant::fromValue(calculationId), QVariant::fromValue(companyId)});
    if (rows.isEmpty())
        return std::nullopt;
    const QuickCalculation saved = QuickCalculation::fromMap(rows.first());
    const CalculatorForm form = CalculatorForm::fromSaved(saved);
    const CalculatorForm::Result result = form.evaluate();
    // A reported problem throws before the annual result is looked at, so an uncostable row never
    // returns none.
    if (!result.problem.isEmpty())
        throw InvalidArgumentError(result.problem);
    // No problem and no annual figure means the rate gives nothing to show, which is reported as
    // none rather than as an error.
    if (!result.annual)
        return std::nullopt;

    CalculatorEstimate estimate;
    estimate.companyName = companyName;
    estimate.label = saved.label;
    estimate.description = saved.description;
    estimate.inputSummary = form.inputSummary();
    estimate.period = estimatePeriod(saved.payPeriod);
    estimate.annual = *result.annual;
    estimate.generatedAt = now;
    return estimate;
}

} // namespace vexlow::report_data

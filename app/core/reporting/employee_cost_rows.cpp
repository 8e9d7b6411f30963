/*
 * Builds the employee list's rows from one joined query of each employee with the newest current
 * record. load walks a cursor and hands each row to costRow, which fills the identity fields and
 * the annual and per-period true cost. annualBreakdown rebuilds a minimal EmploymentRecord from
 * the row's own columns through payTermsOf. It costs that record with age reliefs from the date of
 * birth, so costing needs no further query. Costing failures are caught per row and logged,
 * leaving that row's costs at 0.
 */
#include "core/reporting/employee_cost_rows.h"

#include "core/costing/employment_cost_inputs.h"
#include "core/costing/labour_cost_calculator.h"
#include "core/employment/current_employment.h"
#include "core/errors.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/models/row_reader.h"
#include "core/utils/date_time.h"

#include <QDebug>

namespace vexlow {
namespace {

// Texts shown as they are stored; a missing one shows as nothing.
QString textOf(const rows::Source& row, const char* column) {
    // Any cell that is not text, NULL included, gives an empty string. The text is moved out of
    // the local cell rather than copied.
    Cell cell = row.cell(column);
    return cell.kind == Cell::Kind::Text ? std::move(cell.text) : QString();
}

// The overhead columns allow NULL, which only outside data brings; such an overhead costs nothing.
double overheadOf(const rows::Source& row, const char* column) {
    return rows::optionalNumber(row, column).value_or(0);
}

// Completed years on `today`; a missing or unreadable date of birth gives no age.
std::optional<int> ageOf(const rows::Source& row, const QDate& today) {
    // An empty or unparsable date gives no age, which costRow passes on to isUnder21Age.
    const std::optional<QDate> born = parseIsoCalendarDate(textOf(row, "date_of_birth"));
    return born ? std::optional<int>(Employee::ageOn(*born, today)) : std::nullopt;
}

// The cost inputs of the current record, whose pay type the caller has read. Overtime is left at none: the
// list shows a base model.
EmploymentRecord payTermsOf(const rows::Source& row, const QString& payType) {
    // Only the fields the cost inputs need are filled; every other field keeps EmploymentRecord's
    // default. The requireNumber columns are the ones whose failure makes annualBreakdown throw.
    EmploymentRecord terms;
    terms.payRate = rows::requireNumber(row, "pay_rate");
    terms.payType = payType;
    terms.payPeriod = textOf(row, "pay_period");
    terms.contractedHoursPerWeek = rows::requireNumber(row, "contracted_hours_per_week");
    terms.workingDaysPerWeek = rows::requireNumber(row, "working_days_per_week");
    terms.holidayEntitlement = rows::requireNumber(row, "holiday_entitlement");
    terms.holidayCalcMethod = textOf(row, "holiday_calc_method");
    terms.employerPensionPct = rows::requireNumber(row, "employer_pension_pct");
    terms.pensionBasis = textOf(row, "pension_basis");
    terms.isNiExempt = rows::readBool(row, "is_ni_exempt");
    terms.isApprentice = rows::readBool(row, "is_apprentice");
    terms.uniformPpe = overheadOf(row, "uniform_ppe");
    terms.training = overheadOf(row, "training");
    terms.tools = overheadOf(row, "tools");
    terms.travel = overheadOf(row, "travel");
    terms.otherOverhead = overheadOf(row, "other_overhead");
    return terms;
}

} // namespace

QString EmployeeCostRow::fullName() const {
    return firstName + QLatin1Char(' ') + lastName;
}

// The employee's identity and the current record's cost inputs; nothing else is read.
QString EmployeeCostRows::currentEmploymentsSql() {
    return QStringLiteral("SELECT e.id, e.first_name, e.last_name, e.date_of_birth, e.is_active, "
                          "r.job_title, r.pay_type, r.pay_rate, r.pay_period, r.contracted_hours_per_week, "
                          "r.working_days_per_week, r.employer_pension_pct, r.pension_basis, r.is_ni_exempt, "
                          "r.is_apprentice, r.holiday_entitlement, r.holiday_calc_method, r.uniform_ppe, "
                          "r.training, r.tools, r.travel, r.other_overhead, r.start_date "
                          "FROM employees e JOIN (%1) r ON r.employee_id = e.id")
        .arg(newestCurrentRecordsSql());
}

EmployeeCostRow EmployeeCostRows::costRow(const rows::Source& row,
                                          const std::optional<CompanyDefaults>& defaults,
                                          const QString& period, const QDate& today) {
    const std::optional<int> age = ageOf(row, today);
    EmployeeCostRow result;
    // requireInteger sits outside the try, so anything it throws is not caught here and leaves
    // load.
    result.employeeId = rows::requireInteger(row, "id");
    result.firstName = textOf(row, "first_name");
    result.lastName = textOf(row, "last_name");
    result.jobTitle = textOf(row, "job_title");
    result.isActive = rows::readBool(row, "is_active");
    result.isApprentice = rows::readBool(row, "is_apprentice");
    result.isUnder21 = Employee::isUnder21Age(age);
    result.payType = textOf(row, "pay_type");
    result.startDate = textOf(row, "start_date");
    // From here on, a VexlowError leaves the row listed with what was set so far. If pay_rate
    // cannot be read, the pay rate and both costs stay 0.
    try {
        result.payRate = rows::requireNumber(row, "pay_rate");
        // Without defaults the pay rate is still shown, but both costs stay 0.
        if (!defaults)
            return result;
        const LabourCostBreakdown annual = annualBreakdown(row, *defaults, today);
        result.trueCostAnnual = annual.totalCost();
        // The period cost scales the same annual breakdown through forPeriod rather than costing
        // the record a second time.
        result.trueCost = LabourCostCalculator::forPeriod(annual, period).totalCost();
    } catch (const VexlowError& error) {
        qWarning() << "Employee" << result.employeeId << "listed without a cost:" << error.message();
    }
    return result;
}

LabourCostBreakdown EmployeeCostRows::annualBreakdown(const rows::Source& row,
                                                      const CompanyDefaults& defaults, const QDate& today) {
    // The pay type is read once here and passed in as text.
    const EmploymentRecord terms = payTermsOf(row, textOf(row, "pay_type"));
    return LabourCostCalculator::calculate(
        employmentCostInputs(terms, defaults, {}, ageReliefs(ageOf(row, today), terms)));
}

QList<EmployeeCostRow> EmployeeCostRows::load(SqliteConnection& connection, qint64 companyId,
                                              const std::optional<CompanyDefaults>& defaults,
                                              const QString& period, const QDate& today) {
    // The company id is the query's only bound parameter.
    RowCursor cursor(connection, currentEmploymentsSql(), {QVariant::fromValue(companyId)});
    QList<EmployeeCostRow> result;
    while (cursor.next())
        result.append(costRow(cursor, defaults, period, today));
    return result;
}

} // namespace vexlow

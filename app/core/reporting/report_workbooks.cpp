/*
 * Builds spreadsheet sheets for the two catalogue entries that have one, the Employee List and the
 * Team Cost Report. prepare() dispatches on the id, loads the data through report_data and passes
 * it to the matching builder. Each builder names the sheet and declares its columns with a Money
 * or Date kind where needed. It then appends one row of cells per entry in the same column order.
 */
#include "core/reporting/report_workbooks.h"

namespace vexlow::report_workbooks {
namespace {

// A set optional becomes a cell holding its value, and an empty one becomes an empty cell, so
// missing data leaves a blank rather than a zero or empty text.
template <typename T> XlsxCell cellOf(const std::optional<T>& value) {
    return value ? XlsxCell(*value) : XlsxCell();
}

// The amounts of a team cost row, in the printed report's order; the replaced pay is a deduction.
QList<XlsxCell> amountCells(const LabourCostBreakdown& breakdown) {
    // The pay replaced by SSP is negated so that it reads as a deduction: 120 replaced shows as
    // -120. The six cells must keep the order of the six money columns declared in teamCost().
    return {breakdown.basePay, -breakdown.normalPayReplacedBySsp,
            breakdown.sspCost, breakdown.employerNi,
            breakdown.pension, breakdown.totalCost()};
}

} // namespace

XlsxTable employeeList(const QList<EmployeeListEntry>& employees) {
    using Kind = XlsxColumnKind;
    XlsxTable table;
    table.sheetName = QStringLiteral("Employee List");
    table.columns = {{QStringLiteral("Name")},
                     {QStringLiteral("Employee Number")},
                     {QStringLiteral("Job Title")},
                     {QStringLiteral("Department")},
                     {QStringLiteral("Pay Rate"), Kind::Money},
                     {QStringLiteral("Pay Type")},
                     {QStringLiteral("Start Date"), Kind::Date},
                     {QStringLiteral("End Date"), Kind::Date},
                     {QStringLiteral("Date of Birth"), Kind::Date},
                     {QStringLiteral("Email")},
                     {QStringLiteral("Phone")}};
    // Each row's cells match the eleven columns above one to one, so reordering either side
    // mislabels data. The name comes from fullName() and is never left as an empty cell.
    for (const EmployeeListEntry& employee : employees)
        table.rows.append(
            QList<XlsxCell>{employee.fullName(), cellOf(employee.employeeNumber), cellOf(employee.jobTitle),
                            cellOf(employee.department), cellOf(employee.payRate), cellOf(employee.payType),
                            cellOf(employee.startDate), cellOf(employee.endDate),
                            cellOf(employee.dateOfBirth), cellOf(employee.email), cellOf(employee.phone)});
    return table;
}

XlsxTable teamCost(const TeamCostReportData& data) {
    using Kind = XlsxColumnKind;
    XlsxTable table;
    table.sheetName = QStringLiteral("Team Cost");
    table.columns = {{QStringLiteral("Employee")},
                     {QStringLiteral("Base Pay"), Kind::Money},
                     {QStringLiteral("Pay Replaced"), Kind::Money},
                     {QStringLiteral("SSP Paid"), Kind::Money},
                     {QStringLiteral("NI"), Kind::Money},
                     {QStringLiteral("Pension"), Kind::Money},
                     {QStringLiteral("Total Cost"), Kind::Money}};
    for (const TeamCostRow& row : data.rows)
        table.rows.append(QList<XlsxCell>{row.name} + amountCells(row.breakdown));
    // The current row count is the index the TOTAL row is about to take. With three employees,
    // rows 0..2 are filled, so 3 is marked bold and the total lands at row 3. With no employees
    // the bold total is row 0.
    table.boldRows.append(static_cast<int>(table.rows.size()));
    table.rows.append(QList<XlsxCell>{QStringLiteral("TOTAL")} + amountCells(data.total));
    return table;
}

bool hasWorkbook(int reportId) {
    // This must name the same ids that prepare() handles. Even for these ids, prepare() can still
    // return none when the team cost has no defaults.
    return reportId == kTeamCostReportId || reportId == kEmployeeListReportId;
}

std::optional<XlsxTable> prepare(SqliteConnection& connection, int reportId, const ReportConfig& config,
                                 qint64 companyId, const std::optional<CompanyDefaults>& defaults,
                                 const QDateTime& now) {
    if (reportId == kEmployeeListReportId)
        return employeeList(report_data::employeeList(connection, companyId));
    // Without defaults the team cost is skipped and falls through to none, as does every other id.
    if (reportId == kTeamCostReportId && defaults)
        return teamCost(report_data::teamCost(connection, companyId, *defaults, config, now));
    return std::nullopt;
}

} // namespace vexlow::report_workbooks

#pragma once

#include "core/reporting/report_lists.h"
#include "core/reporting/team_cost_report_data.h"
#include "core/spreadsheet/xlsx_writer.h"

#include <QDateTime>
#include <optional>

namespace vexlow::report_workbooks {

// The catalogue entries that have a spreadsheet beside their PDF.
inline constexpr int kTeamCostReportId = 1;
inline constexpr int kEmployeeListReportId = 8;
bool hasWorkbook(int reportId);

// Gathers the entry's data for the company and returns its sheet; none when the entry has no sheet or
// nothing to show (no defaults in force for the team cost).
std::optional<XlsxTable> prepare(SqliteConnection& connection, int reportId, const ReportConfig& config,
                                 qint64 companyId, const std::optional<CompanyDefaults>& defaults,
                                 const QDateTime& now);

// The Employee List as a sheet for accountants: the columns of the printed list, with the pay rate as an
// amount beside its pay type, and the date of birth and contact details the list keeps.
XlsxTable employeeList(const QList<EmployeeListEntry>& employees);

// The Team Cost Report as a sheet: one row per employee with every cost the printed report shows and
// the total row in bold.
XlsxTable teamCost(const TeamCostReportData& data);

} // namespace vexlow::report_workbooks

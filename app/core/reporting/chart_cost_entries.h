#pragma once

#include "core/costing/labour_cost_breakdown.h"
#include "core/database/row_cursor.h"
#include "core/database/sqlite_connection.h"
#include "core/models/company_defaults.h"
#include "core/models/employee.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace vexlow {

// One employee's annual true cost split into the parts a stacked bar or a pie draws. The parts add up to
// the breakdown's total cost: normal pay that confirmed SSP replaced is taken off the pay part and the SSP
// stands on its own.
struct VizEmpEntry {
    qint64 id = 0;
    QString name; // "First Last"
    double payPart = 0;
    double niPart = 0;
    double pensionPart = 0;
    double holidayPart = 0;
    double overheadPart = 0;
    double sspPart = 0;

    double total() const;
    static VizEmpEntry fromBreakdown(qint64 id, const QString& name, const LabourCostBreakdown& breakdown);
};

struct VizCompanyEntry {
    QString name; // "Unknown" when the company has none
    double total = 0;
    int employeeCount = 0;
};

struct VizProjectEntry {
    QString projectName; // "Unnamed" when missing
    int employees = 0;
    int subcontractors = 0;
};

// One employee of the dashboard's workforce chart: annual amounts of the current record, overheads being
// the six overhead lines together.
struct EmpCostEntry {
    QString name;
    double basePay = 0;
    double employerNi = 0;
    double pension = 0;
    double holiday = 0;
    double overheads = 0;

    double total() const { return basePay + employerNi + pension + holiday + overheads; }
};

// One slice of a cost pie: the component, its amount and its share of the total in percent.
enum class CostComponent { BasePay, SspPaid, EmployerNi, Pension, Holiday, Overheads };
struct CostSlice {
    CostComponent component = CostComponent::BasePay;
    QString label;
    double amount = 0;
    double share = 0;
};

// A company's current defaults, as the application state reads them; none when it has none.
using DefaultsLookup = std::function<std::optional<CompanyDefaults>(qint64 companyId)>;

// What the cost charts draw, read without any widget so that the figures can be checked on their own.
namespace chart_cost_entries {

// The query of employeeEntries, one parameter (the company id): the current record's columns under their
// own names, the employee's name and date of birth as employee_first_name, employee_last_name and
// employee_date_of_birth.
QString employeeEntriesSql();
// The employee of a row of that query, with only what the cost needs: the name and the age.
Employee employeeOfEntryRow(const RowCursor& cursor);

// The active employees with a current record at the company, each costed as a year of the current record
// (its bonus lines, overtime, age reliefs) with the confirmed SSP of the tax year up to `now` replacing
// normal pay; largest total first. Without defaults every amount is 0.
QList<VizEmpEntry> employeeEntries(SqliteConnection& connection, qint64 companyId,
                                   const std::optional<CompanyDefaults>& defaults,
                                   const QDateTime& now = QDateTime::currentDateTime());

// Every active company with defaults and at least one such employee, in name order, with the sum of
// their totals.
QList<VizCompanyEntry> companyEntries(SqliteConnection& connection, const DefaultsLookup& defaultsOf,
                                      const QDateTime& now = QDateTime::currentDateTime());

// The company's active projects in name order with their assignment counts.
QList<VizProjectEntry> projectEntries(SqliteConnection& connection, qint64 companyId);

// "All Employees": every part summed over the entries.
VizEmpEntry allEmployees(const QList<VizEmpEntry>& entries);
// The entry the pie shows: the chosen employee, the first entry when that one is no longer there, or all
// employees summed when none is chosen. Needs at least one entry.
VizEmpEntry pieEntry(const QList<VizEmpEntry>& entries, const std::optional<qint64>& chosen);
// The pie's slices of the parts above 0, in the order "Base Pay", "SSP paid", "Employer NI", "Pension",
// "Holiday", "Overheads"; shares are 0 when the total is not above 0.
QList<CostSlice> breakdownSlices(const VizEmpEntry& entry);

// The top of each chart's value axis: room above the tallest bar.
double employeeScale(const QList<VizEmpEntry>& entries);    // the first (largest) total x 1.15
double companyScale(const QList<VizCompanyEntry>& entries); // the largest total x 1.15
// The most people on any project, plus one, x 1.2.
double headcountScale(const QList<VizProjectEntry>& entries);
// ceil(the first total x 1.15).
double workforceScale(const QList<EmpCostEntry>& entries);

} // namespace chart_cost_entries
} // namespace vexlow

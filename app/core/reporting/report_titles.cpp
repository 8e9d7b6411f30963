/*
 * Maps a report catalogue id to its title and description, using one fixed table indexed directly
 * by the id, so the table's order defines the ids. Both public functions go through entry(), which
 * checks the range and throws for an unknown id. They then turn the stored UTF-8 text into a
 * QString.
 */
#include "core/reporting/report_titles.h"

#include "core/errors.h"

#include <iterator>

namespace vexlow::report_titles {
namespace {

// Holds literal pointers rather than QString so that the whole table can be constexpr.
struct Entry {
    const char* title;
    const char* description;
};

// By id: the documents 0-10, the visual reports 11-15, the pricing entries, the Minimum Wage Check, then the
// Cost Forecast.
constexpr Entry kEntries[] = {
    {"Employee Cost Report", "Full true cost breakdown for a single employee"},
    {"Team Cost Report", "Comparative cost summary for multiple employees"},
    {"Project Labour Cost Report", "All labour costs for a specific project"},
    {"Subcontractor Report", "Engagement costs and compliance summary"},
    {"Company Labour Overview", "Top level view across the entire company"},
    {"Statutory Rate History", "Audit of all rate and threshold changes"},
    {"Redundancy Cost Report", "Potential exit costs across the workforce"},
    {"Quick Calculation Report", "Single page summary of a saved calculation"},
    {"Employee List", "Tabular list of all active employees with key details"},
    {"Company List", "Tabular list of all companies in the system"},
    {"Unassigned Employees", "Employees with no company assignment"},
    {"Employee Cost Comparison", "Bar chart — all employees by annual true cost"},
    {"Cost Breakdown Pie", "Pie chart — cost components for the company or one employee"},
    {"Company Comparison", "Bar chart — total workforce cost across all companies"},
    {"Project Labour Costs", "Bar chart — assigned employees and subcontractors per project"},
    {"Sickness & SSP Costs", "Dated SSP payments and estimates by employee"},
    {"Charge-out Rates", "Cost per productive hour and charge-out rate of every employee"},
    {"Employee or Subcontractor", "Who costs less for a job, and the hours a year where that turns"},
    {"Minimum Wage Check", "Everyone's hourly pay against the minimum wage, today and at the next change"},
    {"Cost Forecast", "Everyone's annual true cost today and on a later date, and what changes it"},
};

// The valid ids are 0 up to std::size(kEntries) - 1, which is 0..19 for the twenty entries here.
// For example, -1 or 20 throws "There is no report 20.". Adding an entry anywhere but the end
// shifts every later id, including the id constants in report_titles.h.
const Entry& entry(int reportId) {
    if (reportId < 0 || reportId >= static_cast<int>(std::size(kEntries)))
        throw InvalidArgumentError(QStringLiteral("There is no report %1.").arg(reportId));
    return kEntries[reportId];
}

} // namespace

QString title(int reportId) {
    // The text is decoded as UTF-8 because some descriptions hold a non-ASCII dash that a Latin-1
    // reading would garble.
    return QString::fromUtf8(entry(reportId).title);
}

QString description(int reportId) {
    return QString::fromUtf8(entry(reportId).description);
}

} // namespace vexlow::report_titles

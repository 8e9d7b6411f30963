#include "features/reports/report_catalogue.h"

#include "shared/theme/app_icons.h"

namespace vexlow::report_catalogue {

const QList<ReportType>& entries() {
    static const QList<ReportType> catalogue{
        {0, icons::person, QStringLiteral("Employee Cost Report"),
         QStringLiteral("Full true cost breakdown for a single employee")},
        {1, icons::people, QStringLiteral("Team Cost Report"),
         QStringLiteral("Comparative cost summary for multiple employees")},
        {2, icons::folder, QStringLiteral("Project Labour Cost Report"),
         QStringLiteral("All labour costs for a specific project")},
        {3, icons::engineering, QStringLiteral("Subcontractor Report"),
         QStringLiteral("Engagement costs and compliance summary")},
        {4, icons::business, QStringLiteral("Company Labour Overview"),
         QStringLiteral("Top level view across the entire company")},
        {5, icons::history, QStringLiteral("Statutory Rate History"),
         QStringLiteral("Audit of all rate and threshold changes")},
        {6, icons::exitToApp, QStringLiteral("Redundancy Cost Report"),
         QStringLiteral("Potential exit costs across the workforce")},
        {7, icons::calculator, QStringLiteral("Quick Calculation Report"),
         QStringLiteral("Single page summary of a saved calculation")},
        {8, icons::list, QStringLiteral("Employee List"),
         QStringLiteral("Tabular list of all active employees with key details")},
        {9, icons::domain, QStringLiteral("Company List"),
         QStringLiteral("Tabular list of all companies in the system")},
        {10, icons::personOff, QStringLiteral("Unassigned Employees"),
         QStringLiteral("Employees with no company assignment")},
        {11, icons::barChart, QStringLiteral("Employee Cost Comparison"),
         QStringLiteral("Bar chart — all employees by annual true cost")},
        {12, icons::pieChart, QStringLiteral("Cost Breakdown Pie"),
         QStringLiteral("Pie chart — cost components for the company or one employee")},
        {13, icons::business, QStringLiteral("Company Comparison"),
         QStringLiteral("Bar chart — total workforce cost across all companies")},
        {15, icons::healthAndSafety, QStringLiteral("Sickness & SSP Costs"),
         QStringLiteral("Dated SSP payments and estimates by employee")},
        {14, icons::folderSpecial, QStringLiteral("Project Labour Costs"),
         QStringLiteral("Bar chart — assigned employees and subcontractors per project")},
    };
    return catalogue;
}

const ReportType* find(int id) {
    for (const ReportType& entry : entries()) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

} // namespace vexlow::report_catalogue

/*
 * Holds the fixed list of report entries in display order. Each entry pairs an id and an icon
 * accessor with the title and description report_titles gives for that id. entries() builds the
 * static list once and returns it every time, and find() returns a pointer into it, so those
 * pointers stay valid for the program's life.
 */
#include "features/reports/report_catalogue.h"

#include "core/reporting/report_titles.h"
#include "shared/theme/app_icons.h"

namespace vexlow::report_catalogue {
namespace {

// The icon is kept as an accessor, and the list view calls it each time it paints.
ReportType catalogueEntry(int id, QIcon (*icon)()) {
    return {id, icon, report_titles::title(id), report_titles::description(id)};
}

} // namespace

const QList<ReportType>& entries() {
    // Position here is display order, not id order: ids 15 and 14 come last in that order.
    static const QList<ReportType> catalogue{
        catalogueEntry(0, icons::person),
        catalogueEntry(1, icons::people),
        catalogueEntry(2, icons::folder),
        catalogueEntry(3, icons::engineering),
        catalogueEntry(4, icons::business),
        catalogueEntry(5, icons::history),
        catalogueEntry(6, icons::exitToApp),
        catalogueEntry(7, icons::calculator),
        catalogueEntry(8, icons::list),
        catalogueEntry(9, icons::domain),
        catalogueEntry(10, icons::personOff),
        catalogueEntry(kMinimumWageCheckId, icons::warningOutline),
        catalogueEntry(kChargeOutRatesId, icons::calculator),
        catalogueEntry(kJobCostId, icons::engineering),
        catalogueEntry(kCostForecastId, icons::history),
        catalogueEntry(11, icons::barChart),
        catalogueEntry(12, icons::pieChart),
        catalogueEntry(13, icons::business),
        catalogueEntry(15, icons::healthAndSafety),
        catalogueEntry(14, icons::folderSpecial),
    };
    return catalogue;
}

// Only these two ids carry a heading; the list view inserts a row for each one.
QString headingBefore(int id) {
    if (id == kChargeOutRatesId)
        return QStringLiteral("PRICING");
    if (id == 11)
        return QStringLiteral("VISUAL REPORTS");
    return {};
}

const ReportType* find(int id) {
    for (const ReportType& entry : entries()) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

} // namespace vexlow::report_catalogue

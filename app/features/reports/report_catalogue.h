#pragma once

#include "core/reporting/report_titles.h"

#include <QIcon>
#include <QList>
#include <QString>

namespace vexlow {

// One entry of the report catalogue.
struct ReportType {
    int id;
    QIcon (*icon)(); // one of the icons:: accessors
    QString title;
    QString description;
};

namespace report_catalogue {

inline constexpr int kSicknessSspId = 15;
inline constexpr int kChargeOutRatesId = report_titles::kChargeOutRatesId;
inline constexpr int kJobCostId = report_titles::kJobCostId;
inline constexpr int kMinimumWageCheckId = report_titles::kMinimumWageCheckId;
inline constexpr int kCostForecastId = report_titles::kCostForecastId;

// Every entry in display order: the documents (ids 0-10 and the Minimum Wage Check), the pricing and
// planning entries, then the visual reports.
const QList<ReportType>& entries();
// The entry with `id`; null when there is none.
const ReportType* find(int id);
// The heading shown above the entry with `id` ("PRICING", "VISUAL REPORTS"); empty for most entries.
QString headingBefore(int id);
// Entries that produce a PDF through the configurator; the rest are on-screen panels.
inline bool isDocument(int id) {
    return report_titles::isDocument(id);
}

} // namespace report_catalogue
} // namespace vexlow

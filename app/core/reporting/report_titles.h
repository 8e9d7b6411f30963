#pragma once

#include <QString>

// The titles and descriptions of the report catalogue's entries, by id: one list for the screen, the
// documents' headers and the file names, so that they cannot drift apart.
namespace vexlow::report_titles {

// Ids up to this one are PDF documents; the visual reports come after them.
inline constexpr int kLastDocumentId = 10;
// Added after the visual reports: PDF documents, and a comparison screen of its own.
inline constexpr int kChargeOutRatesId = 16;
inline constexpr int kJobCostId = 17;
inline constexpr int kMinimumWageCheckId = 18;
inline constexpr int kCostForecastId = 19;

// The entries the report configurator turns into a PDF document.
inline bool isDocument(int reportId) {
    return (reportId >= 0 && reportId <= kLastDocumentId) || reportId == kChargeOutRatesId ||
           reportId == kMinimumWageCheckId;
}

// Throws InvalidArgumentError for an id the catalogue does not have.
QString title(int reportId);
QString description(int reportId);

} // namespace vexlow::report_titles

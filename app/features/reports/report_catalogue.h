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

// Entries up to this id produce a PDF through the configurator; the rest are on-screen panels.
inline constexpr int kLastDocumentId = report_titles::kLastDocumentId;
inline constexpr int kSicknessSspId = 15;

// Every entry in display order: the documents (ids 0-10), then the visual reports.
const QList<ReportType>& entries();
// The entry with `id`; null when there is none.
const ReportType* find(int id);
inline bool isDocument(int id) {
    return id >= 0 && id <= kLastDocumentId;
}

} // namespace report_catalogue
} // namespace vexlow

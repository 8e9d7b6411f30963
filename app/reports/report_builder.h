#pragma once

#include "core/models/company.h"
#include "core/models/company_defaults.h"
#include "core/reporting/report_config.h"

#include <QByteArray>
#include <QDateTime>
#include <functional>
#include <optional>

namespace vexlow {

class SqliteConnection;

// Lays out and writes a document whose data has already been gathered. It touches neither the database
// nor any widget, so it may run on a worker thread; it throws (with a user-facing message) when a page
// cannot be built.
using ReportRenderer = std::function<QByteArray()>;

// Who the document is for and when it is made.
struct ReportContext {
    Company company;                         // the active company: its name heads every document
    std::optional<CompanyDefaults> defaults; // its current defaults, when it has any
    QDateTime now;
};

// Gathers the data of catalogue entry `reportId` (on the thread that owns the connection) and returns
// the renderer of its document, or none when the document has nothing to show. Throws on a failure
// while reading.
std::optional<ReportRenderer> prepareReport(SqliteConnection& connection, int reportId,
                                            const ReportConfig& config, const ReportContext& context);

} // namespace vexlow

#include "reports/report_builder.h"

#include "core/errors.h"

namespace vexlow {

std::optional<ReportRenderer> prepareReport(SqliteConnection&, int, const ReportConfig&,
                                            const ReportContext&) {
    throw StateError(QStringLiteral("Reports are not available yet"));
}

} // namespace vexlow

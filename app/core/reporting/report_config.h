#pragma once

#include <QDate>
#include <QtGlobal>
#include <optional>

namespace vexlow {

// What the report configurator hands to generation. The project and the saved calculation are carried
// too, for the documents that are built from them.
struct ReportConfig {
    std::optional<qint64> employeeId;
    std::optional<qint64> projectId;
    std::optional<qint64> calculationId;
    std::optional<QDate> from;
    std::optional<QDate> to;

    bool hasDateRange() const { return from.has_value() || to.has_value(); }
};

} // namespace vexlow

#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/subcontractor.h"

#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// One row of the subcontractor list: the subcontractor with the terms of its current link to the
// active company.
struct SubcontractorListRow {
    Subcontractor subcontractor;
    std::optional<QString> trade;
    QString rateType;
    double rateAmount = 0;
    QString payPeriod;

    // A sole trader's first and last name, trimmed; any other entity's business name ("" without one).
    QString displayName() const;
    // "£1,250.00 / day_rate": the rate and the raw rate type.
    QString rateText() const;
};

namespace subcontractor_list_queries {

// The subcontractors, active or not, with a current link to `companyId`, by last name, then business name.
QList<SubcontractorListRow> loadRows(SqliteConnection& connection, qint64 companyId);

} // namespace subcontractor_list_queries
} // namespace vexlow

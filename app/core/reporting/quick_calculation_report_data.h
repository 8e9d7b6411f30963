#pragma once

#include "core/database/sqlite_connection.h"
#include "core/reporting/calculator_estimate.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vexlow::report_data {

// The estimate of saved calculation `calculationId`, as the quick calculator would print it after loading
// the row: none when there is no such row, when it belongs to another company (rows kept apart from every
// company are everyone's), or when its rate gives no result. Terms that cannot be costed throw
// InvalidArgumentError with the calculator's reason.
std::optional<CalculatorEstimate> quickCalculation(SqliteConnection& connection, qint64 companyId,
                                                   const QString& companyName, qint64 calculationId,
                                                   const QDateTime& now);

} // namespace vexlow::report_data

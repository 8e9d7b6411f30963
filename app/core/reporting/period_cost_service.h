#pragma once

#include "core/costing/labour_cost_breakdown.h"
#include "core/database/sqlite_connection.h"
#include "core/models/company_defaults.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"

#include <QDate>
#include <QDateTime>
#include <QList>

namespace vexlow {

// One pay version of an employee within a report period, costed for its own days.
struct CostBand {
    EmploymentRecord record;
    QDate start; // inclusive
    QDate end;   // inclusive
    int days = 0;
    LabourCostBreakdown breakdown; // scaled to the band, with confirmed SSP replacement applied
};

// The cost of an employee over a period that may span pay changes.
class PeriodCostService {
public:
    PeriodCostService() = delete;

    // One band per pay version in force during from..to (calendar dates, both inclusive). Each band's
    // annual breakdown is scaled by days / 365.25, and so are the NI and pension thresholds and the
    // employment allowance when confirmed SSP of the band replaces normal pay. The last version without
    // an end date runs to `now`.
    static QList<CostBand> computePeriodCost(SqliteConnection& connection, qint64 companyId,
                                             const QDateTime& from, const QDateTime& to,
                                             const CompanyDefaults& defaults, const Employee& employee,
                                             qint64 employeeId,
                                             const QDateTime& now = QDateTime::currentDateTime());

    // Every one of the sixteen components summed over the list.
    static LabourCostBreakdown sumBreakdowns(const QList<LabourCostBreakdown>& breakdowns);
};

} // namespace vexlow

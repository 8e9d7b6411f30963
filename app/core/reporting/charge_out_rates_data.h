#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/company_defaults.h"
#include "core/productive_time/company_productive_time.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

struct ChargeOutRow {
    QString name; // the employee's display name
    QString jobTitle;
    ProductiveRate rate;
};

// The averages of a job title's rows over those that have the figure; none when no row has it.
struct ChargeOutAverages {
    std::optional<double> costPerPaidHour;
    std::optional<double> productiveHours;
    std::optional<double> costPerProductiveHour;
    std::optional<double> chargeOutRate;
};

struct ChargeOutGroup {
    QString jobTitle; // "No job title" for records without one
    QList<ChargeOutRow> rows;
    ChargeOutAverages average;
};

// What the Charge-out Rates document prints: the company's productive-time settings as they applied, and
// every active employee with a current record grouped by job title (titles in alphabetical order, people by
// last name then first name).
struct ChargeOutRatesData {
    CompanyProductiveTime basis;
    QList<ChargeOutGroup> groups;
    int employees = 0;
};

namespace report_data {

// Each employee's annual true cost (with the confirmed SSP of the tax year to `now`, as the screens show
// it) spread over the employee's paid and productive hours under the company's settings in force.
ChargeOutRatesData chargeOutRates(SqliteConnection& connection, qint64 companyId,
                                  const CompanyDefaults& defaults, const QDateTime& now);

ChargeOutAverages averagesOf(const QList<ChargeOutRow>& rows);

} // namespace report_data
} // namespace vexlow

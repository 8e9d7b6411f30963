/*
 * Builds the Charge-out Rates figures from a single read snapshot. It takes the company's
 * productive-time basis for today's date, costs each current employee for the year and turns that
 * cost into a productive rate. The rows are grouped by job title without regard to case, and each
 * group is then averaged. averagesOf keeps one Mean per figure, so a row that lacks a figure is
 * left out of that average rather than counted as zero.
 */
#include "core/reporting/charge_out_rates_data.h"

#include "core/database/read_snapshot.h"
#include "core/reporting/current_staff.h"
#include "core/sickness/ssp_reporting_service.h"

#include <QMap>

namespace vexlow::report_data {
namespace {

const QString kNoJobTitle = QStringLiteral("No job title");

// A running mean that ignores absent values; value() stays empty until something was added, so an
// empty column gives no average instead of a division by zero.
class Mean {
public:
    void add(const std::optional<double>& value) {
        if (!value)
            return;
        m_sum += *value;
        ++m_count;
    }
    std::optional<double> value() const {
        return m_count > 0 ? std::optional<double>(m_sum / m_count) : std::nullopt;
    }

private:
    double m_sum = 0;
    int m_count = 0;
};

} // namespace

ChargeOutAverages averagesOf(const QList<ChargeOutRow>& rows) {
    Mean paid;
    Mean hours;
    Mean productive;
    Mean chargeOut;
    for (const ChargeOutRow& row : rows) {
        paid.add(row.rate.costPerPaidHour);
        // Hours are averaged only over rows that have a cost per productive hour, so both averages
        // cover the same rows; a row with 1500 hours but no productive cost adds nothing to
        // either.
        if (row.rate.costPerProductiveHour)
            hours.add(row.rate.hours.productiveHours);
        productive.add(row.rate.costPerProductiveHour);
        chargeOut.add(row.rate.chargeOutRate);
    }
    return {paid.value(), hours.value(), productive.value(), chargeOut.value()};
}

ChargeOutRatesData chargeOutRates(SqliteConnection& connection, qint64 companyId,
                                  const CompanyDefaults& defaults, const QDateTime& now) {
    const ReadSnapshot snapshot(connection); // every figure from one state of the file
    ChargeOutRatesData data;
    data.basis = companyProductiveTime(connection, companyId, now.date());
    // Titles compare without regard to case, so "Roofer" and "roofer" make one group.
    QMap<QString, ChargeOutGroup> groups;
    forEachCurrentEmployee(
        connection, companyId, [&](const Employee& employee, const EmploymentRecord& record) {
            const double annualCost =
                SspReportingService::annualEmployeeCost(connection, employee, record, defaults, now)
                    .totalCost();
            const QString title =
                record.jobTitle.trimmed().isEmpty() ? kNoJobTitle : record.jobTitle.trimmed();
            // Keyed by the lowered title, so groups come out in lower-case alphabetical order; the
            // first spelling seen becomes the group's printed title.
            ChargeOutGroup& group = groups[title.toLower()];
            if (group.rows.isEmpty())
                group.jobTitle = title;
            group.rows.append({employee.displayName(), title, data.basis.rateOf(record, annualCost)});
            ++data.employees;
        });
    for (ChargeOutGroup& group : groups) {
        group.average = averagesOf(group.rows);
        data.groups.append(std::move(group));
    }
    return data;
}

} // namespace vexlow::report_data

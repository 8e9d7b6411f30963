/*
 * Sets the rules by which pay versions are read by calendar day. versionInForce picks the newest
 * version covering a day; payBands splits a period into per-version day ranges; changeSummary
 * gives the audit text for a version. Both readers first sort a copy oldest first.
 */
#include "core/employment/pay_versions.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"

#include <algorithm>

namespace vexlow::pay_versions {
namespace {

// Ties on the effective date and time are broken by id, and an unsaved version counts as id 0, so
// it sorts before saved ones.
bool effectiveBefore(const EmploymentRecord& a, const EmploymentRecord& b) {
    if (a.effectiveDate != b.effectiveDate)
        return a.effectiveDate < b.effectiveDate;
    return a.id.value_or(0) < b.id.value_or(0);
}

// All three bounds include the day itself.
bool coversDay(const EmploymentRecord& version, const QDate& day) {
    return version.effectiveDate.date() <= day && version.startDate.date() <= day &&
           (!version.endDate || version.endDate->date() >= day);
}

// Oldest first: by effective date, then by id, so that equal dates keep the order they were saved in.
QList<EmploymentRecord> sortedByEffectiveDate(QList<EmploymentRecord> versions) {
    std::stable_sort(versions.begin(), versions.end(), effectiveBefore);
    return versions;
}

} // namespace

// Scans from the newest end, so the first match is the newest covering version; none when no
// version covers the day.
std::optional<EmploymentRecord> versionInForce(const QList<EmploymentRecord>& versions, const QDate& day) {
    const QList<EmploymentRecord> oldestFirst = sortedByEffectiveDate(versions);
    const auto found =
        std::find_if(oldestFirst.rbegin(), oldestFirst.rend(),
                     [&day](const EmploymentRecord& version) { return coversDay(version, day); });
    if (found == oldestFirst.rend())
        return std::nullopt;
    return *found;
}

QList<PayBand> payBands(const QList<EmploymentRecord>& versions, const QDate& from, const QDate& to,
                        const QDate& today) {
    const QList<EmploymentRecord> oldestFirst = sortedByEffectiveDate(versions);
    QList<PayBand> bands;
    for (qsizetype i = 0; i < oldestFirst.size(); ++i) {
        const EmploymentRecord& version = oldestFirst[i];
        const bool isLast = i + 1 == oldestFirst.size();
        // A version ends the day before the next one takes effect: with versions effective on day
        // D and D+30, the first band runs D to D+29.
        const QDate naturalEnd = !isLast           ? oldestFirst[i + 1].effectiveDate.date().addDays(-1)
                                 : version.endDate ? version.endDate->date()
                                                   : today;
        // A band that falls outside [from, to], or a version superseded on its own effective date,
        // ends before it starts and is dropped.
        const QDate start = std::max(version.effectiveDate.date(), from);
        const QDate end = std::min(naturalEnd, to);
        if (end >= start)
            bands.append(PayBand{version, start, end});
    }
    return bands;
}

QString changeSummary(const EmploymentRecord& version) {
    // The pay rate and overtime hours as shortest decimals, then the effective date, joined with
    // "|".
    return shortestDecimal(version.payRate) + QLatin1Char('|') +
           shortestDecimal(version.regularOvertimeHoursPerWeek) + QLatin1Char('|') +
           toIsoLocal(version.effectiveDate);
}

} // namespace vexlow::pay_versions

#include "core/sickness/ssp_day_shares.h"

#include "core/errors.h"
#include "core/models/stored_codes.h"
#include "core/sickness/sickness_service.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace vexlow::ssp_shares {
namespace {

QDateTime utcMidnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0), QTimeZone::utc());
}

// The calendar date a stored sickness date stands for.
QDate calendarDay(const QDateTime& date) {
    return SicknessService::dateOnly(date).date();
}

// Every qualifying day of the absence, for records without exact SSP days.
QList<QDate> qualifyingDays(const SicknessRecord& record) {
    QList<QDate> days;
    for (const QDateTime& date : SicknessService::qualifyingDates(utcMidnight(calendarDay(record.startDate)),
                                                                  utcMidnight(calendarDay(record.endDate)),
                                                                  record.qualifyingWeekdays))
        days.append(date.date());
    return days;
}

// Automatic bases weigh each day by the statutory rate it was paid at; other bases weigh days equally.
// A day outside the automatic rates (possible only for rows with nothing to spread or brought in from
// elsewhere) makes the whole record weigh its days equally rather than fail the report.
QList<double> dayWeights(const SicknessRecord& record, const QList<QDate>& days) {
    const QString& basis = record.calculationBasis;
    QList<double> equal(days.size(), 1.0);
    if (basis != codes::kBasisStandard && basis != codes::kBasisEarnings)
        return equal;
    const std::optional<double> cap =
        basis == codes::kBasisEarnings ? record.averageWeeklyEarnings : std::nullopt;
    QList<double> weights;
    for (const QDate& day : days) {
        try {
            weights.append(SicknessService::cappedWeeklyRate(utcMidnight(day), cap));
        } catch (const InvalidArgumentError&) {
            return equal;
        }
    }
    return weights;
}

// Whole pence per day; each day takes the change in the rounded cumulative share, so the shares add up
// to the rounded amount exactly.
QList<qint64> dayShares(qint64 amountPence, const QList<double>& weights) {
    double totalWeight = 0;
    for (double weight : weights)
        totalWeight += weight;
    QList<qint64> shares;
    double runningWeight = 0;
    qint64 previous = 0;
    for (double weight : weights) {
        runningWeight += weight;
        const qint64 cumulative =
            totalWeight == 0 ? 0
                             : std::llround(static_cast<double>(amountPence) * runningWeight / totalWeight);
        shares.append(cumulative - previous);
        previous = cumulative;
    }
    return shares;
}

void addRecord(PenceTotals& totals, const SicknessRecord& record, const QDate& from, const QDate& to) {
    const std::optional<QList<QDate>> exactDays = exactSspDays(record);
    const QList<QDate> days = exactDays ? *exactDays : qualifyingDays(record);
    if (days.isEmpty())
        return;
    const QList<qint64> shares = dayShares(std::llround(record.amount * 100), dayWeights(record, days));
    const bool isPaid = record.status == codes::kSicknessPaid;
    for (qsizetype i = 0; i < days.size(); ++i) {
        if (days[i] < from || days[i] > to)
            continue;
        totals.hasApportioned = totals.hasApportioned || !exactDays;
        if (isPaid) {
            ++totals.paidDays;
            totals.paidPence += shares[i];
        } else {
            ++totals.estimatedDays;
            totals.estimatedPence += shares[i];
        }
    }
}

} // namespace

SspReportTotals PenceTotals::inPounds() const {
    return {static_cast<double>(paidPence) / 100, static_cast<double>(estimatedPence) / 100, paidDays,
            estimatedDays, hasApportioned};
}

std::optional<QList<QDate>> exactSspDays(const SicknessRecord& record) {
    if (!record.sspDates)
        return std::nullopt;
    QList<QDate> days;
    days.reserve(record.sspDates->size());
    for (const QDateTime& date : *record.sspDates)
        days.append(calendarDay(date));
    std::sort(days.begin(), days.end());
    return days;
}

PenceTotals totalsInPence(const QList<SicknessRecord>& records, const QDate& from, const QDate& to) {
    if (to < from)
        throw InvalidArgumentError(QStringLiteral("Report end date must follow its start date."));
    PenceTotals totals;
    for (const SicknessRecord& record : records)
        addRecord(totals, record, from, to);
    return totals;
}

} // namespace vexlow::ssp_shares

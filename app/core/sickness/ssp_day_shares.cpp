#include "core/sickness/ssp_day_shares.h"

#include "core/errors.h"
#include "core/models/row_reader.h"
#include "core/models/sickness_record.h"
#include "core/sickness/sickness_service.h"
#include "core/models/stored_codes.h"

#include <QStringList>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace vexlow::ssp_shares {
namespace {

QDateTime utcMidnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0), QTimeZone::utc());
}

QDate sicknessDay(const QString& text, const char* column) {
    const std::optional<QDateTime> date = parseSicknessDate(text);
    if (!date)
        throw ConversionError(QStringLiteral("Column %1: not a date").arg(QString::fromLatin1(column)));
    return SicknessService::dateOnly(*date).date();
}

Weekdays weekdaysOf(const Row& row) {
    Weekdays weekdays;
    for (const QString& part : rows::requireText(row, "qualifying_weekdays").split(QLatin1Char(',')))
        weekdays.insert(part.trimmed().toInt());
    return weekdays;
}

QList<QDate> parseDayArray(const QString& json) {
    const auto array = nlohmann::json::parse(json.toStdString(), nullptr, false);
    if (!array.is_array())
        throw ConversionError(QStringLiteral("Column ssp_dates: expected a JSON array"));
    QList<QDate> days;
    for (const auto& element : array) {
        if (!element.is_string())
            throw ConversionError(QStringLiteral("Column ssp_dates: expected date texts"));
        days.append(sicknessDay(QString::fromStdString(element.get<std::string>()), "ssp_dates"));
    }
    std::sort(days.begin(), days.end());
    return days;
}

// Every qualifying day of the absence, for records without exact SSP days.
QList<QDate> qualifyingDays(const Row& row) {
    const QDateTime start = utcMidnight(sicknessDay(rows::requireText(row, "start_date"), "start_date"));
    const QDateTime end = utcMidnight(sicknessDay(rows::requireText(row, "end_date"), "end_date"));
    QList<QDate> days;
    for (const QDateTime& date : SicknessService::qualifyingDates(start, end, weekdaysOf(row)))
        days.append(date.date());
    return days;
}

// Automatic bases weigh each day by the statutory rate it was paid at; other bases weigh days equally.
// A day outside the automatic rates (possible only for rows with nothing to spread or brought in from
// elsewhere) makes the whole record weigh its days equally rather than fail the report.
QList<double> dayWeights(const Row& row, const QList<QDate>& days) {
    const QString basis = rows::optionalText(row, "calculation_basis").value_or(codes::kBasisLegacy);
    QList<double> equal(days.size(), 1.0);
    if (basis != codes::kBasisStandard && basis != codes::kBasisEarnings)
        return equal;
    const std::optional<double> earnings = rows::optionalNumber(row, "average_weekly_earnings");
    const std::optional<double> cap = basis == codes::kBasisEarnings ? earnings : std::nullopt;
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

void addRow(PenceTotals& totals, const Row& row, const QDate& from, const QDate& to) {
    const std::optional<QList<QDate>> exactDays = exactSspDays(row);
    const QList<QDate> days = exactDays ? *exactDays : qualifyingDays(row);
    if (days.isEmpty())
        return;
    const QList<qint64> shares =
        dayShares(std::llround(rows::requireNumber(row, "amount") * 100), dayWeights(row, days));
    const bool isPaid = rows::requireText(row, "status") == codes::kSicknessPaid;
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

std::optional<QList<QDate>> exactSspDays(const Row& sicknessRow) {
    const std::optional<QString> json = rows::optionalText(sicknessRow, "ssp_dates");
    if (!json)
        return std::nullopt;
    return parseDayArray(*json);
}

PenceTotals totalsInPence(const Rows& sicknessRows, const QDate& from, const QDate& to) {
    if (to < from)
        throw InvalidArgumentError(QStringLiteral("Report end date must follow its start date."));
    PenceTotals totals;
    for (const Row& row : sicknessRows)
        addRow(totals, row, from, to);
    return totals;
}

} // namespace vexlow::ssp_shares

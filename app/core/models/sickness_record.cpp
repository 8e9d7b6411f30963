/*
 * Converts employee sickness records between rows and SicknessRecord values, and owns the stored
 * text form of sickness dates. fromMap and fromCursor both go through readColumns, which throws
 * ConversionError for a missing required column or for an unreadable date, weekday list or
 * ssp_dates array. toMap works the other way: dates as midnight-UTC text, weekdays comma-joined,
 * SSP dates as a sorted JSON array, with updated_at stamped now.
 */
#include "core/models/sickness_record.h"

#include "core/errors.h"
#include "core/models/row_reader.h"
#include "core/models/stored_codes.h"
#include "core/utils/date_time.h"

#include <QStringList>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace vexlow {
namespace {

[[noreturn]] void failColumn(const char* column, const QString& problem) {
    throw ConversionError(QStringLiteral("Column %1: %2").arg(QString::fromLatin1(column), problem));
}

// A missing text and a text parseSicknessDate cannot read both throw; the second error quotes the
// text.
QDateTime requireSicknessDate(const rows::Source& row, const char* column) {
    const QString text = rows::requireText(row, column);
    const std::optional<QDateTime> date = parseSicknessDate(text);
    if (!date)
        failColumn(column, QStringLiteral("cannot read the date \"%1\"").arg(text));
    return *date;
}

// Splits on commas, skipping empty parts, and trims each part. "1, 2,,5" gives {1,2,5}, a repeated
// number collapses in the set, an empty text gives no weekdays, and a part such as "Mon" throws.
Weekdays readWeekdays(const rows::Source& row) {
    Weekdays weekdays;
    for (const QString& part :
         rows::requireText(row, "qualifying_weekdays").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int weekday = part.trimmed().toInt(&isNumber);
        if (!isNumber)
            failColumn("qualifying_weekdays", QStringLiteral("\"%1\" is not a weekday number").arg(part));
        weekdays.insert(weekday);
    }
    return weekdays;
}

std::optional<QList<QDateTime>> readSspDates(const rows::Source& row) {
    const std::optional<QString> text = rows::optionalText(row, "ssp_dates");
    // A null column reads as none, while "[]" reads as an empty list.
    if (!text)
        return std::nullopt;
    // Parsing with exceptions off turns bad JSON into a discarded value, which is not an array. So
    // bad JSON and a non-array both end in the same error.
    const nlohmann::json array = nlohmann::json::parse(text->toStdString(), nullptr, false);
    if (!array.is_array())
        failColumn("ssp_dates", QStringLiteral("expected a JSON array of dates"));
    QList<QDateTime> dates;
    for (const nlohmann::json& element : array) {
        const std::optional<QDateTime> date =
            element.is_string() ? parseSicknessDate(QString::fromStdString(element.get<std::string>()))
                                : std::nullopt;
        // A non-string element, or a string that is not a date, fails the whole array.
        if (!date)
            failColumn("ssp_dates", QStringLiteral("expected a JSON array of dates"));
        dates.append(*date);
    }
    return dates;
}

QVariant storedSspDates(const std::optional<QList<QDateTime>>& dates) {
    // none is stored as NULL, which keeps "no exact SSP days" apart from an empty array.
    if (!dates)
        return {};
    QStringList texts;
    for (const QDateTime& date : *dates)
        texts.append(sicknessDateText(date));
    // The stored form sorts as text in date order.
    std::sort(texts.begin(), texts.end());
    nlohmann::json array = nlohmann::json::array();
    for (const QString& text : texts)
        array.push_back(text.toStdString());
    return QString::fromStdString(array.dump());
}

SicknessRecord readColumns(const rows::Source& row) {
    SicknessRecord record;
    record.id = rows::optionalInteger(row, "id");
    record.employeeId = rows::requireInteger(row, "employee_id");
    record.companyId = rows::requireInteger(row, "company_id");
    record.startDate = requireSicknessDate(row, "start_date");
    record.endDate = requireSicknessDate(row, "end_date");
    record.qualifyingWeekdays = readWeekdays(row);
    record.averageWeeklyEarnings = rows::optionalNumber(row, "average_weekly_earnings");
    record.amount = rows::requireNumber(row, "amount");
    record.status = rows::requireText(row, "status");
    record.notes = rows::optionalText(row, "notes").value_or(QString());
    record.sspDates = readSspDates(row);
    // A row without calculation_basis reads as legacy, not as the struct default of standard.
    record.calculationBasis = rows::optionalText(row, "calculation_basis").value_or(codes::kBasisLegacy);
    record.qualifyingDays = rows::optionalInteger(row, "qualifying_days");
    return record;
}

} // namespace

SicknessRecord SicknessRecord::fromMap(const Row& row) {
    return readColumns(row);
}

SicknessRecord SicknessRecord::fromCursor(const RowCursor& cursor) {
    return readColumns(cursor);
}

QString sicknessDateText(const QDateTime& date) {
    // date() takes the calendar date in the value's own time spec, so a UTC value keeps its UTC
    // day and a local value its local day; the time of day is dropped.
    return date.date().toString(Qt::ISODate) + QStringLiteral("T00:00:00.000Z");
}

std::optional<QDateTime> parseSicknessDate(const QString& text) {
    const QDateTime zoned = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (zoned.isValid())
        return zoned.timeSpec() == Qt::LocalTime ? zoned : zoned.toUTC();
    return parseIsoDateTime(text);
}

Row SicknessRecord::toMap() const {
    Row row{
        {QStringLiteral("employee_id"), QVariant::fromValue(employeeId)},
        {QStringLiteral("company_id"), QVariant::fromValue(companyId)},
        {QStringLiteral("start_date"), sicknessDateText(startDate)},
        {QStringLiteral("end_date"), sicknessDateText(endDate)},
        {QStringLiteral("qualifying_weekdays"), weekdaysText()},
        {QStringLiteral("average_weekly_earnings"), rows::stored(averageWeeklyEarnings)},
        {QStringLiteral("ssp_dates"), storedSspDates(sspDates)},
        {QStringLiteral("calculation_basis"), calculationBasis},
        {QStringLiteral("amount"), amount},
        {QStringLiteral("status"), status},
        {QStringLiteral("notes"), notes.trimmed()},
    };
    rows::putUpdatedAtNow(row);
    return row;
}

QString SicknessRecord::weekdaysText() const {
    QStringList parts;
    // std::set iterates in ascending order, so {5,1,3} gives "1,3,5" whatever the insertion order.
    for (const int weekday : qualifyingWeekdays)
        parts.append(QString::number(weekday));
    return parts.join(QLatin1Char(','));
}

} // namespace vexlow

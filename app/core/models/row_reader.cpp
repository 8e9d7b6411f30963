/*
 * Implements the row readers and the storable forms. Each reader first turns the column into a
 * Cell, either from the cursor or by classifying the row map's QVariant, then checks its kind. The
 * require readers throw ConversionError on null or a wrong kind. The optional number, integer and
 * date readers log the problem and return none, while optionalText still throws on a wrong kind.
 * The stored overloads produce values these readers accept again: 1/0 for booleans and local ISO
 * text for dates.
 */
#include "core/models/row_reader.h"

#include "core/errors.h"
#include "core/utils/date_time.h"

#include <QDebug>

namespace vexlow::rows {
namespace {

QString columnName(const char* column) {
    return QString::fromLatin1(column);
}

// Every message reads "Column <name>: <problem>", naming the column the reader was asked for.
[[noreturn]] void fail(const char* column, const char* problem) {
    throw ConversionError(
        QStringLiteral("Column %1: %2").arg(columnName(column), QString::fromLatin1(problem)));
}

Cell cellOf(const QVariant& value) {
    if (value.isNull())
        return {};
    // Int, UInt, LongLong and ULongLong all become Integer. Any other type, such as a bool or a
    // byte array, becomes Other, which every reader treats as a wrong kind.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return {Cell::Kind::Integer, value.toLongLong(), 0, {}};
    case QMetaType::Double:
        return {Cell::Kind::Real, 0, value.toDouble(), {}};
    case QMetaType::QString:
        return {Cell::Kind::Text, 0, 0, value.toString()};
    default:
        return {Cell::Kind::Other, 0, 0, {}};
    }
}

bool isNumber(const Cell& cell) {
    return cell.kind == Cell::Kind::Integer || cell.kind == Cell::Kind::Real;
}

double numberOf(const Cell& cell) {
    return cell.kind == Cell::Kind::Integer ? static_cast<double>(cell.integer) : cell.real;
}

// An optional value that cannot be read: absent, noted for the record and in the debug output.
std::nullopt_t unreadableValue(const char* column, const QString& problem, UnreadableColumns* unreadable) {
    // The column is appended only when the caller passed a list; the warning is written either
    // way.
    qWarning().noquote() << QStringLiteral("Column %1: %2; read as absent").arg(columnName(column), problem);
    if (unreadable)
        unreadable->append(columnName(column));
    return std::nullopt;
}

} // namespace

Cell Source::cell(const char* column) const {
    // Each constructor sets exactly one pointer, so a null m_cursor means a row map. A key missing
    // from the map gives a null QVariant and so the null Cell.
    return m_cursor ? m_cursor->cell(column) : cellOf(m_row->value(columnName(column)));
}

QString requireText(const Source& row, const char* column) {
    const std::optional<QString> text = optionalText(row, column);
    if (!text)
        fail(column, "a text value is required");
    return *text;
}

std::optional<QString> optionalText(const Source& row, const char* column) {
    Cell value = row.cell(column);
    if (value.kind == Cell::Kind::Null)
        return std::nullopt;
    if (value.kind != Cell::Kind::Text)
        fail(column, "expected text");
    return std::move(value.text);
}

// An integer cell is accepted and widened, so 12 reads as 12.0.
double requireNumber(const Source& row, const char* column) {
    const Cell value = row.cell(column);
    if (value.kind == Cell::Kind::Null)
        fail(column, "a number is required");
    if (!isNumber(value))
        fail(column, "expected a number");
    return numberOf(value);
}

std::optional<double> optionalNumber(const Source& row, const char* column, UnreadableColumns* unreadable) {
    const Cell value = row.cell(column);
    if (value.kind == Cell::Kind::Null)
        return std::nullopt;
    if (!isNumber(value))
        return unreadableValue(column, QStringLiteral("expected a number"), unreadable);
    return numberOf(value);
}

qint64 requireInteger(const Source& row, const char* column) {
    const Cell value = row.cell(column);
    if (value.kind == Cell::Kind::Null)
        fail(column, "an integer is required");
    // Stricter than the number readers: a real such as 3.0 fails here.
    if (value.kind != Cell::Kind::Integer)
        fail(column, "expected an integer");
    return value.integer;
}

std::optional<qint64> optionalInteger(const Source& row, const char* column, UnreadableColumns* unreadable) {
    const Cell value = row.cell(column);
    if (value.kind == Cell::Kind::Null)
        return std::nullopt;
    if (value.kind != Cell::Kind::Integer)
        return unreadableValue(column, QStringLiteral("expected an integer"), unreadable);
    return value.integer;
}

// True only for a number equal to 1. So 1 and 1.0 give true, while null, 0, 2 and the text "1"
// give false, with no error.
bool readBool(const Source& row, const char* column) {
    const Cell value = row.cell(column);
    return isNumber(value) && numberOf(value) == 1.0;
}

QDateTime requireDate(const Source& row, const char* column) {
    const std::optional<QString> text = optionalText(row, column);
    if (!text)
        fail(column, "a date is required");
    const std::optional<QDateTime> parsed = parseIsoDateTime(*text);
    if (!parsed)
        throw ConversionError(
            QStringLiteral("Column %1: cannot read the date \"%2\"").arg(columnName(column), *text));
    return *parsed;
}

// Unlike requireDate, neither a non-text cell nor text that does not parse throws. Both are
// logged, noted and read as none.
std::optional<QDateTime> optionalDate(const Source& row, const char* column, UnreadableColumns* unreadable) {
    const Cell value = row.cell(column);
    if (value.kind == Cell::Kind::Null)
        return std::nullopt;
    if (value.kind != Cell::Kind::Text)
        return unreadableValue(column, QStringLiteral("expected a date text"), unreadable);
    const std::optional<QDateTime> parsed = parseIsoDateTime(value.text);
    if (!parsed)
        return unreadableValue(column, QStringLiteral("cannot read the date \"%1\"").arg(value.text),
                               unreadable);
    return parsed;
}

QVariant stored(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant();
}

QVariant stored(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant();
}

QVariant stored(const std::optional<qint64>& value) {
    // Built as qint64 so the stored value is a 64-bit integer, which cellOf reads back as Integer.
    return value ? QVariant::fromValue<qint64>(*value) : QVariant();
}

QVariant stored(const std::optional<QDateTime>& value) {
    return value ? stored(*value) : QVariant();
}

QVariant stored(const QDateTime& value) {
    return toIsoLocal(value);
}

// Stored as the integer 1 or 0, the form readBool reads back as true or false.
QVariant stored(bool value) {
    return QVariant::fromValue<qint64>(value ? 1 : 0);
}

void putId(Row& row, const std::optional<qint64>& id) {
    if (id)
        row.insert(QStringLiteral("id"), QVariant::fromValue<qint64>(*id));
}

void putUpdatedAtNow(Row& row) {
    row.insert(QStringLiteral("updated_at"), stored(QDateTime::currentDateTime()));
}

} // namespace vexlow::rows

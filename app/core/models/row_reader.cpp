#include "core/models/row_reader.h"

#include "core/errors.h"
#include "core/utils/date_time.h"

namespace vexlow::rows {
namespace {

QString columnName(const char* column) { return QString::fromLatin1(column); }

[[noreturn]] void fail(const char* column, const char* problem) {
    throw ConversionError(QStringLiteral("Column %1: %2").arg(columnName(column), QString::fromLatin1(problem)));
}

// The value of a column, or an invalid QVariant when it is missing or null.
QVariant valueOf(const Row& row, const char* column) {
    const QVariant value = row.value(columnName(column));
    return value.isNull() ? QVariant() : value;
}

bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool isInteger(const QVariant& value) { return isNumber(value) && value.typeId() != QMetaType::Double; }

} // namespace

QString requireText(const Row& row, const char* column) {
    const std::optional<QString> text = optionalText(row, column);
    if (!text)
        fail(column, "a text value is required");
    return *text;
}

std::optional<QString> optionalText(const Row& row, const char* column) {
    const QVariant value = valueOf(row, column);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() != QMetaType::QString)
        fail(column, "expected text");
    return value.toString();
}

double requireNumber(const Row& row, const char* column) {
    const std::optional<double> number = optionalNumber(row, column);
    if (!number)
        fail(column, "a number is required");
    return *number;
}

std::optional<double> optionalNumber(const Row& row, const char* column) {
    const QVariant value = valueOf(row, column);
    if (!value.isValid())
        return std::nullopt;
    if (!isNumber(value))
        fail(column, "expected a number");
    return value.toDouble();
}

qint64 requireInteger(const Row& row, const char* column) {
    const std::optional<qint64> number = optionalInteger(row, column);
    if (!number)
        fail(column, "an integer is required");
    return *number;
}

std::optional<qint64> optionalInteger(const Row& row, const char* column) {
    const QVariant value = valueOf(row, column);
    if (!value.isValid())
        return std::nullopt;
    if (!isInteger(value))
        fail(column, "expected an integer");
    return value.toLongLong();
}

bool readBool(const Row& row, const char* column) {
    const QVariant value = valueOf(row, column);
    return isNumber(value) && value.toDouble() == 1.0;
}

QDateTime requireDate(const Row& row, const char* column) {
    const std::optional<QDateTime> date = optionalDate(row, column);
    if (!date)
        fail(column, "a date is required");
    return *date;
}

std::optional<QDateTime> optionalDate(const Row& row, const char* column) {
    const std::optional<QString> text = optionalText(row, column);
    if (!text)
        return std::nullopt;
    const std::optional<QDateTime> parsed = parseIsoDateTime(*text);
    if (!parsed)
        throw ConversionError(QStringLiteral("Column %1: cannot read the date \"%2\"").arg(columnName(column), *text));
    return parsed;
}

QVariant stored(const std::optional<QString>& value) { return value ? QVariant(*value) : QVariant(); }

QVariant stored(const std::optional<double>& value) { return value ? QVariant(*value) : QVariant(); }

QVariant stored(const std::optional<qint64>& value) {
    return value ? QVariant::fromValue<qint64>(*value) : QVariant();
}

QVariant stored(const std::optional<QDateTime>& value) { return value ? stored(*value) : QVariant(); }

QVariant stored(const QDateTime& value) { return toIsoLocal(value); }

QVariant stored(bool value) { return QVariant::fromValue<qint64>(value ? 1 : 0); }

void putId(Row& row, const std::optional<qint64>& id) {
    if (id)
        row.insert(QStringLiteral("id"), QVariant::fromValue<qint64>(*id));
}

void putUpdatedAtNow(Row& row) { row.insert(QStringLiteral("updated_at"), stored(QDateTime::currentDateTime())); }

} // namespace vexlow::rows

#pragma once

#include "core/database/sqlite_connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// Reading and writing record values under the row conversion rules: numbers accept integers and
// reals, booleans are true exactly for 1, dates parse from ISO-8601 text. A required value that is
// missing, null or of the wrong kind raises ConversionError naming the column.
namespace vexlow::rows {

QString requireText(const Row& row, const char* column);
std::optional<QString> optionalText(const Row& row, const char* column);
double requireNumber(const Row& row, const char* column);
std::optional<double> optionalNumber(const Row& row, const char* column);
qint64 requireInteger(const Row& row, const char* column);
std::optional<qint64> optionalInteger(const Row& row, const char* column);
bool readBool(const Row& row, const char* column);
QDateTime requireDate(const Row& row, const char* column);
std::optional<QDateTime> optionalDate(const Row& row, const char* column);

// Storable forms for toMap.
QVariant stored(const std::optional<QString>& value);
QVariant stored(const std::optional<double>& value);
QVariant stored(const std::optional<qint64>& value);
QVariant stored(const std::optional<QDateTime>& value);
QVariant stored(const QDateTime& value);
QVariant stored(bool value);

// Writes "id" only when the record has one, so that an insert lets the database assign it.
void putId(Row& row, const std::optional<qint64>& id);
// Stamps "updated_at" with the current local time, as every write through a record does.
void putUpdatedAtNow(Row& row);

} // namespace vexlow::rows

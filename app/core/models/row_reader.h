#pragma once

#include "core/database/row_cursor.h"
#include "core/database/sqlite_connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// Reading and writing record values under the row conversion rules: numbers accept integers and
// reals, booleans are true exactly for 1, dates parse from ISO-8601 text. A required value that is
// missing, null or of the wrong kind raises ConversionError naming the column. An optional number, integer
// or date that cannot be read (outside data may hold "not a date" or text in a number column) counts as
// absent, so that one damaged value costs only itself and never its row or the rows read with it.
namespace vexlow::rows {

// The columns of one row whose values could not be read and so count as absent. A record keeps them, so
// that a screen or document can say so where it would show the value.
using UnreadableColumns = QStringList;

// Where a record's columns come from: a row map, or the current row of a cursor. Both give the same values
// and the same errors, so each record's columns are read by one function whichever form the caller holds.
class Source {
public:
    // Implicit, so that every reader below takes either form as it is.
    Source(const Row& row) : m_row(&row) {}
    Source(const RowCursor& cursor) : m_cursor(&cursor) {}

    // A missing column reads as null.
    Cell cell(const char* column) const;

private:
    const Row* m_row = nullptr;
    const RowCursor* m_cursor = nullptr;
};

QString requireText(const Source& row, const char* column);
std::optional<QString> optionalText(const Source& row, const char* column);
double requireNumber(const Source& row, const char* column);
// The optional readers add the column of a value they cannot read to `unreadable` when one is given.
std::optional<double> optionalNumber(const Source& row, const char* column,
                                     UnreadableColumns* unreadable = nullptr);
qint64 requireInteger(const Source& row, const char* column);
std::optional<qint64> optionalInteger(const Source& row, const char* column,
                                      UnreadableColumns* unreadable = nullptr);
bool readBool(const Source& row, const char* column);
QDateTime requireDate(const Source& row, const char* column);
std::optional<QDateTime> optionalDate(const Source& row, const char* column,
                                      UnreadableColumns* unreadable = nullptr);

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

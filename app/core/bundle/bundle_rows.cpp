/*
 * Converts rows between the database and bundle JSON. rowToJson turns the cursor's current row
 * into an ordered object for export. rowFromJson turns a bundle object back into a Row for import,
 * limited to the column list that BundleTableColumns reads from the schema and caches per table.
 * In both directions only null, integer, real and text are carried; anything else raises
 * ConversionError naming the column.
 */
#include "core/bundle/bundle_rows.h"

#include "core/errors.h"

#include <limits>

namespace vexlow {
namespace {

using Json = nlohmann::ordered_json;

Json jsonValue(const RowCursor& cursor, int column) {
    // Follows the kind the cursor reports for this cell, so each value keeps the form it was
    // stored in.
    switch (cursor.kind(column)) {
    case Cell::Kind::Null:
        return nullptr;
    case Cell::Kind::Integer:
        return cursor.cell(column).integer;
    case Cell::Kind::Real:
        return cursor.cell(column).real;
    case Cell::Kind::Text:
        return std::string(cursor.utf8Text(column));
    default:
        throw ConversionError(QStringLiteral("The column %1 holds binary data, which a bundle cannot carry.")
                                  .arg(QString::fromUtf8(cursor.columnName(column))));
    }
}

[[noreturn]] void failWrongKind(const QString& table, const QString& column) {
    throw ConversionError(
        QStringLiteral("The bundle holds a value in %1.%2 that is not a number, a text or null.")
            .arg(table, column));
}

QVariant storedValue(const Json& value, const QString& table, const QString& column) {
    switch (value.type()) {
    case Json::value_t::null:
        return QVariant();
    case Json::value_t::number_integer:
        return QVariant::fromValue<qint64>(value.get<qint64>());
    // Non-negative integers can arrive as unsigned. Values up to the qint64 maximum are accepted:
    // 9223372036854775807 passes, and 9223372036854775808 is refused.
    case Json::value_t::number_unsigned:
        if (value.get<quint64>() > static_cast<quint64>(std::numeric_limits<qint64>::max()))
            failWrongKind(table, column);
        return QVariant::fromValue<qint64>(value.get<qint64>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    default:
        // Booleans, arrays, objects and binary values end here. failWrongKind never returns, so no
        // value is needed after it.
        failWrongKind(table, column);
    }
}

} // namespace

const BundleTableColumns::Table& BundleTableColumns::tableOf(const QString& table) {
    auto found = m_tables.find(table);
    if (found == m_tables.end()) {
        Table columns;
        for (const Row& column :
             m_connection.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table})) {
            const QString name = column.value(QStringLiteral("name")).toString();
            columns.names.append(name);
            columns.types.insert(name, column.value(QStringLiteral("type")).toString());
        }
        found = m_tables.insert(table, columns);
    }
    return *found;
}

const QStringList& BundleTableColumns::of(const QString& table) {
    return tableOf(table).names;
}

QString BundleTableColumns::typeOf(const QString& table, const QString& column) {
    return tableOf(table).types.value(column);
}

Json rowToJson(const RowCursor& cursor) {
    Json object = Json::object();
    // Appended in place: a table's column names are distinct, and the ordered object's own insert looks
    // for the key among those already there, which made wide rows quadratic.
    Json::object_t::Container& members = object.get_ref<Json::object_t&>();
    members.reserve(static_cast<std::size_t>(cursor.columnCount()));
    for (int column = 0; column < cursor.columnCount(); ++column)
        members.emplace_back(cursor.columnName(column), jsonValue(cursor, column));
    return object;
}

Row rowFromJson(const Json& object, const QString& table, const QStringList& columns) {
    Row row;
    for (const QString& column : columns) {
        // Walks the schema columns and looks each one up by its exact name. Object keys that are
        // not columns are never visited. A column the object lacks is left out of the row rather
        // than stored as null.
        const auto value = object.find(column.toStdString());
        if (value != object.end())
            row.insert(column, storedValue(*value, table, column));
    }
    return row;
}

} // namespace vexlow

#include "core/bundle/bundle_rows.h"

#include "core/errors.h"

#include <limits>

namespace vexlow {
namespace {

using Json = nlohmann::ordered_json;

Json jsonValue(const QVariant& value, const QString& column) {
    if (value.isNull())
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString().toStdString();
    default:
        throw ConversionError(
            QStringLiteral("The column %1 holds binary data, which a bundle cannot carry.").arg(column));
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
    case Json::value_t::number_unsigned:
        if (value.get<quint64>() > static_cast<quint64>(std::numeric_limits<qint64>::max()))
            failWrongKind(table, column);
        return QVariant::fromValue<qint64>(value.get<qint64>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    default:
        failWrongKind(table, column);
    }
}

} // namespace

const QStringList& BundleTableColumns::of(const QString& table) {
    auto found = m_columns.find(table);
    if (found == m_columns.end()) {
        QStringList names;
        for (const Row& column :
             m_connection.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
            names.append(column.value(QStringLiteral("name")).toString());
        found = m_columns.insert(table, names);
    }
    return *found;
}

Json rowToJson(const Row& row, const QStringList& columns) {
    Json object = Json::object();
    for (const QString& column : columns) {
        const auto value = row.constFind(column);
        if (value != row.constEnd())
            object[column.toStdString()] = jsonValue(*value, column);
    }
    return object;
}

Row rowFromJson(const Json& object, const QString& table, const QStringList& columns) {
    Row row;
    for (const QString& column : columns) {
        const auto value = object.find(column.toStdString());
        if (value != object.end())
            row.insert(column, storedValue(*value, table, column));
    }
    return row;
}

} // namespace vexlow

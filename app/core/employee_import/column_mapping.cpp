/*
 * Decides which import field each sheet column fills, and checks that choice. `columns` holds one
 * field per column, in the same order as the header. fromHeaders builds a mapping from a header
 * and an earlier toJson result. missingRequired and duplicatedField report what a mapping lacks or
 * repeats. The four pay amount fields count as a single "Pay" slot in both checks.
 */
#include "core/employee_import/column_mapping.h"

#include "core/models/stored_codes.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vexlow {
namespace {

// The fields no row can go without: the wizard asks for the same.
constexpr ImportField kRequired[] = {ImportField::FirstName, ImportField::LastName, ImportField::JobTitle,
                                     ImportField::StartDate};

} // namespace

// indexOf gives -1 when no column holds the field, which is what maps() tests for.
int ColumnMapping::columnOf(ImportField field) const {
    return static_cast<int>(columns.indexOf(field));
}

int ColumnMapping::payColumn() const {
    for (int column = 0; column < columns.size(); ++column) {
        if (import_fields::isPayAmount(columns.at(column)))
            return column;
    }
    return -1;
}

QStringList ColumnMapping::missingRequired() const {
    QStringList missing;
    for (ImportField field : kRequired) {
        if (!maps(field))
            missing.append(import_fields::label(field));
    }
    // Any one of the four pay amount fields meets the pay need, so pay is checked apart from
    // kRequired.
    if (payColumn() < 0)
        missing.append(QStringLiteral("Pay (a pay rate, annual salary, hourly rate or day rate)"));
    return missing;
}

// Walks the columns in order and names the first repeat found. Two different pay amount fields,
// such as HourlyRate and DayRate, report as "Pay" even though each appears only once.
QString ColumnMapping::duplicatedField() const {
    QList<ImportField> seen;
    bool payFound = false;
    for (ImportField field : columns) {
        if (field == ImportField::Ignore)
            continue;
        if (import_fields::isPayAmount(field)) {
            if (payFound)
                return QStringLiteral("Pay");
            payFound = true;
        }
        if (seen.contains(field))
            return import_fields::label(field);
        seen.append(field);
    }
    return {};
}

// Columns without a header cell, and header cells without a column, are left out. Two header cells
// that trim to the same text keep only the later column's key, because insert overwrites.
QString ColumnMapping::toJson(const QStringList& header) const {
    QJsonObject fields;
    for (int column = 0; column < columns.size() && column < header.size(); ++column)
        fields.insert(header.at(column).trimmed(), import_fields::key(columns.at(column)));
    const QJsonObject object{{QStringLiteral("columns"), fields},
                             {QStringLiteral("pay_meaning"), payMeaning}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

ColumnMapping ColumnMapping::fromHeaders(const QStringList& header, const QString& rememberedJson) {
    // Malformed or empty JSON gives an empty object, so every column then falls back to the field
    // its own header names.
    const QJsonObject remembered = QJsonDocument::fromJson(rememberedJson.toUtf8()).object();
    const QJsonObject fields = remembered.value(QStringLiteral("columns")).toObject();
    ColumnMapping mapping;
    for (const QString& name : header) {
        // A remembered string wins even when it names no field, because fromKey then gives Ignore.
        // A column once saved as "ignore" therefore stays ignored.
        const QJsonValue chosen = fields.value(name.trimmed());
        const ImportField field =
            chosen.isString() ? import_fields::fromKey(chosen.toString()) : import_fields::fromHeader(name);
        // A field already taken by an earlier column, or a second pay amount field, turns this
        // column into Ignore. For example, headers "Salary" and "Hourly rate" give AnnualSalary
        // and then Ignore.
        const bool taken =
            field != ImportField::Ignore && (mapping.columns.contains(field) ||
                                             (import_fields::isPayAmount(field) && mapping.payColumn() >= 0));
        mapping.columns.append(taken ? ImportField::Ignore : field);
    }
    const QString meaning = remembered.value(QStringLiteral("pay_meaning")).toString();
    // Only these two meanings are taken from the remembered JSON; any other value keeps the
    // default "hourly".
    if (meaning == codes::kPaySalary || meaning == codes::kPayDayRate)
        mapping.payMeaning = meaning;
    return mapping;
}

} // namespace vexlow

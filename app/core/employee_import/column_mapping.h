#pragma once

#include "core/employee_import/import_field.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vexlow {

// Which field each column of the sheet fills, and what a plain "pay rate" is when no column gives the pay
// type: an hourly rate, a salary for the pay period, or a day rate.
struct ColumnMapping {
    QList<ImportField> columns;
    QString payMeaning = QStringLiteral("hourly");

    // The first column mapped to the field, or -1.
    int columnOf(ImportField field) const;
    bool maps(ImportField field) const { return columnOf(field) >= 0; }
    // The pay amount column: the first column mapped to a pay amount field, or -1.
    int payColumn() const;

    // The fields every row needs that no column fills, as the preview names them ("Pay (salary, rate...)").
    QStringList missingRequired() const;
    // A field mapped to two columns, named for the preview; empty when none is.
    QString duplicatedField() const;

    // The mapping for a sheet's header: a column whose header was mapped before (in `rememberedJson`, made by
    // toJson) keeps that field, the others take the field their header names. A field goes to its first
    // column only.
    static ColumnMapping fromHeaders(const QStringList& header, const QString& rememberedJson = {});
    // The choices to remember, by header.
    QString toJson(const QStringList& header) const;
};

} // namespace vexlow

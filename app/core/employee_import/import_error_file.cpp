/*
 * Builds the CSV of the rows in error, each with its row number and reason, and writes it through
 * QSaveFile.
 */
#include "core/employee_import/import_error_file.h"

#include "core/errors.h"
#include "core/spreadsheet/csv_writer.h"

#include <QSaveFile>

namespace vexlow {

QByteArray importErrorsCsv(const SheetTable& sheet, const ImportPlan& plan) {
    QList<QStringList> lines;
    lines.append(QStringList{QStringLiteral("Row"), QStringLiteral("Reason")} + sheet.header);
    // Plan rows and sheet rows are paired by position, so the plan must come from this sheet; the
    // shorter of the two lists bounds the loop.
    for (qsizetype at = 0; at < plan.rows.size() && at < sheet.rows.size(); ++at) {
        const ImportRowPlan& row = plan.rows.at(at);
        if (row.outcome == ImportOutcome::Error)
            lines.append(QStringList{QString::number(row.rowNumber), row.reason} + sheet.rows.at(at).cells);
    }
    return csvDocument(lines);
}

void saveImportErrors(const SheetTable& sheet, const ImportPlan& plan, const QString& path) {
    const QByteArray bytes = importErrorsCsv(sheet, plan);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed write
    // leaves any earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw InvalidArgumentError(
            QStringLiteral("The rows in error could not be saved: %1").arg(file.errorString()));
}

} // namespace vexlow

#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace vexlow::test {

// One cell of a workbook written by libxlsxwriter: a QString is text, a double a number, a bool a boolean,
// a QDate a date (a number formatted dd/mm/yyyy), an invalid QVariant an empty cell.
using WorkbookRow = QList<QVariant>;

struct WorkbookSheet {
    QString name;
    QList<WorkbookRow> rows;
};

// Writes a real .xlsx through libxlsxwriter. `inlineStrings` writes strings inline rather than shared
// (libxlsxwriter's constant-memory mode).
void writeWorkbook(const QString& path, const QList<WorkbookSheet>& sheets, bool inlineStrings = false);

// A zip archive with the given parts, written through QuaZip; for workbooks made by hand.
void writeZip(const QString& path, const QList<std::pair<QString, QByteArray>>& parts);

// A zip archive holding one part of `bytes` zero bytes, written in steps so the test's memory stays small.
void writeZeroFilledZip(const QString& path, const QString& partName, qint64 bytes);

// One part of a zip archive as stored, read through QuaZip; empty when missing.
QByteArray zipPart(const QString& path, const QString& partName);

// The parts of a smallest workbook around one sheet's <sheetData> content; `workbookPr` goes into the
// workbook part's <workbookPr> element ("date1904=\"1\"").
QList<std::pair<QString, QByteArray>> handMadeWorkbook(const QByteArray& sheetData,
                                                       const QByteArray& workbookPr = {},
                                                       const QByteArray& sheetPrologue = {});

} // namespace vexlow::test

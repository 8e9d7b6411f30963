#pragma once

#include "core/spreadsheet/xlsx_package.h"
#include "core/spreadsheet/xlsx_xml.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vexlow {

// A worksheet of a workbook: its tab name and the package part holding its cells.
struct XlsxSheetEntry {
    QString name;
    QString partName;
};

// What the workbook part says about the whole file.
struct XlsxWorkbookInfo {
    QList<XlsxSheetEntry> sheets; // in tab order
    bool date1904 = false;
};

// The workbook's sheets and date system; InvalidArgumentError when it has no worksheet.
XlsxWorkbookInfo readWorkbookInfo(XlsxPackage& package);

// The shared strings in order, rich-text runs joined and phonetic guides left out; empty when the
// workbook keeps none.
QStringList readSharedStrings(XlsxPackage& package);

// The text of the inline string element (<is>) the reader stands on.
QString readInlineString(XlsxXmlReader& xml);

// For each cell format of the workbook, in order, whether it shows a number as a date.
QList<bool> readDateFormats(XlsxPackage& package);

// True when a number format code shows a date: a d or a y outside quoted text and [..] sections.
bool isDateFormatCode(const QString& code);

} // namespace vexlow

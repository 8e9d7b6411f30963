/*
 * Reads the parts of an .xlsx package that describe the workbook rather than its cells: the
 * relationships that map ids to part names, the sheet list and date system, the shared strings,
 * and one date flag per cell format. readWorkbookInfo reads the relationships before the workbook
 * part, so each sheet's id resolves as it is met. When the shared strings or styles part is
 * missing, its reader returns an empty list.
 */
#include "core/spreadsheet/xlsx_workbook.h"

#include "core/errors.h"
#include "core/spreadsheet/xlsx_xml.h"

#include <QHash>

namespace vexlow {
namespace {

const QString kWorkbookPart = QStringLiteral("xl/workbook.xml");
const QString kWorkbookRelations = QStringLiteral("xl/_rels/workbook.xml.rels");
const QString kSharedStrings = QStringLiteral("xl/sharedStrings.xml");
const QString kStyles = QStringLiteral("xl/styles.xml");

// The number formats every workbook has without declaring them that show dates (some only in East Asian
// locales).
bool isBuiltInDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

bool isTrue(const QString& flag) {
    // A missing attribute reads as empty and so as false.
    return flag == QLatin1String("1") || flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Relationship targets are relative to the folder of the workbook part unless they start with "/".
QString partNameOfTarget(const QString& target) {
    // For instance "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and
    // "/xl/worksheets/sheet1.xml" only loses its leading slash.
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

QHash<QString, QString> readRelationships(XlsxPackage& package) {
    QHash<QString, QString> targets;
    XlsxXmlReader xml(package.read(kWorkbookRelations), kWorkbookRelations);
    while (xml.nextStartElement()) {
        if (xml.name() == QLatin1String("Relationship"))
            targets.insert(xml.attribute(QLatin1String("Id")),
                           partNameOfTarget(xml.attribute(QLatin1String("Target"))));
    }
    return targets;
}

// The text of one <si> or <is> element: its <t> runs, without the <rPh> phonetic guides.
QString richText(XlsxXmlReader& xml, QLatin1String element) {
    QString text;
    int phoneticDepth = 0;
    while (xml.next() && !xml.isEndOf(element)) {
        // The end of an rPh is checked before the start-element filter, which would skip it. Runs
        // are joined because a t counts at any depth outside rPh, so a t "A" followed by an rPh
        // holding a t "b" gives "A".
        if (xml.isEndOf(QLatin1String("rPh")))
            --phoneticDepth;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("rPh"))
            ++phoneticDepth;
        else if (xml.name() == QLatin1String("t") && phoneticDepth == 0)
            text += xml.elementText();
    }
    return text;
}

} // namespace

XlsxWorkbookInfo readWorkbookInfo(XlsxPackage& package) {
    const QHash<QString, QString> targets = readRelationships(package);
    XlsxWorkbookInfo info;
    XlsxXmlReader xml(package.read(kWorkbookPart), kWorkbookPart);
    while (xml.nextStartElement()) {
        if (xml.name() == QLatin1String("workbookPr"))
            info.date1904 = isTrue(xml.attribute(QLatin1String("date1904")));
        else if (xml.name() == QLatin1String("sheet")) {
            const QString part = targets.value(xml.namespacedAttribute(QLatin1String("id")));
            // Only worksheet parts are kept. A sheet whose id has no relationship gets an empty
            // part name and is skipped as well.
            if (part.contains(QLatin1String("worksheets/")))
                info.sheets.append({xml.attribute(QLatin1String("name")), part});
        }
    }
    if (info.sheets.isEmpty())
        throw InvalidArgumentError(QStringLiteral("The workbook has no worksheet to import."));
    return info;
}

QStringList readSharedStrings(XlsxPackage& package) {
    QStringList strings;
    if (!package.has(kSharedStrings))
        return strings;
    XlsxXmlReader xml(package.read(kSharedStrings), kSharedStrings);
    while (xml.nextStartElement()) {
        // A position in this list is the index that a cell of type s names.
        if (xml.name() == QLatin1String("si"))
            strings.append(richText(xml, QLatin1String("si")));
    }
    return strings;
}

QString readInlineString(XlsxXmlReader& xml) {
    return richText(xml, QLatin1String("is"));
}

QList<bool> readDateFormats(XlsxPackage& package) {
    QList<bool> dates;
    if (!package.has(kStyles))
        return dates;
    QHash<int, bool> customDates;
    bool inCellFormats = false;
    XlsxXmlReader xml(package.read(kStyles), kStyles);
    while (xml.next()) {
        if (xml.isEndOf(QLatin1String("cellXfs")))
            inCellFormats = false;
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        // A numFmt only affects xf elements read after it, since each xf is resolved as soon as it
        // is met.
        if (name == QLatin1String("numFmt"))
            customDates.insert(xml.attribute(QLatin1String("numFmtId")).toInt(),
                               isDateFormatCode(xml.attribute(QLatin1String("formatCode"))));
        else if (name == QLatin1String("cellXfs"))
            inCellFormats = true;
        else if (name == QLatin1String("xf") && inCellFormats) {
            // Only xf elements inside cellXfs are counted, so entry n of the result is the format
            // of cells whose s attribute is n. A custom format declared under a built-in id
            // overrides the built-in answer.
            const int id = xml.attribute(QLatin1String("numFmtId")).toInt();
            dates.append(customDates.contains(id) ? customDates.value(id) : isBuiltInDateFormat(id));
        }
    }
    return dates;
}

bool isDateFormatCode(const QString& code) {
    bool quoted = false;
    bool bracketed = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i).toLower();
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('['))
            bracketed = true;
        else if (!quoted && c == QLatin1Char(']'))
            bracketed = false;
        else if (!quoted && !bracketed && (c == QLatin1Char('d') || c == QLatin1Char('y')))
            return true;
    }
    return false;
}

} // namespace vexlow

#include "core/spreadsheet/csv_writer.h"

#include <QString>

namespace vexlow {
namespace {

// A spreadsheet runs a text cell that starts with "=", "+", "-" or "@" as a formula (some skip a leading tab
// or carriage return first), so a name like "=HYPERLINK(...)" could fetch or run something when the file is
// opened. A plain signed number is no formula and is left as it is.
bool startsFormula(const QString& text) {
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first == QLatin1Char('=') || first == QLatin1Char('@') || first == QLatin1Char('\t') ||
        first == QLatin1Char('\r'))
        return true;
    if (first != QLatin1Char('+') && first != QLatin1Char('-'))
        return false;
    bool isNumber = false;
    static_cast<void>(text.toDouble(&isNumber));
    return !isNumber;
}

} // namespace

QString csvField(const QString& text) {
    const QString inert = startsFormula(text) ? QLatin1Char('\'') + text : text;
    if (!inert.contains(QLatin1Char(',')) && !inert.contains(QLatin1Char('"')) &&
        !inert.contains(QLatin1Char('\n')) && !inert.contains(QLatin1Char('\r')))
        return inert;
    QString escaped = inert;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QByteArray csvDocument(const QList<QStringList>& lines) {
    QString text;
    for (const QStringList& line : lines) {
        QStringList fields;
        for (const QString& field : line)
            fields.append(csvField(field));
        text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace vexlow

/*
 * Turns database column names, table names and stored values into readable text for personal data
 * reports and erasure notes. A label is built by splitting a name into words, replacing known
 * abbreviations and capitalising the first letter, unless a fixed label or section title is
 * listed. displayValue chooses its form from the value's type and the column's name. A null
 * becomes a dash, an integer in a flag column becomes Yes or No, numbers are written out, and text
 * beginning with an ISO date is shown as a display date.
 */
#include "core/personal_data/personal_data_format.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace vexlow::personal_data_format {
namespace {

// Words of column names that are written otherwise in a label.
const QHash<QString, QString>& wordForms() {
    // Keys are lower-case words. "pct" becomes "%", so "bonus_pct" reads "Bonus %".
    static const QHash<QString, QString> kForms{
        {QStringLiteral("ni"), QStringLiteral("NI")},   {QStringLiteral("ssp"), QStringLiteral("SSP")},
        {QStringLiteral("id"), QStringLiteral("ID")},   {QStringLiteral("utr"), QStringLiteral("UTR")},
        {QStringLiteral("vat"), QStringLiteral("VAT")}, {QStringLiteral("ppe"), QStringLiteral("PPE")},
        {QStringLiteral("pct"), QStringLiteral("%")},   {QStringLiteral("pw"), QStringLiteral("per week")},
        {QStringLiteral("po"), QStringLiteral("PO")},
    };
    return kForms;
}

// Columns whose label reads better than their name.
const QHash<QString, QString>& columnLabels() {
    // These fixed labels are checked before any splitting into words.
    static const QHash<QString, QString> kLabels{
        {QStringLiteral("created_at"), QStringLiteral("Created")},
        {QStringLiteral("updated_at"), QStringLiteral("Last changed")},
        {QStringLiteral("uploaded_at"), QStringLiteral("Uploaded")},
        {QStringLiteral("is_current"), QStringLiteral("Current version")},
    };
    return kLabels;
}

const QHash<QString, QString>& sectionTitles() {
    // Tables not listed fall back to their name as a sentence, so "employee_training" gives
    // "Employee training".
    static const QHash<QString, QString> kTitles{
        {QStringLiteral("employees"), QStringLiteral("Personal details")},
        {QStringLiteral("subcontractors"), QStringLiteral("Business and personal details")},
        {QStringLiteral("employment_records"), QStringLiteral("Pay versions")},
        {QStringLiteral("employee_bonuses"), QStringLiteral("Bonuses")},
        {QStringLiteral("employee_sickness"), QStringLiteral("Sickness and SSP")},
        {QStringLiteral("project_employee_assignments"), QStringLiteral("Project assignments")},
        {QStringLiteral("project_subcontractor_assignments"), QStringLiteral("Project assignments")},
        {QStringLiteral("subcontractor_company_links"), QStringLiteral("Engagements")},
        {QStringLiteral("employee_notes"), QStringLiteral("Notes")},
        {QStringLiteral("subcontractor_notes"), QStringLiteral("Notes")},
        {QStringLiteral("employee_documents"), QStringLiteral("Documents")},
        {QStringLiteral("subcontractor_documents"), QStringLiteral("Documents")},
        {QStringLiteral("audit_log"), QStringLiteral("Audit entries")},
    };
    return kTitles;
}

// "address_line1" -> "address", "line", "1".
QStringList wordsOf(const QString& name) {
    // An underscore is put between a lower-case letter and a following digit, so "address_line1"
    // becomes "address_line_1". SkipEmptyParts drops the empty words that doubled underscores or
    // underscores at either end would leave.
    static const QRegularExpression kLettersThenDigits(QStringLiteral("([a-z])([0-9])"));
    QString spaced = name;
    spaced.replace(kLettersThenDigits, QStringLiteral("\\1_\\2"));
    return spaced.split(QLatin1Char('_'), Qt::SkipEmptyParts);
}

QString sentenceOf(QStringList words) {
    // Words not in wordForms stay as they are. Only the first character of the joined text is
    // raised, so "ni_number" gives "NI number".
    for (QString& word : words)
        word = wordForms().value(word, word);
    QString text = words.join(QLatin1Char(' '));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Only these columns show Yes or No, and only when their value is an integer.
bool isFlag(const QString& column) {
    return column.startsWith(QLatin1String("is_")) || column == QLatin1String("vat_registered") ||
           column == QLatin1String("right_to_work_verified") || column.endsWith(QLatin1String("_enabled"));
}

// A stored date at midnight is a calendar date: shown from its own text, so no time zone moves it a day.
QString dateText(const QString& text) {
    // Matches a date with optional hours and minutes. Seconds are not checked, so
    // "2024-05-01T00:00:30" counts as midnight. An impossible day such as 2024-02-30 gives an
    // empty result, as does a timestamp that parseIsoDateTime rejects. The caller then shows the
    // raw text.
    static const QRegularExpression kStamp(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2}))?"));
    const QRegularExpressionMatch match = kStamp.match(text);
    if (!match.hasMatch())
        return {};
    const bool midnight = match.captured(4).isEmpty() || (match.captured(4) == QLatin1String("00") &&
                                                          match.captured(5) == QLatin1String("00"));
    if (midnight) {
        const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        return day.isValid() ? formatDisplayDate(day) : QString();
    }
    const std::optional<QDateTime> stamp = parseIsoDateTime(text);
    return stamp ? formatDisplayDateTime(*stamp) : QString();
}

} // namespace

// "is_active" becomes "Active". A bare "is" is kept, because a single word is never stripped.
// "is_current" never reaches the splitting, since it has a fixed label.
QString fieldLabel(const QString& column) {
    if (const auto found = columnLabels().find(column); found != columnLabels().end())
        return *found;
    QStringList words = wordsOf(column);
    if (words.size() > 1 && words.first() == QLatin1String("is"))
        words.removeFirst();
    return sentenceOf(words);
}

QString sectionTitle(const QString& table) {
    return sectionTitles().value(table, sentenceOf(wordsOf(table)));
}

QString displayValue(const QString& column, const QVariant& value) {
    // A NULL of any column shows as an em dash.
    if (value.isNull())
        return QStringLiteral("—");
    // Only LongLong is treated as an integer here; other integer types fall through to the text
    // path. For a flag column, 1 shows "Yes" and every other integer shows "No".
    switch (value.typeId()) {
    case QMetaType::LongLong:
        if (isFlag(column))
            return value.toLongLong() == 1 ? QStringLiteral("Yes") : QStringLiteral("No");
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return shortestDecimal(value.toDouble());
    default:
        break;
    }
    // Text that does not begin with a date is shown as it stands, and empty text stays empty.
    const QString text = value.toString();
    const QString date = dateText(text);
    return date.isEmpty() ? text : date;
}

} // namespace vexlow::personal_data_format

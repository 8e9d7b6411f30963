/*
 * Rewrites the text columns of audit_log when a person's data is erased. redact first rewrites the
 * rows about the subject with every name and erased value. Then, for each full name that no other
 * row in the subject's table still carries, it finds other rows mentioning that name with LIKE and
 * replaces only that name. replacementsFor turns values into whole-word, case-insensitive
 * patterns, longest first. rewrite applies them to notes, old_value and new_value, collecting the
 * changes while its cursor is open and writing them after it closes.
 */
#include "core/personal_data/audit_redaction.h"

#include "core/database/row_cursor.h"

#include <QRegularExpression>

namespace vexlow::audit_redaction {
namespace {

// Used for every value that is not a name, and for single name words in the subject's own rows.
const QString kErased = QStringLiteral("[erased]");
const QStringList kTextColumns{QStringLiteral("notes"), QStringLiteral("old_value"),
                               QStringLiteral("new_value")};
// Shorter values ("A", "12") would take letters out of unrelated words.
constexpr int kShortestValue = 3;

struct Replacement {
    QRegularExpression pattern;
    QString text;
};

// Whole words only, ignoring case; the longest values first, so a full name goes before its parts.
QList<Replacement> replacementsFor(QStringList values, const QString& text) {
    // Length is measured after trimming, so " Al " counts as "Al", two characters long, and is
    // dropped.
    values.removeIf([](const QString& value) { return value.trimmed().size() < kShortestValue; });
    std::sort(values.begin(), values.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // removeDuplicates keeps the first occurrence of each value, so the longest-first order
    // survives.
    values.removeDuplicates();
    QList<Replacement> replacements;
    // The look-behind and look-ahead forbid a word character on either side, so "Ann" matches in
    // "Ann's" but not in "Annette". The value is escaped so that dots or brackets in it match
    // literally.
    for (const QString& value : values)
        replacements.append(
            {QRegularExpression(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(value.trimmed()) +
                                    QStringLiteral("(?!\\w)"),
                                QRegularExpression::CaseInsensitiveOption),
             text});
    return replacements;
}

// Rewrites the text columns of the rows the condition picks wherever a replacement matches.
void rewrite(SqliteConnection& connection, const QString& condition, const QVariantList& params,
             const QList<Replacement>& replacements) {
    if (replacements.isEmpty())
        return;
    // Changes are collected first and written only after the cursor's scope ends, so audit_log is
    // never updated while the SELECT over it is still stepping.
    QList<std::pair<qint64, QStringList>> changed;
    {
        RowCursor rows(connection,
                       QStringLiteral("SELECT id, notes, old_value, new_value FROM audit_log WHERE ") +
                           condition,
                       params);
        while (rows.next()) {
            QStringList texts;
            bool differs = false;
            for (const QString& column : kTextColumns) {
                const Cell cell = rows.cell(column.toLatin1().constData());
                QString text = cell.text;
                for (const Replacement& replacement : replacements)
                    text.replace(replacement.pattern, replacement.text);
                // A row is updated only when at least one column changed; rows the condition picks
                // that no pattern matches are left as they are.
                differs = differs || text != cell.text;
                // A NULL cell is recorded as a null QString, which the update turns back into a
                // null QVariant, so NULL stays NULL.
                texts << (cell.kind == Cell::Kind::Null ? QString() : text);
            }
            if (differs)
                changed.append({rows.cell(0).integer, texts});
        }
    }
    for (const auto& [id, texts] : changed) {
        QVariantList values;
        for (const QString& text : texts)
            values << (text.isNull() ? QVariant() : QVariant(text));
        connection.execute(
            QStringLiteral("UPDATE audit_log SET notes = ?, old_value = ?, new_value = ? WHERE id = ?"),
            values << id);
    }
}

// Full names still carried by another person name that person too, so they stay in rows not about this one.
QStringList namesNobodyElseHas(SqliteConnection& connection, const PersonalDataSubject& subject,
                               const QStringList& names) {
    // The count query binds the subject id and then this name twice, once for each comparison in
    // sameName. For an employee the second comparison uses the preferred name when set; for a
    // subcontractor it uses business_name.
    const QString fullName =
        QStringLiteral("TRIM(COALESCE(first_name, '') || ' ' || COALESCE(last_name, '')) = ?");
    const QString sameName =
        subject.kind == PersonalDataSubject::Kind::Employee
            ? fullName +
                  QStringLiteral(" OR TRIM(COALESCE(NULLIF(preferred_name, ''), first_name, '') || ' ' || "
                                 "COALESCE(last_name, '')) = ?")
            : fullName + QStringLiteral(" OR business_name = ?");
    QStringList unique;
    for (const QString& name : names) {
        const std::optional<qint64> others =
            firstIntValue(connection.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id <> ? AND (%2)")
                                               .arg(tablesOf(subject.kind).table, sameName),
                                           {subject.id, name, name}));
        // A count that yields no value is taken as zero, so the name is treated as nobody else's.
        if (others.value_or(0) == 0)
            unique << name;
    }
    return unique;
}

// LIKE finds the candidate rows (ignoring case, as the replacement does) without reading every row.
QString mentioning(const QString& name, QVariantList& params) {
    QString pattern = name;
    // Backslashes are escaped first, so those added before % and _ are not doubled again: 50%_x
    // becomes 50\%\_x.
    pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    pattern = QLatin1Char('%') + pattern + QLatin1Char('%');
    // One pattern for each of the three LIKE placeholders, appended after the caller's parameters
    // so their order matches the condition that redact builds.
    params << pattern << pattern << pattern;
    return QStringLiteral(
        "(notes LIKE ? ESCAPE '\\' OR old_value LIKE ? ESCAPE '\\' OR new_value LIKE ? ESCAPE '\\')");
}

} // namespace

void redact(SqliteConnection& connection, const PersonalDataSubject& subject, const Redactions& redactions) {
    const SubjectTables& tables = tablesOf(subject.kind);
    // Rows whose entity is the subject; for an employee this is widened to rows about their
    // employment records.
    QString theirs = QStringLiteral("(entity_type = ? AND entity_id = ?)");
    QVariantList params{tables.entityType, subject.id};
    if (subject.kind == PersonalDataSubject::Kind::Employee) {
        theirs += QStringLiteral(" OR (entity_type = 'employment_record' AND entity_id IN "
                                 "(SELECT id FROM employment_records WHERE employee_id = ?))");
        params << subject.id;
    }
    QStringList nameWords;
    for (const QString& name : redactions.names)
        nameWords << name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    rewrite(connection, theirs, params,
            replacementsFor(redactions.names, redactions.replacementName) +
                replacementsFor(redactions.values + nameWords, kErased));
    // Other rows lose only full names that nobody else has, so a shared name stays in rows about
    // the person who still has it.
    for (const QString& name : namesNobodyElseHas(connection, subject, redactions.names)) {
        // Each name gets a copy of params, so the placeholders of NOT (theirs) come before that
        // name's LIKE placeholders.
        QVariantList otherParams = params;
        const QString condition =
            QStringLiteral("NOT (") + theirs + QStringLiteral(") AND ") + mentioning(name, otherParams);
        // LIKE only narrows the rows; the whole-word pattern decides what changes, so "Jane
        // Smithson", found by LIKE for "Jane Smith", is left as it is.
        rewrite(connection, condition, otherParams, replacementsFor({name}, redactions.replacementName));
    }
}

} // namespace vexlow::audit_redaction

/*
 * Shortens names of people, companies and projects for chart labels, and turns any label into the
 * escaped rich text the charting library draws. The name helpers share wordsOf, so each one reads
 * a name as its space-separated words.
 */
#include "shared/charts/chart_labels.h"

#include <QStringList>

namespace vexlow::chart_labels {
namespace {

// Trims first, and a run of spaces counts as one break: "  Ann  Lee " gives ["Ann", "Lee"].
QStringList wordsOf(const QString& name) {
    return name.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

QString initialName(const QString& name) {
    const QStringList words = wordsOf(name);
    if (words.size() < 2)
        return name.trimmed();
    return words[0] + QLatin1Char(' ') + words[1].left(1) + QLatin1Char('.');
}

QString companyLabel(const QString& name) {
    return firstWord(name).left(10);
}

QString projectLabel(const QString& name) {
    // Counts the untrimmed name: 13 characters become the first 12 and "…".
    return name.size() > 12 ? name.left(12) + QChar(0x2026) : name;
}

QString dashboardShortName(const QString& name) {
    const QStringList words = wordsOf(name);
    return words.size() == 1 ? words[0].left(9) : initialName(name);
}

QString firstWord(const QString& name) {
    const QStringList words = wordsOf(name);
    return words.isEmpty() ? QString() : words[0];
}

QString secondInitial(const QString& name) {
    const QStringList words = wordsOf(name);
    return words.size() < 2 ? QString() : words[1].left(1) + QLatin1Char('.');
}

QString drawnLabel(const QString& text, bool boldFirstLine) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    if (boldFirstLine)
        lines.first() = QStringLiteral("<b>") + lines.first() + QStringLiteral("</b>");
    return lines.join(QStringLiteral("<br>"));
}

} // namespace vexlow::chart_labels

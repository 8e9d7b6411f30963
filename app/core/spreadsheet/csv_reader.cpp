/*
 * Splits CSV text into records and fields and hands each record, with its row number, to a
 * SheetRowCollector that builds the sheet and applies the limits. detectCsvDelimiter looks only at
 * the first record, outside quotes, to pick a separator. readCsvText then drives a CsvScanner over
 * the whole text until it is used up. The scanner keeps one read position and one row counter, so
 * records come strictly in order and each nextRecord call starts where the last one stopped.
 */
#include "core/spreadsheet/csv_reader.h"

#include "core/errors.h"
#include "core/spreadsheet/sheet_rows.h"

#include <array>

namespace vexlow {
namespace {

constexpr QChar kQuote = QLatin1Char('"');

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Walks the text one record at a time; `row` counts records from 1 as a spreadsheet numbers its rows, a
// record with line breaks inside quotes being one row.
class CsvScanner {
public:
    // Keeps a reference to the text, so the text must outlive the scanner; readCsvText holds it
    // for the whole loop.
    CsvScanner(const QString& text, QChar delimiter) : m_text(text), m_delimiter(delimiter) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    int row() const { return m_row; }

    QStringList nextRecord() {
        ++m_row;
        QStringList fields;
        while (true) {
            fields.append(nextField());
            // Text ending right after a separator yields a last empty field: "a,b," gives a, b and
            // an empty string.
            if (atEnd())
                return fields;
            const QChar c = m_text.at(m_at++);
            if (c == m_delimiter)
                continue;
            // The character just taken is a separator or a line break, since fields stop only
            // there. A lone CR also ends the record, and CR LF is taken as one break so it does
            // not open an empty record.
            if (c == QLatin1Char('\r') && m_at < m_text.size() && m_text.at(m_at) == QLatin1Char('\n'))
                ++m_at;
            return fields;
        }
    }

private:
    QString nextField() {
        if (m_at < m_text.size() && m_text.at(m_at) == kQuote)
            return quotedField();
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_text.at(m_at) != m_delimiter && !isLineEnd(m_text.at(m_at)))
            ++m_at;
        return m_text.mid(start, m_at - start);
    }

    // A quoted field runs to the quote not doubled; text after it, up to the separator, is kept too, as
    // spreadsheets do.
    QString quotedField() {
        QString field;
        ++m_at;
        while (true) {
            // The message names the row where the record began, because line breaks inside quotes
            // do not advance m_row.
            if (m_at >= m_text.size())
                throw InvalidArgumentError(
                    QStringLiteral("The quoted field that starts on row %1 never closes.").arg(m_row));
            const QChar c = m_text.at(m_at++);
            if (c == kQuote) {
                if (m_at < m_text.size() && m_text.at(m_at) == kQuote) {
                    field.append(kQuote);
                    ++m_at;
                    continue;
                }
                break;
            }
            field.append(c);
        }
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_text.at(m_at) != m_delimiter && !isLineEnd(m_text.at(m_at)))
            ++m_at;
        return field + m_text.mid(start, m_at - start);
    }

    const QString& m_text;
    QChar m_delimiter;
    qsizetype m_at = 0;
    int m_row = 0;
};

} // namespace

QChar detectCsvDelimiter(const QString& text) {
    constexpr std::array<char, 3> kCandidates = {',', ';', '\t'};
    std::array<int, 3> counts{};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == kQuote)
            quoted = !quoted;
        else if (!quoted && isLineEnd(c))
            break;
        for (std::size_t i = 0; i < kCandidates.size(); ++i)
            counts[i] += !quoted && c == QLatin1Char(kCandidates[i]) ? 1 : 0;
    }
    // Ties keep the earlier candidate, since only a strictly larger count replaces it. So "a;b,c"
    // gives a comma, and so does a line with no candidate at all.
    std::size_t best = 0;
    for (std::size_t i = 1; i < kCandidates.size(); ++i)
        best = counts[i] > counts[best] ? i : best;
    return QLatin1Char(kCandidates[best]);
}

SheetTable readCsvText(const QString& text, QChar delimiter, const SpreadsheetLimits& limits) {
    SheetRowCollector collector(limits);
    CsvScanner scanner(text, delimiter);
    while (!scanner.atEnd()) {
        QStringList fields = scanner.nextRecord();
        collector.add(scanner.row(), std::move(fields));
    }
    return collector.take();
}

} // namespace vexlow

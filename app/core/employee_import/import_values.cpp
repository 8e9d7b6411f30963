/*
 * Parsers that turn one cell's text into a typed value, or into a short phrase saying why it was
 * refused. date tries an ISO form first, then a day-first form, then a spreadsheet serial number.
 * amount strips currency signs, spaces and thousands separators before converting. niNumber checks
 * the layout and the barred prefixes. payType and payPeriod reduce the text to lower-case letters
 * and digits, then look it up in word tables through codeOf.
 */
#include "core/employee_import/import_values.h"

#include "core/models/stored_codes.h"
#include "core/spreadsheet/serial_date.h"

#include <QRegularExpression>
#include <cmath>

namespace vexlow::import_values {
namespace {

// How many years ahead of today a two-digit year may lie before it is read as last century.
constexpr int kTwoDigitYearLead = 10;

template <typename T> CellValue<T> refused(const QString& problem) {
    return {std::nullopt, problem};
}

std::optional<QDate> isoDate(const QString& text) {
    // Any time after "T" or a space is ignored. The QDate built here can be invalid, for example
    // 2026-02-30, and date() refuses that through isValid.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[T ].*)?$"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

int fullYear(const QString& year, const QDate& today) {
    const int number = year.toInt();
    if (year.size() == 4)
        return number;
    // Example with today in 2026: "30" gives 2030, which is not past 2036, so it is kept. "40"
    // gives 2040, which is past 2036, so it becomes 1940.
    const int thisCentury = today.year() / 100 * 100 + number;
    return thisCentury > today.year() + kTwoDigitYearLead ? thisCentury - 100 : thisCentury;
}

std::optional<QDate> dayFirstDate(const QString& text, const QDate& today) {
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})(?: 00:00(?::00)?)?$"));
    const QRegularExpressionMatch match = dayFirst.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The first group is the day and the third is the month, so 03/04/2026 is 3 April.
    return QDate(fullYear(match.captured(4), today), match.captured(3).toInt(), match.captured(1).toInt());
}

// Drops case, spaces and punctuation. "Day rate" becomes "dayrate", "Per Hour" becomes "perhour",
// and "2-weekly" becomes "2weekly".
QString normalisedWord(const QString& text) {
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            word.append(c.toLower());
    }
    return word;
}

// The first table entry with a matching word wins. A refusal quotes the trimmed cell text and
// names what was expected.
template <typename Codes>
CellValue<QString> codeOf(const QString& text, const Codes& codes, const QString& what) {
    const QString word = normalisedWord(text);
    for (const auto& [code, words] : codes) {
        for (const char* known : words) {
            if (word == QLatin1String(known))
                return {QString(code), {}};
        }
    }
    return refused<QString>(QStringLiteral("\"%1\" is not a %2").arg(text.trimmed(), what));
}

struct CodeWords {
    QLatin1String code;
    std::initializer_list<const char*> words;
};

} // namespace

CellValue<QDate> date(const QString& text, bool date1904, const QDate& today) {
    const QString trimmed = text.trimmed();
    std::optional<QDate> parsed = isoDate(trimmed);
    if (!parsed)
        parsed = dayFirstDate(trimmed, today);
    bool isNumber = false;
    // A serial number is tried only when no text form matched. This stops "03.04.26" being read as
    // a number.
    const double serial = parsed ? 0 : trimmed.toDouble(&isNumber);
    if (isNumber)
        parsed = dateFromSerial(serial, date1904);
    if (parsed && parsed->isValid())
        return {parsed, {}};
    // When a 1900-system serial's whole part is 60 and no valid date came out, the refusal names
    // that day instead of giving the general message.
    if (isNumber && !date1904 && std::floor(serial) == 60)
        return refused<QDate>(QStringLiteral("is 29/02/1900, a day that never was"));
    return refused<QDate>(QStringLiteral("\"%1\" is not a date (dd/mm/yyyy)").arg(trimmed));
}

CellValue<double> amount(const QString& text) {
    QString plain = text.trimmed();
    plain.remove(QChar(0x00A3)); // £
    plain.remove(QLatin1Char(' '));
    plain.remove(QChar(0x00A0));
    // Commas are removed only in proper groups of three, so "1,234.50" becomes "1234.50". A string
    // like "12,34" keeps its comma and is refused below.
    static const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(,\\d{3})+(\\.\\d*)?$"));
    if (grouped.match(plain).hasMatch())
        plain.remove(QLatin1Char(','));
    // An accountancy negative such as "(120)" is parsed without its brackets so that it is
    // reported as negative rather than as not an amount.
    const bool bracketed = plain.startsWith(QLatin1Char('(')) && plain.endsWith(QLatin1Char(')'));
    bool ok = false;
    const double value = (bracketed ? plain.mid(1, plain.size() - 2) : plain).toDouble(&ok);
    if (!ok || !std::isfinite(value) || plain.contains(QLatin1Char(',')))
        return refused<double>(QStringLiteral("\"%1\" is not an amount").arg(text.trimmed()));
    if (value < 0 || bracketed)
        return refused<double>(QStringLiteral("%1 is negative").arg(text.trimmed()));
    return {value, {}};
}

CellValue<QString> niNumber(const QString& text) {
    // Whitespace is removed and letters are upper-cased before matching, so "ab 12 34 56 c" is
    // stored as "AB123456C".
    QString number = text.toUpper();
    number.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression form(QStringLiteral("^[A-Z]{2}\\d{6}[A-D]$"));
    if (!form.match(number).hasMatch())
        return refused<QString>(
            QStringLiteral("\"%1\" is not two letters, six digits and a letter A to D").arg(text.trimmed()));
    static const QString kNeverFirst = QStringLiteral("DFIQUV");
    static const QString kNeverSecond = QStringLiteral("DFIOQUV");
    static const QStringList kNeverPrefixes = {
        QStringLiteral("BG"), QStringLiteral("GB"), QStringLiteral("KN"), QStringLiteral("NK"),
        QStringLiteral("NT"), QStringLiteral("TN"), QStringLiteral("ZZ")};
    const QString prefix = number.left(2);
    // Letters barred in the first or second place, and whole prefixes barred as a pair, are all
    // refused with the same message.
    if (kNeverFirst.contains(prefix.at(0)) || kNeverSecond.contains(prefix.at(1)) ||
        kNeverPrefixes.contains(prefix))
        return refused<QString>(QStringLiteral("starts with %1, which HMRC never issues").arg(prefix));
    return {number, {}};
}

CellValue<QString> payType(const QString& text) {
    // Lump sum words are accepted here even though the refusal message lists only three types.
    static const CodeWords kTypes[] = {
        {codes::kPayHourly, {"hourly", "hour", "perhour", "hourlyrate", "hourlypaid", "wage", "wages"}},
        {codes::kPaySalary, {"salary", "salaried", "annualsalary", "annual", "monthlysalary"}},
        {codes::kPayDayRate, {"dayrate", "daily", "day", "perday", "dailyrate"}},
        {codes::kPayLumpSum, {"lumpsum", "fixed", "fixedsum"}},
    };
    return codeOf(text, kTypes, QStringLiteral("pay type (hourly, salary, day rate)"));
}

CellValue<QString> payPeriod(const QString& text) {
    static const CodeWords kPeriods[] = {
        {codes::kPeriodWeekly, {"weekly", "week", "wk", "perweek"}},
        {codes::kPeriodFortnightly, {"fortnightly", "fortnight", "twoweekly", "2weekly", "biweekly"}},
        {codes::kPeriodMonthly, {"monthly", "month", "calendarmonthly", "permonth"}},
        {codes::kPeriodAnnual, {"annual", "annually", "yearly", "year", "perannum", "pa"}},
    };
    return codeOf(text, kPeriods, QStringLiteral("pay period (weekly, fortnightly, monthly, annual)"));
}

} // namespace vexlow::import_values

/*
 * Decides whether a job title and a trade name the same trade by comparing their words for a
 * shared stem. Both texts are reduced to lowercase letter-only words, with short words and rank or
 * business words removed. A match needs only one pair of words, one from each side, that share a
 * stem.
 */
#include "core/productive_time/trade_match.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace vexlow {
namespace {

// Two words share a stem when their common start is five letters long (or the whole of a shorter word), or
// four letters and all but three of the shorter word ("roof" of "roofer" and "roofing").
constexpr qsizetype kStemLetters = 5;
constexpr qsizetype kShortStemLetters = 4;
constexpr qsizetype kEndingLetters = 3;

// These words are dropped before matching. Words are lowercased before the lookup, so every entry
// is lowercase.
const QSet<QString>& genericWords() {
    static const QSet<QString> words{
        QStringLiteral("senior"),        QStringLiteral("junior"),     QStringLiteral("lead"),
        QStringLiteral("head"),          QStringLiteral("chief"),      QStringLiteral("site"),
        QStringLiteral("supervisor"),    QStringLiteral("manager"),    QStringLiteral("management"),
        QStringLiteral("director"),      QStringLiteral("apprentice"), QStringLiteral("trainee"),
        QStringLiteral("assistant"),     QStringLiteral("mate"),       QStringLiteral("operative"),
        QStringLiteral("general"),       QStringLiteral("multi"),      QStringLiteral("trade"),
        QStringLiteral("advanced"),      QStringLiteral("contract"),   QStringLiteral("contracts"),
        QStringLiteral("contracting"),   QStringLiteral("contractor"), QStringLiteral("subcontract"),
        QStringLiteral("subcontractor"), QStringLiteral("services"),   QStringLiteral("service"),
        QStringLiteral("solutions"),     QStringLiteral("limited"),    QStringLiteral("ltd"),
        QStringLiteral("and"),           QStringLiteral("the"),        QStringLiteral("of"),
    };
    return words;
}

QStringList tradeWords(const QString& text) {
    // Splitting on anything outside a to z also splits on digits, accented letters and
    // punctuation, so "Plant & Machinery" yields plant and machinery.
    static const QRegularExpression nonLetters(QStringLiteral("[^a-z]+"));
    QStringList words = text.toLower().split(nonLetters, Qt::SkipEmptyParts);
    // Words under three letters are dropped too, so initials and short connectors never match.
    words.removeIf([](const QString& word) { return word.size() < 3 || genericWords().contains(word); });
    return words;
}

bool shareStem(const QString& a, const QString& b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype common = 0;
    while (common < shorter && a.at(common) == b.at(common))
        ++common;
    // Under the first test, "electrician" and "electrical" share eight letters, which is at least
    // five. The second test catches short stems: "roofer" and "roofing" share only four, but the
    // shorter word has six letters and 4 >= 6 - 3.
    return common >= std::min(kStemLetters, shorter) ||
           (common >= kShortStemLetters && common >= shorter - kEndingLetters);
}

} // namespace

bool sameTrade(const QString& jobTitle, const QString& trade) {
    const QStringList titleWords = tradeWords(jobTitle);
    const QStringList tradeWordList = tradeWords(trade);
    // If either list is empty, e.g. a title made only of generic words, the result is false.
    return std::any_of(titleWords.cbegin(), titleWords.cend(), [&](const QString& word) {
        return std::any_of(tradeWordList.cbegin(), tradeWordList.cend(),
                           [&](const QString& other) { return shareStem(word, other); });
    });
}

} // namespace vexlow

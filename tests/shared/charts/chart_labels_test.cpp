// The charts' texts: axis amounts, the names cut to fit under bars, and the axis marks.
#include "shared/charts/bar_chart.h"
#include "shared/charts/chart_labels.h"
#include "shared/charts/chart_style.h"

#include <gtest/gtest.h>

namespace vexlow {
namespace {

// From a million the amount reads in millions to one decimal, even for a round million, and from a
// thousand in whole thousands, with 12,499 giving £12k. Below a thousand, zero included, it reads
// in whole pounds.
TEST(ChartLabels, AxisAmountsReadInMillionsThousandsOrPounds) {
    const std::pair<double, const char*> cases[] = {
        {1'250'000, "£1.3m"}, {1'000'000, "£1.0m"}, {46'000, "£46k"}, {1'000, "£1k"},
        {999, "£999"},        {950, "£950"},        {0, "£0"},        {12'499, "£12k"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(fmtAxis(value), QString::fromUtf8(text)) << value;
}

TEST(ChartLabels, NamesAreCutToFitUnderTheirBars) {
    // Each case pairs a cutting function with a name and the label it must give, so one loop
    // checks every function.
    struct Case {
        QString (*cut)(const QString&);
        const char* name;
        const char* label;
    };
    // initialName keeps the first word and the second word's initial, dropping any third word, and
    // passes a single word through whole. dashboardShortName first trims the name and skips runs
    // of spaces, and it cuts a single long word to 9 letters. secondInitial gives an empty string
    // for a one-word name.
    const Case cases[] = {
        {chart_labels::initialName, "John Smith", "John S."},
        {chart_labels::initialName, "Cher", "Cher"},
        {chart_labels::initialName, "Mary Ann Jones", "Mary A."},
        {chart_labels::companyLabel, "Constructs Ltd", "Constructs"},         // a first word of 10 letters
        {chart_labels::companyLabel, "Constructions Ltd", "Constructi"},      // of 12: its first 10
        {chart_labels::projectLabel, "Riverside Extension", "Riverside Ex…"}, // 19 characters
        {chart_labels::projectLabel, "Harbour Wall", "Harbour Wall"},         // 12 characters
        {chart_labels::dashboardShortName, "Bartholomew", "Bartholom"},       // one word of 11 letters
        {chart_labels::dashboardShortName, "Ignatius", "Ignatius"},
        {chart_labels::dashboardShortName, "  Ada   Lovelace ", "Ada L."},
        {chart_labels::firstWord, "Ada Lovelace", "Ada"},
        {chart_labels::secondInitial, "Ada Lovelace", "L."},
        {chart_labels::secondInitial, "Madonna", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cut(QString::fromUtf8(c.name)), QString::fromUtf8(c.label)) << c.name;
}

// Marks start at the bottom of the range and go up in round steps without passing the top, so
// 46,000 gives steps of 10,000 that end at 40,000. With the last argument true the steps stay
// whole, so 1.2 gives only 0 and 1. The three-argument form starts at its lower bound, so 800 to
// 1,230 gives steps of 100.
TEST(ChartLabels, AxisMarksFallOnRoundSteps) {
    EXPECT_EQ(axisTicks(46000, false), (QList<double>{0, 10000, 20000, 30000, 40000}));
    EXPECT_EQ(axisTicks(6, true), (QList<double>{0, 2, 4, 6}));
    EXPECT_EQ(axisTicks(1.2, true), (QList<double>{0, 1})); // never a fraction of a person
    EXPECT_EQ(axisTicks(800, 1230, false), (QList<double>{800, 900, 1000, 1100, 1200}));
}

// The first of two equal labels is kept as it is. The repeat differs from it only by surrounding
// white space and zero-width spaces, so it looks the same when drawn but stays a separate
// category.
TEST(ChartLabels, RepeatedCategoryLabelsStayDistinct) {
    const QStringList labels =
        distinctLabels({QStringLiteral("John S."), QStringLiteral("Amy"), QStringLiteral("John S.")});
    ASSERT_EQ(labels.size(), 3);
    EXPECT_NE(labels[0], labels[2]);
    EXPECT_EQ(labels[0], QStringLiteral("John S."));
    EXPECT_EQ(labels[2].trimmed().remove(QChar(0x200B)), QStringLiteral("John S."));
}

// The charting library reads labels as rich text: stored text is escaped, and only the chart's own line
// breaks and bold are markup.
TEST(ChartLabels, LabelsAreHandedOverEscaped) {
    // Each text may itself look like markup. drawnLabel escapes <, >, & and double quotes. When
    // boldFirstLine is set, it wraps the escaped first line in bold and turns the newline into
    // <br>, and a one-line text is made bold whole.
    const struct {
        const char* text;
        bool boldFirstLine;
        const char* drawn;
    } cases[] = {
        {"<h1>Big</h1> S.", false, "&lt;h1&gt;Big&lt;/h1&gt; S."},
        {"Tom & \"Co\"", false, "Tom &amp; &quot;Co&quot;"},
        {"<b>Ada</b>\nA.", true, "<b>&lt;b&gt;Ada&lt;/b&gt;</b><br>A."},
        {"Cher", true, "<b>Cher</b>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chart_labels::drawnLabel(QString::fromUtf8(c.text), c.boldFirstLine),
                  QString::fromUtf8(c.drawn))
            << c.text;
}

} // namespace
} // namespace vexlow

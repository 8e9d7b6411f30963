#include "shared/controls/vx_currency_field.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

struct CurrencyCase {
    const char* input;
    const char* typed;    // what keystroke-by-keystroke typing leaves
    const char* assigned; // what pasting or setText leaves
};

// Typing filters after every key, so a later digit can still land after a rejected character.
const CurrencyCase kCurrencyCases[] = {
    {"12.345", "12.34", "12.34"},
    {"abc", "", ""},
    {".5", ".5", ".5"},
    {"1.2.3", "1.23", "1.2"},
    {"007.50", "007.50", "007.50"},
    {"12a34", "1234", "12"},
    {"-5", "5", ""},
    {"", "", ""},
    // Thousands separators are dropped only where they group a whole number; a currency sign is refused.
    {"12,000", "12000", "12000"},
    {"1,234,567.891", "1234567.89", "1234567.89"},
    {"7,5", "75", "7"},
    {"1,2345", "12345", "1"},
    {"£1,234.50", "1234.50", ""},
};

TEST(VxCurrencyField, TypingKeepsTheLongestLeadingAmount) {
    for (const CurrencyCase& c : kCurrencyCases) {
        VxCurrencyField field;
        QTest::keyClicks(field.lineEdit(), QString::fromUtf8(c.input));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.typed)) << "typed " << c.input;
    }
}

TEST(VxCurrencyField, SetTextAndPasteKeepTheLongestLeadingAmount) {
    for (const CurrencyCase& c : kCurrencyCases) {
        const QString input = QString::fromUtf8(c.input);
        const QString expected = QString::fromUtf8(c.assigned);
        EXPECT_EQ(currencyInputPrefix(input), expected) << c.input;

        VxCurrencyField assigned(input);
        EXPECT_EQ(assigned.text(), expected) << "constructed with " << c.input;
        assigned.setText(input);
        EXPECT_EQ(assigned.text(), expected) << "setText " << c.input;

        VxCurrencyField pasted;
        QApplication::clipboard()->setText(input);
        pasted.lineEdit()->paste();
        EXPECT_EQ(pasted.text(), expected) << "pasted " << c.input;
    }
}

// A stored amount may carry more decimals than anyone can type (an imported bundle); showing it cut would
// save a different number when the form is saved untouched.
TEST(VxCurrencyField, ShowsAStoredAmountExactlyAndFiltersOnlyWhatIsTyped) {
    const struct {
        const char* stored;
        const char* retyped; // typed over the whole stored text
        const char* kept;
    } cases[] = {{"12.3456", "9.876", "9.87"}, {"0.125", "0.125", "0.12"}, {"-5", "-5", "5"}};
    for (const auto& c : cases) {
        VxCurrencyField field;
        QSignalSpy edited(&field, &VxTextField::edited);
        field.setStoredText(QString::fromUtf8(c.stored));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.stored)) << c.stored;
        EXPECT_EQ(edited.count(), 0) << c.stored;

        field.lineEdit()->selectAll();
        QTest::keyClicks(field.lineEdit(), QString::fromUtf8(c.retyped));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.kept)) << c.stored;
    }
}

TEST(VxCurrencyField, IgnoresNonAsciiDigitsAndShowsTheHint) {
    VxCurrencyField field;
    field.setText(QString::fromUtf8("١٢.٣")); // Arabic-Indic digits are not amounts here
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(field.lineEdit()->placeholderText(), QStringLiteral("0.00"));
}

TEST(VxCurrencyField, ReportsUserEditsOnly) {
    VxCurrencyField field;
    QSignalSpy edited(&field, &VxTextField::edited);
    field.setText(QStringLiteral("3"));
    EXPECT_EQ(edited.count(), 0);
    QTest::keyClicks(field.lineEdit(), QStringLiteral("5x"));
    ASSERT_GE(edited.count(), 1);
    EXPECT_EQ(edited.last().at(0).toString(), QStringLiteral("35"));
}

TEST(VxTextField, ValidateShowsAndClearsTheMessage) {
    VxTextField field;
    field.setValidator([](const QString& text) {
        return text.trimmed().isEmpty() ? QStringLiteral("Required") : QString();
    });
    EXPECT_FALSE(field.validate());
    EXPECT_EQ(field.errorText(), QStringLiteral("Required"));
    EXPECT_TRUE(field.lineEdit()->property("error").toBool());

    field.setText(QStringLiteral("Jane"));
    EXPECT_TRUE(field.validate());
    EXPECT_EQ(field.errorText(), QString());
    EXPECT_FALSE(field.lineEdit()->property("error").toBool());
}

} // namespace
} // namespace vexlow

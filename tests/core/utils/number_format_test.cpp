/*
 * Pins down how numbers are turned into text. shortestDecimal uses plain notation with at least
 * one decimal place and must parse back to the same double. plainDecimal adds no decimal place.
 * roundedTo limits a value to a number of decimals. formatMoney groups thousands, shows two
 * decimals and puts the pound sign before any minus.
 */
#include "core/utils/number_format.h"

#include <gtest/gtest.h>
#include <limits>

namespace vexlow {
namespace {

TEST(NumberFormatTest, ShortestDecimalKeepsOneDecimalPlaceInPlainNotation) {
    const std::pair<double, const char*> cases[] = {
        {40, "40.0"},
        {37.5, "37.5"},
        {0, "0.0"},
        {-2, "-2.0"},
        {0.1, "0.1"},
        {12.07, "12.07"},
        {100000, "100000.0"},
        {200000, "200000.0"},
        {1000000, "1000000.0"},
        {1234567.891, "1234567.891"},
        {-250000, "-250000.0"},
        {1e-7, "0.0000001"},
        {1e21, "1000000000000000000000.0"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(shortestDecimal(value), QString::fromLatin1(text)) << value;
        // The text must parse back to exactly the same double. Even 1e21 is therefore written out
        // in full, with no digits lost.
        EXPECT_EQ(shortestDecimal(value).toDouble(), value) << value;
    }
}

TEST(NumberFormatTest, PlainDecimalAddsNoDecimalPlace) {
    const std::pair<double, const char*> cases[] = {
        {40, "40"}, {37.5, "37.5"}, {100000, "100000"}, {0.00005, "0.00005"}, {1e15, "1000000000000000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(plainDecimal(value), QString::fromLatin1(text)) << value;
}

// The largest double (about 309 digits before the point) and the smallest negative subnormal
// (hundreds of digits after it) must both come back exactly.
TEST(NumberFormatTest, ExtremeValuesFitInPlainNotation) {
    for (const double value :
         {std::numeric_limits<double>::max(), -std::numeric_limits<double>::denorm_min()})
        EXPECT_EQ(plainDecimal(value).toDouble(), value) << value;
}

TEST(NumberFormatTest, RoundedToKeepsAtMostTheGivenDecimals) {
    const std::pair<double, const char*> cases[] = {
        {22.0 / 3, "7.33"}, {32.0 / 3, "10.67"}, {7.5, "7.5"}, {8, "8.0"}, {0.005, "0.01"}, {-0.001, "0.0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(shortestDecimal(roundedTo(value, 2)), QString::fromLatin1(text)) << value;
}

TEST(NumberFormatTest, MoneyIsGroupedWithTwoDecimalsAndPoundSign) {
    const std::pair<double, const char*> cases[] = {
        {0, "£0.00"},           {1234.5, "£1,234.50"},   {1234567.891, "£1,234,567.89"},
        {999.995, "£1,000.00"}, {-12, "£-12.00"},        {-0.001, "£0.00"},
        {100, "£100.00"},       {-1234.5, "£-1,234.50"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatMoney(value), QString::fromUtf8(text)) << value;
}

} // namespace
} // namespace vexlow

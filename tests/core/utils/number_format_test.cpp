#include "core/utils/number_format.h"

#include <gtest/gtest.h>

namespace vexlow {
namespace {

TEST(NumberFormatTest, ShortestDecimalKeepsOneDecimalPlace) {
    const std::pair<double, const char*> cases[] = {
        {40, "40.0"}, {37.5, "37.5"},   {0, "0.0"},      {-2, "-2.0"},
        {0.1, "0.1"}, {12.07, "12.07"}, {1e21, "1e+21"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(shortestDecimal(value), QString::fromLatin1(text)) << value;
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

#pragma once

#include <QString>

namespace vexlow {

// The fewest digits that read back as `value`, always in plain notation (never "1e+05", which a number
// field would cut to "1" on the first keystroke): 100000 -> "100000", 37.5 -> "37.5", 1e-7 -> "0.0000001".
QString plainDecimal(double value);

// plainDecimal() with at least one decimal place: 40 -> "40.0", 37.5 -> "37.5", 100000 -> "100000.0".
QString shortestDecimal(double value);

// `value` rounded to at most `decimals` decimal places, for figures read at a glance (hours worked): with 2,
// 7.333333333333333 -> 7.33. Half a step rounds away from zero; -0 comes back as 0.
double roundedTo(double value, int decimals);

// Hours as read at a glance: shortestDecimal() of the value rounded to two places (7.333.. -> "7.33").
QString hoursFigure(double hours);

// "#,##0.00" with the given number of decimals: 1234.5 -> "1,234.50"; a negative keeps its minus.
QString groupedNumber(double value, int decimals = 2);

// Money as shown everywhere: "£" + "#,##0.00"; a negative keeps its minus after the "£" ("£-12.00").
QString formatMoney(double value);

} // namespace vexlow

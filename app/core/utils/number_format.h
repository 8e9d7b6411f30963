#pragma once

#include <QString>

namespace vexlow {

// Shortest round-trip decimal text with at least one decimal place: 40 -> "40.0", 37.5 -> "37.5".
QString shortestDecimal(double value);

// "#,##0.00" with the given number of decimals: 1234.5 -> "1,234.50"; a negative keeps its minus.
QString groupedNumber(double value, int decimals = 2);

// Money as shown everywhere: "£" + "#,##0.00"; a negative keeps its minus after the "£" ("£-12.00").
QString formatMoney(double value);

} // namespace vexlow

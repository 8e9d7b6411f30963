#pragma once

#include <QDate>
#include <optional>

namespace vexlow {

// The calendar date of a spreadsheet serial number; a fraction (the time of day) is dropped. In the 1900
// system day 1 is 1 January 1900 and day 60 is the 29 February 1900 that spreadsheets count but that
// never was, so it has no date; in the 1904 system day 0 is 1 January 1904. None outside 1900-9999.
std::optional<QDate> dateFromSerial(double serial, bool date1904);

} // namespace vexlow

#include "core/spreadsheet/serial_date.h"

#include <cmath>

namespace vexlow {
namespace {

constexpr double kLastSerial = 2958465; // 31 December 9999 in the 1900 system
constexpr qint64 kFebruary29Of1900 = 60;

} // namespace

std::optional<QDate> dateFromSerial(double serial, bool date1904) {
    if (!std::isfinite(serial) || serial < 0 || serial > kLastSerial)
        return std::nullopt;
    const auto day = static_cast<qint64>(std::floor(serial));
    if (date1904)
        return QDate(1904, 1, 1).addDays(day);
    if (day < 1 || day == kFebruary29Of1900)
        return std::nullopt;
    // Days after the phantom 29 February sit one further from the start than they would otherwise.
    return day < kFebruary29Of1900 ? QDate(1899, 12, 31).addDays(day) : QDate(1899, 12, 30).addDays(day);
}

} // namespace vexlow

#pragma once

#include <QColor>

// The colours and measures that documents share, in points.
namespace vexlow::pdf_style {

inline QColor darkBlueGrey() {
    return QColor(0x37, 0x47, 0x4F);
} // section bands, table headings
inline QColor lightBlueGrey() {
    return QColor(0xCF, 0xD8, 0xDC);
} // the cost table's total
inline QColor lightGrey() {
    return QColor(0xF2, 0xF2, 0xF2);
} // alternate rows, table totals
inline QColor border() {
    return QColor(0xBD, 0xBD, 0xBD);
} // thin table borders
inline QColor greyText() {
    return QColor(0x75, 0x75, 0x75);
} // brand, footer, counts

inline constexpr qreal kDefaultMargin = 56.69; // 2 cm
inline constexpr qreal kNarrowMargin = 36;
inline constexpr qreal kListMargin = 28;
inline constexpr qreal kKeyColumnWidth = 160;
inline constexpr qreal kCellPadding = 4;

} // namespace vexlow::pdf_style

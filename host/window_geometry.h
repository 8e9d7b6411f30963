#pragma once

#include <QRect>
#include <QSize>

namespace vexlow::host {

inline constexpr QSize kLogicalWindowSize{960, 620};

// Where the window opens, in physical pixels: the logical size scaled by dpi / 96 (truncated),
// centred on the work area, never left of or above it.
QRect initialWindowRect(const QRect& workArea, double dpi, QSize logicalSize = kLogicalWindowSize);

} // namespace vexlow::host

/*
 * Scales the logical size by dpi/96 and centres the result on the work area, clamped to its
 * top-left corner.
 */
#include "window_geometry.h"

#include <algorithm>

namespace vexlow::host {

QRect initialWindowRect(const QRect& workArea, double dpi, QSize logicalSize) {
    const double scale = dpi / 96.0;
    const int width = static_cast<int>(logicalSize.width() * scale);
    const int height = static_cast<int>(logicalSize.height() * scale);
    // Example: at dpi 144 the width becomes 1440. In a 1280-wide area starting at 0, (1280 - 1440)
    // / 2 = -80, so left clamps to 0.
    const int left = std::max(workArea.left(), workArea.left() + (workArea.width() - width) / 2);
    const int top = std::max(workArea.top(), workArea.top() + (workArea.height() - height) / 2);
    return QRect(left, top, width, height);
}

} // namespace vexlow::host

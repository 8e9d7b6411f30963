/*
 * Table test of initialWindowRect: a 960x620 window at 96 dpi, scaled by dpi/96 and centred on the
 * work area.
 */
#include "window_geometry.h"

#include <gtest/gtest.h>

namespace vexlow::host {
namespace {

struct PlacementCase {
    const char* name;
    QRect workArea;
    double dpi;
    QRect expected;
};

// Example at 125 %: 960 × 1.25 = 1200 and 620 × 1.25 = 775, so the top is (1040 − 775) / 2 =
// 132.5, kept as 132. A window larger than the area is expected at the area's top-left corner.
TEST(WindowGeometryTest, ScalesForDpiAndCentresOnTheWorkArea) {
    const PlacementCase cases[] = {
        {"100 % on 1920x1040", QRect(0, 0, 1920, 1040), 96, QRect(480, 210, 960, 620)},
        {"150 % on 2560x1400", QRect(0, 0, 2560, 1400), 144, QRect(560, 235, 1440, 930)},
        {"125 % truncates", QRect(0, 0, 1920, 1040), 120, QRect(360, 132, 1200, 775)},
        {"work area offset by a taskbar", QRect(100, 40, 1820, 1000), 96, QRect(530, 230, 960, 620)},
        {"odd remainder is truncated", QRect(0, 0, 1921, 1041), 96, QRect(480, 210, 960, 620)},
        {"smaller area: its top-left corner", QRect(50, 20, 800, 600), 96, QRect(50, 20, 960, 620)},
        {"150 % too big for the area", QRect(0, 0, 1366, 728), 144, QRect(0, 0, 1440, 930)},
    };
    for (const PlacementCase& c : cases)
        EXPECT_EQ(initialWindowRect(c.workArea, c.dpi), c.expected) << c.name;
}

} // namespace
} // namespace vexlow::host

/*
 * Checks that VxDropdown widens its open list to fit its longest entry, even when the field itself
 * is much narrower.
 */
#include "shared/controls/vx_dropdown.h"

#include <QAbstractItemView>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

TEST(VxDropdownTest, TheOpenListIsWideEnoughForItsLongestChoice) {
    VxDropdown dropdown(
        {{1, QStringLiteral("Short")}, {2, QStringLiteral("Northgate Plumbing & Heating Services Limited")}},
        1);
    // This style makes the combo box show a plain list below the field instead of the style's own
    // popup, which is the case under test.
    dropdown.setStyleSheet(
        QStringLiteral("QComboBox { combobox-popup: 0; }")); // the application's list below the field
    dropdown.setFixedWidth(90);
    dropdown.show();
    dropdown.showPopup();
    QAbstractItemView* list = dropdown.view();
    // The visible width of the list must cover the width its column needs for the longest text.
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
    dropdown.hidePopup();
}

} // namespace
} // namespace vexlow

/*
 * Builds the check box with its label, then applies the ticked state.
 */
#include "shared/controls/vx_checkbox.h"

namespace vexlow {

VxCheckbox::VxCheckbox(bool checked, const QString& label, QWidget* parent) : QCheckBox(label, parent) {
    setChecked(checked);
}

} // namespace vexlow

#pragma once

#include <QStringList>

class QWidget;

namespace vexlow::test {

// The texts of the labels inside `root` that the user can see, in creation order.
QStringList visibleLabelTexts(const QWidget* root);

} // namespace vexlow::test

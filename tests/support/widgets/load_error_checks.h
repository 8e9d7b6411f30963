#pragma once

#include <QString>

class QWidget;

namespace vexlow::test {

// The reason the load error state inside `root` gives; empty when no such state is visible.
QString shownLoadError(const QWidget* root);
// Presses the visible state's "Retry" and lets the retry, which runs after the click, happen.
void pressRetry(const QWidget* root);

} // namespace vexlow::test

#pragma once

class QStackedWidget;
class QWidget;

namespace vexlow {

// Puts `page` in place of the stack's page at `index`. The old page may be running the very callback that
// led here, so it is deleted later.
void replaceStackPage(QStackedWidget* stack, int index, QWidget* page);

} // namespace vexlow

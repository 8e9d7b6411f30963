#pragma once

#include <QString>

class QWidget;

namespace vexlow {

// A page that shows only an endless progress bar in its middle, for a screen whose content is loading.
QWidget* busyIndicator(const QString& objectName);

} // namespace vexlow

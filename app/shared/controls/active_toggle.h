#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vexlow {

// The words of the button that sets a record aside or takes it back: "Make Inactive" for an active record,
// "Make Active" for an inactive one.
QString activeToggleText(bool active);

// Setting `name` aside is asked first (taking it back is not); then `write` runs, and a failure is told in
// the window's notice bar. True when the write ran through.
bool changeActive(QWidget* host, const QString& name, bool makeActive, const std::function<void()>& write);

} // namespace vexlow

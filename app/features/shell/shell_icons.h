#pragma once

#include <QIcon>
#include <QString>

namespace vexlow::icons {

// The icons of the shell and the first-run screen, by name ("dashboard", "people", ...).
QIcon shellIcon(const QString& name);
// The application logo.
QPixmap logo(int size);

} // namespace vexlow::icons

#pragma once

#include <QFont>

namespace vexlow {

// Open Sans, regular or bold, at `pointSize`, from the copy built into this library, so that every document
// embeds the same typeface whatever the machine has installed. The faces are registered once per process
// (any thread; a QGuiApplication must exist). Throws StateError when they cannot be loaded.
QFont pdfFont(qreal pointSize, bool bold = false);

} // namespace vexlow

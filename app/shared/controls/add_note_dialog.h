#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace vexlow {

// Asks for a note. Returns the trimmed text on "Save Note" (which does nothing while the text is blank),
// none on "Cancel", Escape or closing. Ctrl+Enter saves from the text field.
std::optional<QString> showAddNoteDialog(QWidget* context);

} // namespace vexlow

#pragma once

#include <QString>

class QWidget;

namespace vexlow {

// Asks before a destructive action. True only when the user confirms; "Cancel", Escape or closing the
// dialog give false. `confirmText` labels the red button ("Delete" when empty).
bool showConfirmDeleteDialog(QWidget* context, const QString& title, const QString& message,
                             const QString& confirmText = {});

} // namespace vexlow

/*
 * Builds a plain DialogFrame around a wrapped warning message, connects its primary button
 * straight to accept and runs it modally, so the result is simply whether exec() returned
 * Accepted.
 */
#include "shared/controls/confirm_delete_dialog.h"

#include "shared/controls/busy_button.h"
#include "shared/controls/dialog_frame.h"
#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {

bool showConfirmDeleteDialog(QWidget* context, const QString& title, const QString& message,
                             const QString& confirmText) {
    DialogFrame dialog(title, DialogFrame::Look::Plain, context);
    dialog.setObjectName(QStringLiteral("confirm-delete-dialog"));
    dialog.setTitleIcon(icons::warning());

    auto* body = plainLabel(message);
    body->setObjectName(QStringLiteral("dialog-message"));
    body->setWordWrap(true);
    body->setMinimumWidth(320);
    AppTheme::setTextStyle(body, AppTheme::TextStyle::Body);
    dialog.body()->addWidget(body);
    // Enter presses the focused button; starting on "Cancel" keeps a stray Enter harmless.
    dialog.addButtons(confirmText.isEmpty() ? QStringLiteral("Delete") : confirmText,
                      AppTheme::ButtonKind::Danger, DialogFrame::DefaultButton::Cancel);
    dialog.cancelButton()->setObjectName(QStringLiteral("confirm-cancel"));
    dialog.primaryButton()->setObjectName(QStringLiteral("confirm-delete"));
    // The frame itself only emits primaryRequested for the primary button; without this connection
    // the red button would do nothing and the dialog could only be rejected.
    QObject::connect(&dialog, &DialogFrame::primaryRequested, &dialog, &QDialog::accept);

    // Focus is set before exec(), so the dialog opens with "Cancel" focused rather than whichever
    // widget would take it first.
    dialog.cancelButton()->setFocus();
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vexlow

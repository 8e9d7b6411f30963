#include "shared/controls/confirm_delete_dialog.h"

#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kWarningIconSize = 18;

QLayout* titleRow(const QString& title) {
    auto* icon = new QLabel;
    icon->setPixmap(icons::warning().pixmap(kWarningIconSize, kWarningIconSize));
    auto* text = new QLabel(title);
    text->setObjectName(QStringLiteral("dialog-title"));
    AppTheme::setTextStyle(text, AppTheme::TextStyle::Headline);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(icon);
    row->addWidget(text, 1);
    return row;
}

} // namespace

bool showConfirmDeleteDialog(QWidget* context, const QString& title, const QString& message,
                             const QString& confirmText) {
    QDialog dialog(context);
    dialog.setObjectName(QStringLiteral("confirm-delete-dialog"));
    dialog.setWindowTitle(title);

    auto* body = new QLabel(message);
    body->setObjectName(QStringLiteral("dialog-message"));
    body->setWordWrap(true);
    body->setMinimumWidth(320);
    AppTheme::setTextStyle(body, AppTheme::TextStyle::Body);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("confirm-cancel"));
    auto* confirm = new QPushButton(confirmText.isEmpty() ? QStringLiteral("Delete") : confirmText);
    confirm->setObjectName(QStringLiteral("confirm-delete"));
    AppTheme::setButtonKind(confirm, AppTheme::ButtonKind::Danger);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(confirm, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(12);
    layout->addLayout(titleRow(title));
    layout->addWidget(body);
    layout->addLayout(buttons);

    // Enter on the focused button activates it; starting on "Cancel" keeps a stray Enter harmless.
    cancel->setFocus();
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vexlow

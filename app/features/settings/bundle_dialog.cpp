/*
 * Holds the parts the two bundle dialogs share. gdprNotice and dialogText build the amber notice
 * and the wrapping text; BundleDialog lays out its body as the notice, the subclass's content, the
 * progress line and the error line, adds the buttons, and hands the primary request to
 * primaryAction.
 */
#include "features/settings/bundle_dialog.h"

#include "shared/controls/busy_button.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/progress_line.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kWarningIconSize = 16;

} // namespace

QWidget* gdprNotice(const QString& text) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("gdpr-notice"));
    // The selector names the box's object name because QLabel is itself a QFrame; a bare QFrame
    // selector would also colour and border the icon and text labels.
    box->setStyleSheet(QStringLiteral("QFrame#gdpr-notice { background: #FFF8E1; border: 1px solid %1; }")
                           .arg(AppTheme::cssColor(AppTheme::kAmber)));
    auto* icon = new QLabel;
    icon->setPixmap(icons::tinted(icons::warning(), kWarningIconSize, QColor(AppTheme::kAmber)));
    auto* message = plainLabel(text);
    message->setObjectName(QStringLiteral("gdpr-notice-text"));
    // Wraps so a long notice grows in height rather than widening the dialog past its maximum
    // size.
    message->setWordWrap(true);
    AppTheme::setTextStyle(message, AppTheme::TextStyle::BodySmall);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(message, 1);
    return box;
}

QLabel* dialogText(const QString& text, AppTheme::TextStyle style) {
    auto* label = plainLabel(text);
    label->setWordWrap(true);
    AppTheme::setTextStyle(label, style);
    return label;
}

BundleDialog::BundleDialog(const QString& title, const QString& notice, const QString& primaryLabel,
                           QSize maximumSize, QWidget* parent)
    : DialogFrame(title, Look::Banded, parent), m_content(new QVBoxLayout), m_progress(new ProgressLine) {
    setMaximumSize(maximumSize);
    titleLabel()->setObjectName(QStringLiteral("bundle-title"));
    addCloseButton()->setObjectName(QStringLiteral("bundle-close"));
    errorLine()->setObjectName(QStringLiteral("bundle-error"));

    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(8);
    body()->addWidget(gdprNotice(notice));
    // Stretch 1 gives the content the spare height, keeping the progress and error lines at the
    // bottom.
    body()->addLayout(m_content, 1);
    body()->addWidget(m_progress);
    body()->addWidget(errorLine());
    addButtons(primaryLabel);
    cancelButton()->setObjectName(QStringLiteral("bundle-cancel"));
    primaryButton()->setObjectName(QStringLiteral("bundle-primary"));
    // Calls the subclass's primaryAction through the virtual call.
    connect(this, &DialogFrame::primaryRequested, this, [this] { primaryAction(); });
    connect(this, &DialogFrame::busyChanged, m_progress, [this](bool busy) {
        // Clears the progress line whenever the dialog stops being busy, so a finished or failed
        // run leaves no old report behind; using m_progress as the context ends the connection
        // with it.
        if (!busy)
            m_progress->clear();
    });
}

} // namespace vexlow

#include "features/settings/bundle_dialog.h"

#include "shared/controls/busy_button.h"
#include "shared/theme/app_icons.h"
#include "shared/controls/panels.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kCloseIconSize = 14;
constexpr int kWarningIconSize = 16;

} // namespace

QWidget* gdprNotice(const QString& text) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("gdpr-notice"));
    box->setStyleSheet(QStringLiteral("QFrame#gdpr-notice { background: #FFF8E1; border: 1px solid %1; }")
                           .arg(AppTheme::cssColor(AppTheme::kAmber)));
    auto* icon = new QLabel;
    icon->setPixmap(icons::tinted(icons::warning(), kWarningIconSize, QColor(AppTheme::kAmber)));
    auto* message = new QLabel(text);
    message->setObjectName(QStringLiteral("gdpr-notice-text"));
    message->setWordWrap(true);
    AppTheme::setTextStyle(message, AppTheme::TextStyle::BodySmall);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(message, 1);
    return box;
}

QLabel* dialogText(const QString& text, AppTheme::TextStyle style) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    AppTheme::setTextStyle(label, style);
    return label;
}

BundleDialog::BundleDialog(const QString& title, const QString& notice, const QString& primaryLabel,
                           QSize maximumSize, QWidget* parent)
    : QDialog(parent), m_content(new QVBoxLayout), m_error(new QLabel) {
    setWindowTitle(title);
    setModal(true);
    setMaximumSize(maximumSize);

    m_error->setObjectName(QStringLiteral("bundle-error"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kError)));
    AppTheme::setTextStyle(m_error, AppTheme::TextStyle::Body);
    m_error->hide();

    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(8);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(10);
    body->addWidget(gdprNotice(notice));
    body->addLayout(m_content, 1);
    body->addWidget(m_error);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar(title));
    layout->addLayout(body, 1);
    layout->addWidget(buttonBar(primaryLabel));
}

QWidget* BundleDialog::titleBar(const QString& title) {
    auto* text = new QLabel(title);
    text->setObjectName(QStringLiteral("bundle-title"));
    AppTheme::setTextStyle(text, AppTheme::TextStyle::Headline);
    auto* closeButton = new QToolButton;
    closeButton->setObjectName(QStringLiteral("bundle-close"));
    closeButton->setIcon(QIcon(icons::tinted(icons::close(), kCloseIconSize, QColor(AppTheme::kWhite))));
    closeButton->setIconSize(QSize(kCloseIconSize, kCloseIconSize));
    closeButton->setToolTip(QStringLiteral("Close"));
    closeButton->setAccessibleName(closeButton->toolTip());
    connect(closeButton, &QToolButton::clicked, this, &BundleDialog::reject);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 6, 6, 6);
    row->addWidget(text, 1);
    row->addWidget(closeButton);
    return colourBand("navy", row);
}

QWidget* BundleDialog::buttonBar(const QString& primaryLabel) {
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("bundle-cancel"));
    m_primary = new BusyButton(primaryLabel);
    m_primary->setObjectName(QStringLiteral("bundle-primary"));
    m_primary->setDefault(true);
    AppTheme::setButtonKind(m_primary, AppTheme::ButtonKind::Filled);
    connect(cancel, &QPushButton::clicked, this, &BundleDialog::reject);
    connect(m_primary, &QPushButton::clicked, this, [this] {
        if (!m_busy)
            primaryAction();
    });
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 8, 12, 8);
    row->addStretch(1);
    row->addWidget(cancel);
    row->addWidget(m_primary);
    return colourBand("frame", row);
}

QString BundleDialog::errorText() const {
    return m_error->isHidden() ? QString() : m_error->text();
}

void BundleDialog::reject() {
    if (!m_busy)
        QDialog::reject();
}

void BundleDialog::setBusy(bool busy) {
    m_busy = busy;
    if (busy)
        showError({});
    m_primary->setBusy(busy);
    busyChanged(busy);
}

void BundleDialog::showError(const QString& message) {
    const bool wasShown = !m_error->isHidden();
    m_error->setText(message);
    m_error->setVisible(!message.isEmpty());
    // A window does not grow by itself for a new line; without this the wrapped texts above get squeezed.
    if (isVisible() && m_error->isHidden() == wasShown)
        adjustSize();
}

void BundleDialog::busyChanged(bool /*busy*/) {}

} // namespace vexlow

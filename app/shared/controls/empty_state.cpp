/*
 * Builds a vertically centred column: an icon tinted grey, the wrapped message and, when asked
 * for, a filled button. Equal stretches above and below keep the group in the middle of whatever
 * height the widget is given.
 */
#include "shared/controls/empty_state.h"

#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {

EmptyState::EmptyState(const QString& message, const QIcon& icon, const QString& actionLabel,
                       std::function<void()> action, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addStretch(1);

    auto* iconLabel = new QLabel;
    iconLabel->setObjectName(QStringLiteral("empty-icon"));
    iconLabel->setPixmap(icons::tinted(icon, kIconSize, QColor(AppTheme::kHintGrey)));
    layout->addWidget(iconLabel, 0, Qt::AlignHCenter);

    auto* messageLabel = plainLabel(message);
    messageLabel->setObjectName(QStringLiteral("empty-message"));
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setWordWrap(true);
    layout->addWidget(messageLabel);

    // The button is added only when both a label and a callable action are given; either one alone
    // leaves the state without a button.
    if (!actionLabel.isEmpty() && action) {
        auto* button = new QPushButton(actionLabel);
        button->setObjectName(QStringLiteral("empty-action"));
        AppTheme::setButtonKind(button, AppTheme::ButtonKind::Filled);
        connect(button, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
}

} // namespace vexlow

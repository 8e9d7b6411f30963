/*
 * Builds the failure view as one centred column: a stretch, the warning icon, a bold title, a grey
 * reason, a filled Retry button and a closing stretch. The two equal stretches keep the block in
 * the vertical middle. A Retry click is forwarded to `retry` through a queued call on `owner`, so
 * the callback runs only after the click handler has returned.
 */
#include "shared/controls/load_error_state.h"

#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

QLabel* centredLabel(const QString& text, const char* name) {
    QLabel* label = plainLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

LoadErrorState::LoadErrorState(const QString& title, const QString& reason, QObject* owner,
                               std::function<void()> retry, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("load-error"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addStretch(1);

    auto* icon = new QLabel;
    icon->setPixmap(icons::warning().pixmap(kIconSize, kIconSize));
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    QLabel* heading = centredLabel(title, "load-error-title");
    heading->setFont(AppTheme::uiFont(AppTheme::kBodyPixelSize + 2, true));
    layout->addWidget(heading);
    QLabel* because = centredLabel(reason, "load-error-reason");
    because->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(AppTheme::kSecondaryText).name()));
    layout->addWidget(because);

    auto* button = new QPushButton(QStringLiteral("Retry"));
    button->setObjectName(QStringLiteral("load-error-retry"));
    AppTheme::setButtonKind(button, AppTheme::ButtonKind::Filled);
    // Queued on the owner: the retry deletes this state, which must not happen inside its own button's
    // signal.
    connect(button, &QPushButton::clicked, this, [owner, retry = std::move(retry)] {
        // The lambda keeps its own copy of `retry`, and each click posts a fresh call to owner's
        // event queue. That call runs on a later pass of the event loop, once this button's signal
        // has finished.
        QMetaObject::invokeMethod(owner, retry, Qt::QueuedConnection);
    });
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

} // namespace vexlow

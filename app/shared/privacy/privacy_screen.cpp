#include "shared/privacy/privacy_screen.h"

#include "shared/privacy/privacy_cover.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

bool isPointerActivity(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::NativeGesture:
        return true;
    default:
        return false;
    }
}

} // namespace

PrivacyScreen::PrivacyScreen(QWidget* content, QWidget* parent)
    : QWidget(parent), m_content(content), m_cover(new PrivacyCover(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    m_cover->hide();
    connect(m_cover, &PrivacyCover::openClicked, this, &PrivacyScreen::open);

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PrivacyScreen::cover);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            handleResume();
    });
    qApp->installEventFilter(this);
    m_sinceActivity.start();
    restartTimer();
}

PrivacyScreen::~PrivacyScreen() {
    qApp->removeEventFilter(this);
    removeCovers();
}

void PrivacyScreen::setTimeout(std::chrono::milliseconds timeout) {
    m_timeout = timeout;
    restartTimer();
}

void PrivacyScreen::restartTimer() {
    m_timer.stop();
    m_sinceActivity.restart();
    if (isEnabledCover() && !m_covered)
        m_timer.start(m_timeout);
}

void PrivacyScreen::cover() {
    if (m_covered || !isEnabledCover())
        return;
    m_rememberedFocus = QApplication::focusWidget();
    m_timer.stop();
    m_covered = true;
    m_openShown = false;

    m_content->setEnabled(false); // no pointer input, no keyboard focus underneath
    m_cover->setOpenShown(false);
    m_cover->setGeometry(rect());
    m_cover->show();
    m_cover->raise();
    // Once the cover is opaque the content is hidden too, so assistive tools cannot read it either.
    m_cover->fadeIn([this] {
        if (m_covered)
            m_content->hide();
    });
    coverOtherWindows();
    focusCoverAfterFrame();
}

void PrivacyScreen::open() {
    m_covered = false;
    m_openShown = false;
    removeCovers();
    m_cover->hide();
    m_content->show();
    m_content->setEnabled(true);
    restartTimer();
    QTimer::singleShot(0, this, [this] {
        if (m_covered || !isVisible())
            return;
        if (m_rememberedFocus && m_rememberedFocus->window() && m_rememberedFocus->isEnabled() &&
            m_rememberedFocus->focusPolicy() != Qt::NoFocus)
            m_rememberedFocus->setFocus(Qt::OtherFocusReason);
    });
}

void PrivacyScreen::handleResume() {
    if (isEnabledCover() && !m_covered && m_sinceActivity.elapsed() >= m_timeout.count())
        cover();
}

void PrivacyScreen::noteActivity() {
    if (!m_covered) {
        restartTimer();
    } else if (!m_openShown) {
        m_openShown = true;
        m_cover->setOpenShown(true);
        for (const QPointer<PrivacyCover>& dialogCover : std::as_const(m_dialogCovers))
            if (dialogCover)
                dialogCover->setOpenShown(true);
    }
}

bool PrivacyScreen::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        return handleKey(event);
    if (isPointerActivity(type) && watched->isWidgetType())
        noteActivity();
    return false;
}

// Key events reach this filter once per widget they propagate to; consuming one stops it there.
bool PrivacyScreen::handleKey(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const bool coverWithoutButton = m_covered && !m_openShown;
        noteActivity();
        if (coverWithoutButton)
            return true; // this key only brings up the button
        return m_covered && !focusIsInsideACover();
    }
    case QEvent::KeyRelease:
        return m_covered && !m_openShown;
    default: // shortcut overrides: no shortcut of the pages may fire while covered
        return m_covered && !focusIsInsideACover();
    }
}

bool PrivacyScreen::focusIsInsideACover() const {
    const QWidget* focus = QApplication::focusWidget();
    for (const QWidget* w = focus; w; w = w->parentWidget())
        if (qobject_cast<const PrivacyCover*>(w))
            return true;
    return false;
}

void PrivacyScreen::coverOtherWindows() {
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (topLevel == window() || !topLevel->isVisible() || !topLevel->isWindow() ||
            topLevel->windowType() == Qt::Popup || topLevel->windowType() == Qt::ToolTip)
            continue;
        auto* dialogCover = new PrivacyCover(topLevel);
        dialogCover->setGeometry(topLevel->rect());
        dialogCover->show();
        dialogCover->raise();
        connect(dialogCover, &PrivacyCover::openClicked, this, &PrivacyScreen::open);
        m_dialogCovers.append(dialogCover);
    }
}

void PrivacyScreen::removeCovers() {
    for (const QPointer<PrivacyCover>& dialogCover : std::as_const(m_dialogCovers))
        if (dialogCover)
            dialogCover->deleteLater();
    m_dialogCovers.clear();
}

void PrivacyScreen::focusCoverAfterFrame() {
    QTimer::singleShot(0, this, [this] {
        if (!m_covered)
            return;
        QWidget* activeWindow = QApplication::activeWindow();
        for (const QPointer<PrivacyCover>& dialogCover : std::as_const(m_dialogCovers))
            if (dialogCover && dialogCover->window() == activeWindow) {
                dialogCover->setFocus(Qt::OtherFocusReason);
                return;
            }
        m_cover->setFocus(Qt::OtherFocusReason);
    });
}

void PrivacyScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_cover->setGeometry(rect());
}

} // namespace vexlow

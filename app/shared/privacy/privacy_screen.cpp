#include "shared/privacy/privacy_screen.h"

#include "shared/privacy/privacy_cover.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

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
    m_timer.stop();
    m_covered = true;
    m_openShown = false;
    // An open drop-down list would stay above the cover, showing its values and taking keys.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();

    // Each window's focus is noted before disabling the content clears some of them.
    m_rememberedFocus = window()->focusWidget();
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (needsOwnCover(topLevel))
            coverWindow(topLevel);
    m_content->setEnabled(false); // no pointer input, no keyboard focus underneath
    keepCoveredWindowsEnabled();
    m_cover->setOpenShown(false);
    m_cover->show();
    m_cover->raise();
    // Once the cover is opaque the content is hidden too, so assistive tools cannot read it either.
    m_cover->fadeIn([this] {
        if (m_covered)
            m_content->hide();
    });
    focusCoversAfterFrame();
}

void PrivacyScreen::open() {
    m_covered = false;
    m_openShown = false;
    m_cover->hide();
    m_content->show();
    m_content->setEnabled(true);
    QList<QPointer<QWidget>> focus{m_rememberedFocus};
    for (const CoveredWindow& covered : std::as_const(m_windowCovers))
        focus.append(covered.focus);
    removeCovers();
    restartTimer();
    // Every window gets its own focus back; the active one's is where the keyboard goes.
    QTimer::singleShot(0, this, [this, focus] {
        if (m_covered || !isVisible())
            return;
        for (const QPointer<QWidget>& widget : focus)
            if (widget && widget->window() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus)
                widget->setFocus(Qt::OtherFocusReason);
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
        for (const CoveredWindow& covered : std::as_const(m_windowCovers))
            if (covered.cover)
                covered.cover->setOpenShown(true);
    }
}

bool PrivacyScreen::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        return handleKey(event);
    if (isPointerActivity(type) && watched->isWidgetType())
        noteActivity();
    // A window that opens while covered (a message box, say) is covered at once as well.
    if (type == QEvent::Show && m_covered && watched->isWidgetType() &&
        needsOwnCover(static_cast<QWidget*>(watched))) {
        coverWindow(static_cast<QWidget*>(watched));
        keepCoveredWindowsEnabled();
        focusCoversAfterFrame();
    }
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
    default:
        // Shortcut overrides: accepted while covered, so that no shortcut of a page or dialog fires and
        // the key arrives as a plain key press, judged above.
        if (!m_covered)
            return false;
        event->accept();
        return true;
    }
}

bool PrivacyScreen::focusIsInsideACover() const {
    const QWidget* focus = QApplication::focusWidget();
    for (const QWidget* w = focus; w; w = w->parentWidget())
        if (qobject_cast<const PrivacyCover*>(w))
            return true;
    return false;
}

bool PrivacyScreen::needsOwnCover(const QWidget* topLevel) const {
    if (!topLevel->isWindow() || topLevel == window() || !topLevel->isVisible() ||
        topLevel->windowType() == Qt::Popup || topLevel->windowType() == Qt::ToolTip)
        return false;
    return std::none_of(m_windowCovers.begin(), m_windowCovers.end(),
                        [topLevel](const CoveredWindow& covered) {
                            return covered.cover && covered.cover->parentWidget() == topLevel;
                        });
}

void PrivacyScreen::coverWindow(QWidget* topLevel) {
    auto* windowCover = new PrivacyCover(topLevel);
    windowCover->setOpenShown(m_openShown);
    windowCover->show();
    windowCover->raise();
    connect(windowCover, &PrivacyCover::openClicked, this, &PrivacyScreen::open);
    m_windowCovers.append({windowCover, topLevel->focusWidget()});
}

// Disabling the content disables every dialog parented inside it as well, and with it the dialog's cover,
// which then could not be opened while the dialog blocks the main window. Those dialogs are enabled again:
// their own cover keeps input away from them.
void PrivacyScreen::keepCoveredWindowsEnabled() {
    for (const CoveredWindow& covered : std::as_const(m_windowCovers)) {
        QWidget* topLevel = covered.cover ? covered.cover->parentWidget() : nullptr;
        if (topLevel && isDisabledOnlyByTheCover(topLevel))
            topLevel->setEnabled(true);
    }
}

// True when nothing but the disabled content keeps this window disabled (a dialog disabled by its own
// screen stays so).
bool PrivacyScreen::isDisabledOnlyByTheCover(const QWidget* topLevel) const {
    if (topLevel->isEnabled())
        return false;
    for (const QWidget* widget = topLevel; widget; widget = widget->parentWidget()) {
        if (widget == m_content)
            return true;
        if (widget->testAttribute(Qt::WA_ForceDisabled))
            return false;
    }
    return false;
}

void PrivacyScreen::removeCovers() {
    for (const CoveredWindow& covered : std::as_const(m_windowCovers))
        if (covered.cover) {
            covered.cover->hide();
            covered.cover->deleteLater();
        }
    m_windowCovers.clear();
}

// Each window keeps a focus of its own: the cover takes it in every one, so whichever window is or
// becomes active has its keyboard on its cover.
void PrivacyScreen::focusCoversAfterFrame() {
    QTimer::singleShot(0, this, [this] {
        if (!m_covered)
            return;
        m_cover->takeFocus(Qt::OtherFocusReason);
        for (const CoveredWindow& covered : std::as_const(m_windowCovers))
            if (covered.cover)
                covered.cover->takeFocus(Qt::OtherFocusReason);
    });
}

} // namespace vexlow

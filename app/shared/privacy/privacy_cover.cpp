#include "shared/privacy/privacy_cover.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

const QColor kCoverNavy(0x0A, 0x24, 0x6A);

// An eye with a slash through it, drawn so the cover needs no image file.
QPixmap eyeOffIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, size / 12.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath eye;
    eye.moveTo(size * 0.08, size * 0.5);
    eye.quadTo(size * 0.5, size * 0.05, size * 0.92, size * 0.5);
    eye.quadTo(size * 0.5, size * 0.95, size * 0.08, size * 0.5);
    painter.drawPath(eye);
    painter.drawEllipse(QPointF(size * 0.5, size * 0.5), size * 0.13, size * 0.13);
    painter.drawLine(QPointF(size * 0.15, size * 0.12), QPointF(size * 0.85, size * 0.88));
    return pixmap;
}

QLabel* whiteLabel(const QString& text, int pixelSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

PrivacyCover::PrivacyCover(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("privacy-cover"));
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Privacy screen"));

    auto* icon = new QLabel(this);
    icon->setPixmap(eyeOffIcon(40));
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("background: transparent;"));
    m_hint = whiteLabel(QStringLiteral("Move the mouse or press a key to continue."), 12, this);
    m_open = new QPushButton(QStringLiteral("OPEN"), this);
    m_open->setObjectName(QStringLiteral("privacy-open"));
    m_open->setFixedSize(180, 48);
    m_open->setCursor(Qt::PointingHandCursor);
    m_open->setStyleSheet(QStringLiteral("QPushButton { background: #0054A6; color: white; font-weight: bold;"
                                         " border: 2px outset #3A6EA5; }"
                                         "QPushButton:focus { border: 2px solid white; }"));
    m_open->hide();
    // Not a default button of the dialog it may cover: the dialog's own default stays as it was.
    m_open->setAutoDefault(false);
    connect(m_open, &QPushButton::clicked, this, &PrivacyCover::openClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(icon);
    layout->addSpacing(12);
    layout->addWidget(whiteLabel(QStringLiteral("Vexlow — Privacy Screen"), 18, this));
    layout->addSpacing(16);
    layout->addWidget(m_hint);
    layout->addWidget(m_open, 0, Qt::AlignHCenter);
    layout->addStretch();

    setGeometry(parent->rect());
    parent->installEventFilter(this);
}

bool PrivacyCover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void PrivacyCover::setOpenShown(bool shown) {
    m_hint->setVisible(!shown);
    m_open->setVisible(shown);
    // With the focus already in the cover, Enter or Space then opens at once; Tab still reaches it too.
    // The cover may hold the focus of a window that is not the active one.
    if (shown && window()->focusWidget() == this)
        m_open->setFocus(Qt::OtherFocusReason);
}

void PrivacyCover::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_open->isVisible() && m_open->hasFocus())
        m_open->click();
    event->accept(); // never passed on to the window below
}

void PrivacyCover::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

bool PrivacyCover::focusNextPrevChild(bool next) {
    // While shown, Tab goes round the cover alone, never into the covered fields.
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    takeFocus(Qt::TabFocusReason);
    return true;
}

void PrivacyCover::takeFocus(Qt::FocusReason reason) {
    if (m_open->isHidden())
        setFocus(reason);
    else
        m_open->setFocus(reason);
}

void PrivacyCover::fadeIn(std::function<void()> shown) {
    auto* effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(200);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // Drop the effect afterwards: it would otherwise keep redirecting every paint.
    connect(animation, &QPropertyAnimation::finished, this, [this, shown = std::move(shown)] {
        setGraphicsEffect(nullptr);
        shown();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PrivacyCover::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).fillRect(rect(), kCoverNavy);
}

} // namespace vexlow

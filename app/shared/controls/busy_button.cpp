#include "shared/controls/busy_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vexlow {
namespace {

constexpr int kFrameMs = 80;
constexpr int kStepDegrees = 30;
constexpr int kSpinnerSize = 14; // outer size, the stroke included
constexpr int kStrokeWidth = 2;
constexpr int kArcDegrees = 270;

} // namespace

BusyButton::BusyButton(const QString& label, SpinnerPlace place, QWidget* parent)
    : QPushButton(label, parent), m_place(place) {
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + kStepDegrees) % 360;
        update();
    });
}

void BusyButton::setBusy(bool busy) {
    m_busy = busy;
    m_angle = 0;
    if (busy)
        m_timer.start();
    else
        m_timer.stop();
    setAttribute(Qt::WA_UnderMouse, false); // a busy button must not look pressable
    update();
}

void BusyButton::paintEvent(QPaintEvent* event) {
    if (!m_busy) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (m_place == SpinnerPlace::Icon) {
        // The style lays the spinner out exactly where it puts the icon, beside the label; drawn in the
        // label's colour, it needs no separate disabled look.
        const QPixmap spinner = spinnerIcon();
        option.icon = QIcon(spinner);
        option.icon.addPixmap(spinner, QIcon::Disabled);
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    drawSpinner(painter, QRectF(rect()).center());
}

QPixmap BusyButton::spinnerIcon() const {
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(iconSize() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawSpinner(painter, QRectF(QPointF(0, 0), QSizeF(iconSize())).center());
    return pixmap;
}

void BusyButton::drawSpinner(QPainter& painter, const QPointF& centre) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), kStrokeWidth, Qt::SolidLine, Qt::RoundCap));
    QRectF circle(0, 0, kSpinnerSize - kStrokeWidth, kSpinnerSize - kStrokeWidth);
    circle.moveCenter(centre);
    // Qt counts arcs in sixteenths of a degree, anticlockwise; minus turns the spinner clockwise.
    painter.drawArc(circle, -m_angle * 16, kArcDegrees * 16);
}

} // namespace vexlow

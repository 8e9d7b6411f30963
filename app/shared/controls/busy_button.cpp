#include "shared/controls/busy_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vexlow {
namespace {

constexpr int kFrameMs = 80;
constexpr int kStepDegrees = 30;
constexpr int kDiameter = 12;
constexpr int kArcDegrees = 270;

} // namespace

BusyButton::BusyButton(const QString& label, QWidget* parent) : QPushButton(label, parent) {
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
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    drawSpinner(painter);
}

void BusyButton::drawSpinner(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 2, Qt::SolidLine, Qt::RoundCap));
    QRectF circle(0, 0, kDiameter, kDiameter);
    circle.moveCenter(QRectF(rect()).center());
    // Qt counts arcs in sixteenths of a degree, anticlockwise; minus turns the spinner clockwise.
    painter.drawArc(circle, -m_angle * 16, kArcDegrees * 16);
}

} // namespace vexlow

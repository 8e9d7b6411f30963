/*
 * Draws the dashboard's small single-colour icons into transparent pixmaps. Each public function
 * passes a drawing lambda to drawn, which sets up an antialiased painter scaled so the lambda's
 * coordinates lie on a 24 x 24 grid, at the application's device pixel ratio.
 */
#include "features/dashboard/dashboard_icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace vexlow::dashboard_icons {
namespace {

// Draws on a 24 x 24 grid scaled to the pixmap, at the screen's pixel ratio.
QPixmap drawn(int size, const std::function<void(QPainter&)>& draw) {
    // Without an application object the ratio falls back to 1. A size of 14 at ratio 2 gives a 28
    // x 28 pixmap that paints as 14 logical pixels, and the scale of 14 / 24 fits the grid to it.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 24.0, size / 24.0);
    draw(painter);
    return pixmap;
}

QPen stroke(const QColor& colour, qreal width) {
    // Round caps and joins soften the line ends at small sizes.
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

QPixmap warning(int size, const QColor& colour) {
    return drawn(size, [&colour](QPainter& p) {
        QPainterPath triangle;
        triangle.moveTo(12, 2);
        triangle.lineTo(23, 21.5);
        triangle.lineTo(1, 21.5);
        triangle.closeSubpath();
        p.fillPath(triangle, colour);
        // The exclamation mark is drawn in white over the filled triangle.
        p.setPen(stroke(Qt::white, 2.4));
        p.drawLine(QPointF(12, 9), QPointF(12, 14.5));
        p.drawPoint(QPointF(12, 18));
    });
}

QPixmap cake(int size, const QColor& colour) {
    return drawn(size, [&colour](QPainter& p) {
        p.fillRect(QRectF(3, 13, 18, 9), colour);
        p.fillRect(QRectF(5, 9, 14, 4), colour);
        p.setPen(stroke(colour, 1.8));
        p.drawLine(QPointF(12, 8), QPointF(12, 5));
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 3), 1.4, 1.8);
        // A white line across the lower tier splits the cake into layers.
        p.setPen(stroke(Qt::white, 1.4));
        p.drawLine(QPointF(3.5, 17), QPointF(20.5, 17));
    });
}

QPixmap check(int size, const QColor& colour) {
    return drawn(size, [&colour](QPainter& p) {
        p.setPen(stroke(colour, 3));
        p.drawPolyline(QPolygonF({QPointF(4, 12.5), QPointF(9.5, 18), QPointF(20, 6)}));
    });
}

QPixmap article(int size, const QColor& colour) {
    return drawn(size, [&colour](QPainter& p) {
        p.setPen(stroke(colour, 1.8));
        p.drawRect(QRectF(4, 3, 16, 18));
        // Three text lines; the last ends at 13 instead of 16.5, so it is shorter.
        for (const qreal y : {8.0, 12.0, 16.0})
            p.drawLine(QPointF(7.5, y), QPointF(y == 16.0 ? 13 : 16.5, y));
    });
}

} // namespace vexlow::dashboard_icons

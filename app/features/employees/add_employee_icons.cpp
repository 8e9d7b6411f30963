/*
 * Builds the employee wizard's own line icons by painting each onto a transparent 48-pixel pixmap.
 * Every public function passes a drawing lambda to drawn. drawn prepares the painter with
 * antialiasing, a 2× scale so shapes use 24-unit coordinates, a round-capped pen in the given
 * colour and no fill, and then wraps the finished pixmap in a QIcon.
 */
#include "features/employees/add_employee_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace vexlow::icons {
namespace {

constexpr int kCanvas = 48; // drawn on a 24-unit grid at twice the size, so it scales down cleanly

QIcon drawn(const QColor& colour, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kCanvas, kCanvas);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // 48 / 24.0 gives a factor of 2, so the point (12, 8) lands at pixel (24, 16) and the 2-unit
    // pen paints 4 pixels wide.
    painter.scale(kCanvas / 24.0, kCanvas / 24.0);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    return QIcon(pixmap);
}

} // namespace

QIcon person(const QColor& colour) {
    return drawn(colour, [&colour](QPainter& painter) {
        // The person is a filled silhouette, so this lambda drops the outline pen set by drawn and
        // fills with the captured colour instead.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(12, 8), 4.5, 4.5);
        QPainterPath shoulders;
        shoulders.moveTo(3, 21);
        shoulders.cubicTo(3, 14, 21, 14, 21, 21);
        shoulders.closeSubpath();
        painter.drawPath(shoulders);
    });
}

QIcon upload(const QColor& colour) {
    return drawn(colour, [](QPainter& painter) {
        painter.drawLine(QPointF(12, 16), QPointF(12, 4));
        painter.drawPolyline(QPolygonF{QPointF(7, 9), QPointF(12, 4), QPointF(17, 9)});
        painter.drawPolyline(QPolygonF{QPointF(4, 15), QPointF(4, 20), QPointF(20, 20), QPointF(20, 15)});
    });
}

QIcon remove(const QColor& colour) {
    return drawn(colour, [](QPainter& painter) {
        painter.drawLine(QPointF(4, 6), QPointF(20, 6));
        painter.drawPolyline(QPolygonF{QPointF(9, 6), QPointF(9, 3), QPointF(15, 3), QPointF(15, 6)});
        painter.drawPolyline(QPolygonF{QPointF(6, 6), QPointF(7, 21), QPointF(17, 21), QPointF(18, 6)});
        painter.drawLine(QPointF(10, 10), QPointF(10, 17));
        painter.drawLine(QPointF(14, 10), QPointF(14, 17));
    });
}

QIcon add(const QColor& colour) {
    return drawn(colour, [](QPainter& painter) {
        painter.drawLine(QPointF(12, 5), QPointF(12, 19));
        painter.drawLine(QPointF(5, 12), QPointF(19, 12));
    });
}

} // namespace vexlow::icons

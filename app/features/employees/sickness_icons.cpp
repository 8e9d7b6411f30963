/*
 * Draws the sickness tab's line icons in code: each public function hands a drawing lambda to
 * drawn, which renders it once onto a transparent square pixmap and wraps the pixmap in a QIcon.
 * Every shape is given in the same 24-unit coordinates and starts with a black square-capped
 * stroke and no fill, unless its lambda sets its own pen and brush.
 */
#include "features/employees/sickness_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace vexlow::sickness_icons {
namespace {

// Drawn on a 24-unit grid and rendered large, so every size scales down cleanly.
constexpr int kGrid = 24;
constexpr int kRenderSize = 96;

QIcon drawn(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kRenderSize, kRenderSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales by 96 / 24 = 4, so a point such as (12, 4) lands at pixel (48, 16), and the 2.2-unit
    // pen set next draws 8.8 pixels wide.
    painter.scale(static_cast<double>(kRenderSize) / kGrid, static_cast<double>(kRenderSize) / kGrid);
    painter.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    return QIcon(pixmap);
}

} // namespace

QIcon add() {
    return drawn([](QPainter& painter) {
        painter.drawLine(QPointF(12, 4), QPointF(12, 20));
        painter.drawLine(QPointF(4, 12), QPointF(20, 12));
    });
}

QIcon edit() {
    return drawn([](QPainter& painter) {
        QPainterPath pencil;
        pencil.moveTo(4, 20);
        pencil.lineTo(5, 15);
        pencil.lineTo(16, 4);
        pencil.lineTo(20, 8);
        pencil.lineTo(9, 19);
        pencil.closeSubpath();
        painter.drawPath(pencil);
        // A second stroke parallel to the top end of the pencil, set in from it.
        painter.drawLine(QPointF(13.5, 6.5), QPointF(17.5, 10.5));
    });
}

QIcon remove() {
    return drawn([](QPainter& painter) {
        painter.drawLine(QPointF(4, 6), QPointF(20, 6));
        painter.drawLine(QPointF(9.5, 6), QPointF(9.5, 3.5));
        painter.drawLine(QPointF(9.5, 3.5), QPointF(14.5, 3.5));
        painter.drawLine(QPointF(14.5, 3.5), QPointF(14.5, 6));
        painter.drawPolyline(QPolygonF({QPointF(6, 6), QPointF(7, 21), QPointF(17, 21), QPointF(18, 6)}));
        painter.drawLine(QPointF(10, 10), QPointF(10, 17));
        painter.drawLine(QPointF(14, 10), QPointF(14, 17));
    });
}

QIcon medical() {
    return drawn([](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        QPainterPath cross;
        // The default odd-even rule would leave the square where the two bars overlap unfilled;
        // winding fill paints the cross solid.
        cross.setFillRule(Qt::WindingFill);
        cross.addRect(9, 3, 6, 18);
        cross.addRect(3, 9, 18, 6);
        painter.drawPath(cross);
    });
}

} // namespace vexlow::sickness_icons

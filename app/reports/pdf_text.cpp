/*
 * Wraps text for table cells with QTextLayout. layOut breaks the text into lines of a given width
 * and stacks them; wrappedHeight returns the stacked height for measuring; drawWrapped lays the
 * text out the same way and paints it clipped to its area.
 */
#include "reports/pdf_text.h"

#include <QTextLayout>
#include <QTextOption>

namespace vexlow::pdf_text {
namespace {

// Lays the text out in lines of `width` and returns its height.
qreal layOut(QTextLayout& layout, qreal width, Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    // Each line takes the full width and starts where the previous one ended, so the summed line
    // heights are the text's height.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace

qreal wrappedHeight(const QFont& font, const QString& text, qreal width, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    return layOut(layout, width, Qt::AlignLeft);
}

void drawWrapped(QPainter& painter, const QRectF& area, const QFont& font, const QString& text,
                 Qt::Alignment alignment) {
    QTextLayout layout(text, font, painter.device());
    layOut(layout, area.width(), alignment);
    // save and restore keep the clip to this call, and IntersectClip keeps any clip already set on
    // the painter.
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    layout.draw(&painter, area.topLeft());
    painter.restore();
}

} // namespace vexlow::pdf_text

#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

// Text wrapped over a width: at spaces where it can, inside a word (an e-mail address, a long name) only
// where a word alone is wider than the line. Measuring and drawing lay the text out the same way.
namespace vexlow::pdf_text {

qreal wrappedHeight(const QFont& font, const QString& text, qreal width, QPaintDevice* device);
// Draws within `area`, cut at its foot when the text is taller.
void drawWrapped(QPainter& painter, const QRectF& area, const QFont& font, const QString& text,
                 Qt::Alignment alignment = Qt::AlignLeft);

} // namespace vexlow::pdf_text

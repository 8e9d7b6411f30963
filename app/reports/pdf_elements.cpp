/*
 * Draws the building blocks of a document at its cursor. Each function measures its height with
 * the painter device's metrics, asks ensureSpace for room, draws at document.y() and advances the
 * cursor by that height plus a fixed gap. sectionTitleHeight gives the same height sectionTitle
 * advances, so callers can reserve room for a title and what follows.
 */
#include "reports/pdf_elements.h"

#include "reports/pdf_fonts.h"
#include "reports/pdf_style.h"
#include "reports/pdf_text.h"

#include <QFontMetricsF>

namespace vexlow::pdf_elements {
namespace {

constexpr qreal kBandPadding = 4;
constexpr qreal kAfterBand = 8;
constexpr qreal kLineGap = 3;
constexpr qreal kAfterParagraph = 6;
// A band needs room for a couple of lines under it, or it would head nothing on its page.
constexpr qreal kKeepWithBand = 40;

} // namespace

// This must stay equal to what sectionTitle advances. It leaves out kKeepWithBand, which only
// governs page breaks.
qreal sectionTitleHeight(PdfDocument& document) {
    return QFontMetricsF(pdfFont(10, true), document.painter().device()).height() + 2 * kBandPadding +
           kAfterBand;
}

void sectionTitle(PdfDocument& document, const QString& text) {
    const QFont font = pdfFont(10, true);
    const QFontMetricsF metrics(font, document.painter().device());
    const qreal height = metrics.height() + 2 * kBandPadding;
    // Asks for the band plus 40 points, but advances only by the band plus kAfterBand.
    document.ensureSpace(height + kKeepWithBand);
    QPainter& painter = document.painter();
    const qreal top = document.y();
    painter.fillRect(QRectF(0, top, document.width(), height), pdf_style::darkBlueGrey());
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text is inset twice the padding from both ends and elided to fit between them.
    const qreal inset = 2 * kBandPadding;
    painter.drawText(QPointF(inset, top + kBandPadding + metrics.ascent()),
                     metrics.elidedText(text, Qt::ElideRight, document.width() - 2 * inset));
    document.advance(height + kAfterBand);
}

void keyValue(PdfDocument& document, const QString& label, const QString& value, qreal width) {
    const QFont labelFont = pdfFont(10);
    const QFont valueFont = pdfFont(10, true);
    const QFontMetricsF labelMetrics(labelFont, document.painter().device());
    const QFontMetricsF valueMetrics(valueFont, document.painter().device());
    const qreal lineHeight = qMax(labelMetrics.height(), valueMetrics.height());
    // Any width of 0 or less means the full width. Example: a 770-point page with the 160-point
    // key column leaves 610 points for the value.
    const qreal available = (width > 0 ? width : document.width()) - pdf_style::kKeyColumnWidth;
    document.ensureSpace(lineHeight);
    QPainter& painter = document.painter();
    const qreal baseline = document.y() + qMax(labelMetrics.ascent(), valueMetrics.ascent());
    painter.setPen(Qt::black);
    painter.setFont(labelFont);
    painter.drawText(QPointF(0, baseline),
                     labelMetrics.elidedText(label, Qt::ElideRight, pdf_style::kKeyColumnWidth - kLineGap));
    painter.setFont(valueFont);
    painter.drawText(QPointF(pdf_style::kKeyColumnWidth, baseline),
                     valueMetrics.elidedText(value, Qt::ElideRight, available));
    document.advance(lineHeight + kLineGap);
}

void paragraph(PdfDocument& document, const QString& text, qreal pointSize, bool bold, const QColor& colour) {
    const QFont font = pdfFont(pointSize, bold);
    const QFontMetricsF metrics(font, document.painter().device());
    constexpr int flags = Qt::TextWordWrap | Qt::AlignLeft;
    // The wrapped height is measured in an effectively unbounded box, then capped at a fresh
    // page's content height, so a paragraph is never split across pages.
    const qreal height = qMin(metrics.boundingRect(QRectF(0, 0, document.width(), 1e6), flags, text).height(),
                              document.pageContentHeight());
    document.ensureSpace(height);
    QPainter& painter = document.painter();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(0, document.y(), document.width(), height), flags, text);
    document.advance(height + kAfterParagraph);
}

// No space check is made here. The next element's ensureSpace handles a cursor pushed past the
// content bottom.
void gap(PdfDocument& document, qreal height) {
    document.advance(height);
}

} // namespace vexlow::pdf_elements

/*
 * Draws bordered tables into a PdfDocument one row at a time, at its cursor. The constructor
 * splits the document width among the columns by their shares and, when the style asks for it,
 * draws the heading row. Each addRow measures the row, lets the document break the page if needed,
 * repeats the heading after a break, then paints the fill, text and borders and moves the cursor
 * down. rowHeight and drawRow both hand cells too wide for one line to pdf_text, so measured and
 * drawn heights agree. finish only leaves a gap under the table.
 */
#include "reports/pdf_table.h"

#include "reports/pdf_fonts.h"
#include "reports/pdf_style.h"
#include "reports/pdf_text.h"

#include <QFontMetricsF>

namespace vexlow {
namespace {

using pdf_style::kCellPadding;

// Pen width of every cell border drawn by drawRow.
constexpr qreal kBorderWidth = 0.5;
// Space that finish leaves below the table, before whatever is drawn next.
constexpr qreal kAfterTable = 8;

} // namespace

PdfTable::PdfTable(PdfDocument& document, QList<PdfColumn> columns, const Style& style)
    : m_document(document), m_columns(std::move(columns)),
      m_style(style), m_bodyFonts{pdfFont(style.fontSize), pdfFont(style.fontSize, true)},
      m_headingFonts{pdfFont(style.headingFontSize, true), pdfFont(style.headingFontSize, true)} {
    // Widths are proportional to shares. With a document width of 500 and shares 1 and 2.4, the
    // total is 3.4, so the columns are 147.06 and 352.94 wide and start at 0 and 147.06.
    qreal shares = 0;
    for (const PdfColumn& column : m_columns)
        shares += column.share;
    qreal left = 0;
    for (const PdfColumn& column : m_columns) {
        const qreal width = document.width() * column.share / shares;
        m_left.append(left);
        m_width.append(width);
        left += width;
    }
    // Room for the heading plus as much again is asked for first, so the heading is not left alone
    // at the foot of a page with no row under it.
    if (m_style.hasHeading) {
        QList<PdfCell> headings;
        for (const PdfColumn& column : m_columns)
            headings.append({column.heading, true});
        m_document.ensureSpace(rowHeight(headings, m_headingFonts) * 2);
        drawHeading();
    }
}

void PdfTable::addRow(const QStringList& texts, PdfRowFill fill) {
    QList<PdfCell> cells;
    cells.reserve(texts.size());
    for (const QString& text : texts)
        cells.append({text, false});
    addRow(cells, fill);
}

void PdfTable::addRow(const QList<PdfCell>& cells, PdfRowFill fill) {
    const qreal wanted = rowHeight(cells, m_bodyFonts);
    // A true result from ensureSpace is what brings the heading back, drawn before the row on the
    // page the row goes on. The heading's own height is not part of `wanted`.
    if (m_document.ensureSpace(wanted) && m_style.hasHeading)
        drawHeading();
    // A row taller than a whole page is cut at the foot of the page rather than run off it.
    const qreal height = qMin(wanted, m_document.spaceLeft());
    // Only Alternate rows advance the counter, so Plain and total rows leave the body stripes
    // unbroken: the first Alternate row is white, the second grey.
    QColor background = Qt::white;
    switch (fill) {
    case PdfRowFill::Alternate:
        background = m_alternateRows++ % 2 == 0 ? QColor(Qt::white) : pdf_style::lightGrey();
        break;
    case PdfRowFill::Plain:
        break;
    case PdfRowFill::LightGrey:
        background = pdf_style::lightGrey();
        break;
    case PdfRowFill::LightBlueGrey:
        background = pdf_style::lightBlueGrey();
        break;
    }
    drawRow(cells, m_bodyFonts, background, Qt::black, height);
}

void PdfTable::finish() {
    m_document.advance(kAfterTable);
}

void PdfTable::drawHeading() {
    QList<PdfCell> headings;
    for (const PdfColumn& column : m_columns)
        headings.append({column.heading, true});
    drawRow(headings, m_headingFonts, pdf_style::darkBlueGrey(), Qt::white,
            rowHeight(headings, m_headingFonts));
}

// Starts at one line of the taller font, so a row of empty cells is still one line high: with a
// 12-point line and padding of 4, a one-line row is 20. Cells beyond the column count are ignored.
qreal PdfTable::rowHeight(const QList<PdfCell>& cells, const Fonts& fonts) const {
    QPaintDevice* device = m_document.painter().device();
    const QFontMetricsF regular(fonts.regular, device);
    const QFontMetricsF bold(fonts.bold, device);
    qreal textHeight = qMax(regular.height(), bold.height());
    for (qsizetype i = 0; i < cells.size() && i < m_columns.size(); ++i) {
        const QFontMetricsF& metrics = cells[i].bold ? bold : regular;
        const qreal available = m_width[i] - 2 * kCellPadding;
        // Most cells fit on one line; only those that do not are measured wrapped.
        if (metrics.horizontalAdvance(cells[i].text) <= available)
            continue;
        textHeight = qMax(textHeight, pdf_text::wrappedHeight(cells[i].bold ? fonts.bold : fonts.regular,
                                                              cells[i].text, available, device));
    }
    return textHeight + 2 * kCellPadding;
}

void PdfTable::drawRow(const QList<PdfCell>& cells, const Fonts& fonts, const QColor& background,
                       const QColor& text, qreal height) {
    QPainter& painter = m_document.painter();
    QPaintDevice* device = painter.device();
    const QFontMetricsF regular(fonts.regular, device);
    const QFontMetricsF bold(fonts.bold, device);
    const qreal top = m_document.y();
    const QRectF row(0, top, m_document.width(), height);
    painter.fillRect(row, background);
    painter.setPen(text);
    // Columns without a cell, or with empty text, get no text but still get their border below.
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (i >= cells.size() || cells[i].text.isEmpty())
            continue;
        const PdfCell& cell = cells[i];
        const QFontMetricsF& metrics = cell.bold ? bold : regular;
        const QRectF area(m_left[i] + kCellPadding, top + kCellPadding, m_width[i] - 2 * kCellPadding,
                          height - 2 * kCellPadding);
        painter.setFont(cell.bold ? fonts.bold : fonts.regular);
        const qreal advance = metrics.horizontalAdvance(cell.text);
        // Text that fits on one line is placed here at the column's alignment, with its baseline
        // one ascent below the padded top. Only wider text goes to pdf_text, which wraps it inside
        // the padded area.
        if (advance <= area.width()) {
            qreal x = area.left();
            if (m_columns[i].alignment & Qt::AlignRight)
                x = area.right() - advance;
            else if (m_columns[i].alignment & Qt::AlignHCenter)
                x = area.left() + (area.width() - advance) / 2;
            painter.drawText(QPointF(x, area.top() + metrics.ascent()), cell.text);
        } else {
            pdf_text::drawWrapped(painter, area, cell.bold ? fonts.bold : fonts.regular, cell.text,
                                  m_columns[i].alignment);
        }
    }
    // Borders come after the row's fill and text, so the fill does not cover them. No brush keeps
    // the rectangles hollow.
    painter.setPen(QPen(pdf_style::border(), kBorderWidth));
    painter.setBrush(Qt::NoBrush);
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        painter.drawRect(QRectF(m_left[i], top, m_width[i], height));
    // The cursor moves by the drawn height, not the wanted one, so the next row sits directly
    // under a row that was cut at the page foot.
    m_document.advance(height);
}

} // namespace vexlow

/*
 * Writes an A4 PDF into an in-memory byte array through QPdfWriter and a QPainter, at 72 dots per
 * inch so one device unit is one point. The constructor fixes the page area, sizes the footer from
 * the letterhead, sets where content must stop, begins painting and starts page 1. Elements then
 * call ensureSpace, draw at y() and advance the cursor. Each new page redraws the footer and, as
 * the setup says, the header. finish() must come last to end the painter and yield the bytes.
 */
#include "reports/pdf_document.h"

#include "core/errors.h"
#include "reports/pdf_fonts.h"
#include "reports/pdf_style.h"
#include "reports/pdf_text.h"

#include <QFontMetricsF>
#include <QPageSize>

namespace vexlow {
namespace {

// One device unit per point, so that layout reads in the units documents are specified in.
constexpr int kPointsPerInch = 72;
constexpr qreal kHeaderRuleWidth = 2;
constexpr qreal kFooterRuleWidth = 0.5;
constexpr qreal kRuleGap = 4;
constexpr qreal kAfterHeader = 14;
constexpr qreal kAboveFooter = 10;
// Caps the footer at three lines of 8-point text, whatever the footer's length.
constexpr int kMostFooterLines = 3;

QFont nameFont() {
    return pdfFont(16, true);
}
QFont titleFont() {
    return pdfFont(12);
}
QFont smallFont() {
    return pdfFont(8);
}

} // namespace

PdfDocument::PdfDocument(const PdfLetterhead& letterhead, const PdfPageSetup& setup)
    : m_letterhead(letterhead), m_setup(setup) {
    // The buffer is opened for writing before the writer is built on it, and m_bytes collects
    // everything written.
    m_buffer.setBuffer(&m_bytes);
    m_buffer.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    m_writer->setResolution(kPointsPerInch);
    m_writer->setCreator(QStringLiteral("Vexlow"));
    m_writer->setTitle(letterhead.title);
    const qreal margin = setup.margin;
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), setup.orientation,
                                        QMarginsF(margin, margin, margin, margin), QPageLayout::Point));
    // The paint rect is the page less the margins. Landscape A4 is about 842 × 595 points, so a
    // margin of 36 leaves about 770 × 523.
    const QRectF area = m_writer->pageLayout().paintRect(QPageLayout::Point);
    m_width = area.width();
    m_height = area.height();

    const qreal footerText = pdf_text::wrappedHeight(smallFont(), letterhead.footer, m_width, m_writer.get());
    // Footer height is the gap under its rule plus the wrapped footer text, at most three line
    // spacings tall.
    m_footerHeight = kRuleGap + qMin(footerText, QFontMetricsF(smallFont(), m_writer.get()).lineSpacing() *
                                                     kMostFooterLines);
    // Content stops kAboveFooter points above the footer rule.
    m_contentBottom = m_height - m_footerHeight - kAboveFooter;

    // Painting can only begin once the page layout is set. beginPage then draws the first page's
    // footer and header.
    if (!m_painter.begin(m_writer.get()))
        throw StateError(QStringLiteral("Could not start the PDF document."));
    beginPage();
}

// If the document is destroyed without finish(), for example after an exception, the painter is
// ended here and no bytes are returned.
PdfDocument::~PdfDocument() {
    if (m_painter.isActive())
        m_painter.end();
}

qreal PdfDocument::pageContentHeight() const {
    // This is the room a fresh page gives. Only EveryPage takes off the header, since under the
    // other setups the pages after the first have none.
    return m_contentBottom - (m_setup.header == PdfPageSetup::Header::EveryPage ? headerHeight() : 0);
}

bool PdfDocument::ensureSpace(qreal height) {
    // When the cursor is already at the page's content top, a new page would give no more room.
    // The content is then drawn where it is, and false is returned.
    if (m_y + height <= m_contentBottom || m_y <= pageContentTop())
        return false;
    newPage();
    return true;
}

void PdfDocument::newPage() {
    if (!m_writer->newPage())
        throw StateError(QStringLiteral("Could not add a page to the PDF document."));
    beginPage();
}

QByteArray PdfDocument::finish() {
    // Ending the painter completes the PDF in m_bytes. A second call fails because the painter is
    // no longer active, and throws.
    if (!m_painter.end())
        throw StateError(QStringLiteral("Could not finish the PDF document."));
    return m_bytes;
}

bool PdfDocument::pageHasHeader() const {
    switch (m_setup.header) {
    case PdfPageSetup::Header::EveryPage:
        return true;
    case PdfPageSetup::Header::FirstPageOnly:
        // This relies on beginPage having already counted the current page.
        return m_pageCount == 1;
    case PdfPageSetup::Header::None:
        break;
    }
    return false;
}

qreal PdfDocument::pageContentTop() const {
    return pageHasHeader() ? headerHeight() : 0;
}

void PdfDocument::beginPage() {
    // The page is counted first so pageHasHeader judges the new page. The cursor resets under the
    // header, or to 0.
    ++m_pageCount;
    drawFooter();
    if (pageHasHeader())
        drawHeader();
    m_y = pageContentTop();
}

// This must match drawHeader's layout: the name line, the title line, the gap, the rule and the
// space after it.
qreal PdfDocument::headerHeight() const {
    const qreal block = QFontMetricsF(nameFont(), m_writer.get()).height() +
                        QFontMetricsF(titleFont(), m_writer.get()).height();
    return block + kRuleGap + kHeaderRuleWidth + kAfterHeader;
}

void PdfDocument::drawHeader() {
    const QFont name = nameFont();
    const QFont title = titleFont();
    const QFont brand = smallFont();
    const QFontMetricsF nameMetrics(name, m_writer.get());
    const QFontMetricsF titleMetrics(title, m_writer.get());
    const QFontMetricsF brandMetrics(brand, m_writer.get());
    const QString brandText = QStringLiteral("Vexlow - Orvane");
    const qreal brandWidth = brandMetrics.horizontalAdvance(brandText);
    // Keeps 12 points between the name and title and the brand at the right. Both are elided to
    // that width.
    const qreal textWidth = m_width - brandWidth - 12;
    const qreal block = nameMetrics.height() + titleMetrics.height();

    m_painter.setPen(Qt::black);
    m_painter.setFont(name);
    m_painter.drawText(QPointF(0, nameMetrics.ascent()),
                       nameMetrics.elidedText(m_letterhead.companyName, Qt::ElideRight, textWidth));
    m_painter.setFont(title);
    m_painter.drawText(QPointF(0, nameMetrics.height() + titleMetrics.ascent()),
                       titleMetrics.elidedText(m_letterhead.title, Qt::ElideRight, textWidth));
    m_painter.setFont(brand);
    m_painter.setPen(pdf_style::greyText());
    m_painter.drawText(
        QPointF(m_width - brandWidth, (block - brandMetrics.height()) / 2 + brandMetrics.ascent()),
        brandText);

    // The pen is centred on the line, so a half-width offset puts the rule's top edge kRuleGap
    // below the block.
    const qreal ruleY = block + kRuleGap + kHeaderRuleWidth / 2;
    m_painter.setPen(QPen(pdf_style::darkBlueGrey(), kHeaderRuleWidth));
    m_painter.drawLine(QPointF(0, ruleY), QPointF(m_width, ruleY));
}

void PdfDocument::drawFooter() {
    // The footer block fills the bottom m_footerHeight of the page: the rule at its top, then the
    // text kRuleGap below within the remaining height.
    const qreal top = m_height - m_footerHeight;
    m_painter.setPen(QPen(pdf_style::border(), kFooterRuleWidth));
    m_painter.drawLine(QPointF(0, top), QPointF(m_width, top));
    m_painter.setPen(pdf_style::greyText());
    pdf_text::drawWrapped(m_painter, QRectF(0, top + kRuleGap, m_width, m_footerHeight - kRuleGap),
                          smallFont(), m_letterhead.footer);
}

} // namespace vexlow

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <memory>

namespace vexlow {

// What heads and foots the pages of one document.
struct PdfLetterhead {
    QString companyName; // the trading name, else the registered name
    QString title;
    QString footer; // the company's report footer, else the confidentiality line
};

struct PdfPageSetup {
    // None: a page that heads itself (a one-page estimate), with only the footer drawn for it.
    enum class Header { FirstPageOnly, EveryPage, None };
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    qreal margin = 0; // on every side, points
    Header header = Header::EveryPage;
};

// Builds one A4 document from top to bottom: keeps the cursor, starts pages when content needs them, and
// draws the header and footer on each page as the setup says. Coordinates are points, with the origin at
// the top left of the area inside the margins.
class PdfDocument {
public:
    PdfDocument(const PdfLetterhead& letterhead, const PdfPageSetup& setup);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    QPainter& painter() { return m_painter; }
    // The width of the area inside the margins.
    qreal width() const { return m_width; }
    // Where the next content starts.
    qreal y() const { return m_y; }
    void advance(qreal height) { m_y += height; }
    // The height left above the footer on this page, and on a fresh page.
    qreal spaceLeft() const { return m_contentBottom - m_y; }
    qreal pageContentHeight() const;
    int pageCount() const { return m_pageCount; }

    // Starts a new page unless `height` still fits above the footer; true when it started one.
    bool ensureSpace(qreal height);
    void newPage();

    // Ends the last page and returns the file's bytes. Throws StateError when the writer failed.
    QByteArray finish();

private:
    void beginPage();
    void drawHeader();
    void drawFooter();
    qreal headerHeight() const;
    bool pageHasHeader() const;
    // Where content starts on the current page: under the header when the page has one.
    qreal pageContentTop() const;

    PdfLetterhead m_letterhead;
    PdfPageSetup m_setup;
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_footerHeight = 0;
    qreal m_contentBottom = 0;
    qreal m_y = 0;
    int m_pageCount = 0;
};

} // namespace vexlow

#pragma once

#include "reports/pdf_document.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace vexlow {

struct PdfColumn {
    QString heading;
    qreal share = 1; // relative width
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct PdfCell {
    QString text;
    bool bold = false;
};

enum class PdfRowFill {
    Alternate,     // body rows: white and light grey by turns, starting white
    Plain,         // white, outside the alternation
    LightGrey,     // a total row
    LightBlueGrey, // the cost table's total
};

// A table drawn row by row at the document's cursor: thin grey borders, relative column widths, text that
// wraps inside its cell. A row is never split across pages; the heading row opens the table and is drawn
// again at the top of every page the table continues on.
class PdfTable {
public:
    struct Style {
        qreal fontSize = 9;
        qreal headingFontSize = 9;
        bool hasHeading = true;
    };

    // Draws the heading row at once, so that a table without rows still shows it.
    PdfTable(PdfDocument& document, QList<PdfColumn> columns, const Style& style);

    void addRow(const QList<PdfCell>& cells, PdfRowFill fill = PdfRowFill::Alternate);
    void addRow(const QStringList& texts, PdfRowFill fill = PdfRowFill::Alternate);
    // Moves the cursor below the table with a gap.
    void finish();

private:
    struct Fonts {
        QFont regular;
        QFont bold;
    };

    void drawHeading();
    qreal rowHeight(const QList<PdfCell>& cells, const Fonts& fonts) const;
    void drawRow(const QList<PdfCell>& cells, const Fonts& fonts, const QColor& background,
                 const QColor& text, qreal height);

    PdfDocument& m_document;
    QList<PdfColumn> m_columns;
    QList<qreal> m_left;  // per column
    QList<qreal> m_width; // per column
    Style m_style;
    Fonts m_bodyFonts;
    Fonts m_headingFonts;
    int m_alternateRows = 0;
};

} // namespace vexlow

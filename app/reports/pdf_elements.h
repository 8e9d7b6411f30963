#pragma once

#include "reports/pdf_document.h"

#include <QColor>
#include <QString>

// The pieces of text that documents are made of, each placed at the document's cursor and moving it on.
namespace vexlow::pdf_elements {

// A full-width dark blue-grey band with the text in white bold 10. Moves to a new page rather than leave
// the band alone at the foot of one.
void sectionTitle(PdfDocument& document, const QString& text);
// The height a section title takes, gap below included.
qreal sectionTitleHeight(PdfDocument& document);
// The label in 10 in a column 160 points wide, then the value in bold 10, within `width` (the whole width
// when 0).
void keyValue(PdfDocument& document, const QString& label, const QString& value, qreal width = 0);
// Text wrapped over the width.
void paragraph(PdfDocument& document, const QString& text, qreal pointSize, bool bold = false,
               const QColor& colour = Qt::black);
void gap(PdfDocument& document, qreal height);

} // namespace vexlow::pdf_elements

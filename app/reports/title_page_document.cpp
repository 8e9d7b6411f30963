/*
 * Renders a portrait page with the letterhead and, below a gap, the date the report was generated.
 */
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {

QByteArray titlePage(const PdfLetterhead& letterhead, const QDate& today) {
    PdfDocument document(letterhead, {QPageLayout::Portrait, pdf_style::kDefaultMargin});
    // The gap separates the date from the letterhead above it.
    pdf_elements::gap(document, 24);
    pdf_elements::paragraph(document, QStringLiteral("Report generated: ") + report_format::date(today), 10);
    return document.finish();
}

} // namespace vexlow::report_documents

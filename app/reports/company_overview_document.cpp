#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {

// Renders the company overview PDF: counts of active employees, subcontractors and projects as at
// today, then the SSP totals for the data's from–to period. Every figure arrives precomputed in
// CompanyOverviewData; the function only lays them out in a fixed order with gaps between
// sections.
QByteArray companyOverview(const PdfLetterhead& letterhead, const CompanyOverviewData& data,
                           const QDate& today) {
    using namespace pdf_elements;
    PdfDocument document(letterhead, {QPageLayout::Portrait, pdf_style::kDefaultMargin});
    sectionTitle(document, QStringLiteral("Summary as at ") + report_format::date(today));
    keyValue(document, QStringLiteral("Active employees"), QString::number(data.activeEmployees));
    keyValue(document, QStringLiteral("Active subcontractors"), QString::number(data.activeSubcontractors));
    keyValue(document, QStringLiteral("Active projects"), QString::number(data.activeProjects));
    gap(document, 12);
    sectionTitle(document, QStringLiteral("Sickness & SSP"));
    // The sickness period comes from the data, not from today, so it can differ from the summary
    // date above.
    keyValue(document, QStringLiteral("Period"),
             report_format::date(data.from) + QStringLiteral(" - ") + report_format::date(data.to));
    // Confirmed SSP and unpaid estimates are printed as separate lines and never added together,
    // as the note below explains.
    keyValue(document, QStringLiteral("Confirmed SSP paid"), report_format::money(data.ssp.paid));
    keyValue(document, QStringLiteral("Unpaid estimates"), report_format::money(data.ssp.estimated));
    gap(document, 6);
    paragraph(document,
              QStringLiteral("Confirmed SSP replaces normal pay in employee cost reports and workforce cost "
                             "charts. Unpaid estimates remain separate."),
              9);
    return document.finish();
}

} // namespace vexlow::report_documents

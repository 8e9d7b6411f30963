#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {

// Renders the list of active companies as a PDF: a count line with the date, then a single table
// with one row per company in the order given, each field passed through orMissing before it is
// printed.
QByteArray companyList(const PdfLetterhead& letterhead, const QList<CompanyListEntry>& companies,
                       const QDate& today) {
    using report_format::orMissing;
    PdfDocument document(letterhead, {QPageLayout::Portrait, pdf_style::kNarrowMargin});
    pdf_elements::paragraph(document,
                            report_format::counted(companies.size(), QStringLiteral(" active company"),
                                                   QStringLiteral(" active companies")) +
                                QStringLiteral(" as at ") + report_format::date(today),
                            9, false, pdf_style::greyText());
    PdfTable table(document,
                   {{QStringLiteral("Name"), 3},
                    {QStringLiteral("Reg. Number"), 2},
                    {QStringLiteral("VAT"), 1.5},
                    {QStringLiteral("Email"), 2}},
                   PdfTable::Style{9, 10, true});
    for (const CompanyListEntry& company : companies) {
        // The four values follow the column order Name, Reg. Number, VAT, Email.
        table.addRow(QStringList{orMissing(company.name), orMissing(company.registrationNumber),
                                 orMissing(company.vatNumber), orMissing(company.email)});
    }
    // The table is finished before the document so its last row is drawn.
    table.finish();
    return document.finish();
}

} // namespace vexlow::report_documents

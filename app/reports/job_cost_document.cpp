/*
 * Renders a job cost comparison as a landscape PDF. It prints a grey prepared-date line, a titled
 * table of candidates in the order the comparison holds them, and notes on CIS, VAT and how
 * employees were costed. It ends with a break-even section holding one bold sentence per
 * comparison, or a fallback line when there are none.
 */
#include "core/reporting/job_cost_texts.h"
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {

QByteArray jobCost(const PdfLetterhead& letterhead, const JobCostComparison& comparison, const QDate& today) {
    using pdf_elements::paragraph;
    PdfDocument document(letterhead, {QPageLayout::Landscape, pdf_style::kNarrowMargin});
    paragraph(document, QStringLiteral("Prepared ") + report_format::date(today), 9, false,
              pdf_style::greyText());
    pdf_elements::sectionTitle(document,
                               QStringLiteral("Cheapest First — ") + job_cost_texts::work(comparison.work));
    PdfTable table(document,
                   {{QStringLiteral("Candidate"), 2.2},
                    {QStringLiteral("How it is costed"), 2.6},
                    {QStringLiteral("Cost for the work"), 1.3, Qt::AlignRight},
                    {QStringLiteral("Per hour"), 1, Qt::AlignRight},
                    {QStringLiteral("Warnings"), 2.8}},
                   PdfTable::Style{});
    // Only the first row gets its candidate name and cost in bold, since the title presents the
    // list as cheapest first. The flag is cleared after that row.
    bool cheapest = true;
    for (const JobCandidate& candidate : comparison.candidates) {
        table.addRow(QList<PdfCell>{{job_cost_texts::candidate(candidate), cheapest},
                                    {candidate.basis},
                                    {job_cost_texts::cost(candidate.cost), cheapest},
                                    {job_cost_texts::cost(candidate.costPerHour)},
                                    {candidate.warnings.join(QStringLiteral("; "))}});
        cheapest = false;
    }
    table.finish();
    paragraph(document, report_data::cisNote(), 9);
    paragraph(document, job_cost_texts::vat(comparison.vatReclaimed), 9);
    paragraph(document, job_cost_texts::employeesCosted(comparison.basis), 9);
    // The gap does not check for room. The section title after it calls ensureSpace, which starts
    // a new page if needed.
    pdf_elements::gap(document, 6);
    pdf_elements::sectionTitle(document, QStringLiteral("Employ or Subcontract: the Break-even"));
    // With no break-evens, this line stands under the title so the section does not print empty.
    if (comparison.breakEvens.isEmpty())
        paragraph(document, QStringLiteral("No employee and subcontractor of the same trade were compared."),
                  10);
    for (const BreakEven& breakEven : comparison.breakEvens) {
        // Each sentence is bold 10. Its note follows in grey 9 only when the note is not empty.
        paragraph(document, breakEven.sentence, 10, true);
        if (!breakEven.note.isEmpty())
            paragraph(document, breakEven.note, 9, false, pdf_style::greyText());
    }
    return document.finish();
}

} // namespace vexlow::report_documents

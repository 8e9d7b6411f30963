/*
 * Renders the landscape team cost report. It opens with a period line, or a note on the annual
 * model when there is no date range. A table follows with each employee's labour cost breakdown
 * and a shaded total row, then footnotes naming the SSP amounts left out of the totals. Employee
 * rows and the total row share one cell builder, so their columns always line up.
 */
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {
namespace {

// The columns after the name; the replaced pay prints as a deduction.
QList<PdfCell> amountCells(const LabourCostBreakdown& breakdown, bool bold) {
    using report_format::amount;
    // Six cells, one for each right-aligned column after the name. The replaced pay is negated, so
    // 1,200 replaced prints as -1,200.00. `bold` marks the total row.
    return {{amount(breakdown.basePay), bold}, {amount(-breakdown.normalPayReplacedBySsp), bold},
            {amount(breakdown.sspCost), bold}, {amount(breakdown.employerNi), bold},
            {amount(breakdown.pension), bold}, {amount(breakdown.totalCost()), bold}};
}

} // namespace

QByteArray teamCost(const PdfLetterhead& letterhead, const TeamCostReportData& data) {
    using namespace pdf_elements;
    PdfDocument document(letterhead, {QPageLayout::Landscape, pdf_style::kDefaultMargin});
    // Without a date range, the from and to dates are not printed at all.
    paragraph(
        document,
        data.hasDateRange
            ? QStringLiteral("Period: ") + report_format::date(data.from) + QStringLiteral(" - ") +
                  report_format::date(data.to)
            : QStringLiteral("Annual cost model; confirmed SSP replaces normal pay for the current tax year "
                             "to date."),
        9);
    PdfTable table(document,
                   {{QStringLiteral("Employee"), 3},
                    {QStringLiteral("Base pay"), 1.6, Qt::AlignRight},
                    {QStringLiteral("Pay replaced"), 1.6, Qt::AlignRight},
                    {QStringLiteral("SSP paid"), 1.6, Qt::AlignRight},
                    {QStringLiteral("NI"), 1.6, Qt::AlignRight},
                    {QStringLiteral("Pension"), 1.6, Qt::AlignRight},
                    {QStringLiteral("Total cost"), 1.6, Qt::AlignRight}},
                   PdfTable::Style{});
    for (const TeamCostRow& row : data.rows)
        table.addRow(QList<PdfCell>{{row.name}} + amountCells(row.breakdown, false));
    // The total row prints data.total as gathered; nothing is summed from the rows here.
    table.addRow(QList<PdfCell>{{QStringLiteral("TOTAL"), true}} + amountCells(data.total, true),
                 PdfRowFill::LightGrey);
    table.finish();
    // Both excluded amounts come from the gathered total and are printed as money, outside the
    // table.
    paragraph(
        document,
        QStringLiteral("Amounts in GBP. Total includes holiday, bonuses and overhead provisions. Unpaid SSP "
                       "estimates excluded: ") +
            report_format::money(data.total.unpaidSspEstimate) +
            QStringLiteral(". Payments needing paid dates/pay history excluded: ") +
            report_format::money(data.total.unmatchedSspPaid) + QStringLiteral("."),
        9);
    paragraph(
        document,
        QStringLiteral("Cost-model NI and pension provisions use the saved settings. Normal-pay deductions "
                       "are capped at modelled base pay for the period; payroll and scheme rules may "
                       "differ."),
        8);
    return document.finish();
}

} // namespace vexlow::report_documents

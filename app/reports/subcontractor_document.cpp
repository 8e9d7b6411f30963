/*
 * Renders the landscape register of active subcontractors. A grey line gives the count and date,
 * then one table row per subcontractor, then a shaded total row of the agreed and actual sums. The
 * helpers above turn the VAT, insurance and right-to-work flags and dates into short text, so the
 * table receives plain strings.
 */
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {
namespace {

using report_format::money;

// The expiry date and the status word under it, or the word alone for a policy without a date.
QString policyText(const PolicyExpiry& policy) {
    // An unreadable stored date takes precedence over both the date and the status word.
    if (policy.unreadable)
        return QStringLiteral("Unreadable date");
    if (!policy.expiry)
        return policy.statusWord();
    return report_format::orMissing(policy.expiry) + QLatin1Char(' ') + policy.statusWord();
}

QString vatText(const SubcontractorReportRow& row) {
    if (!row.vatRegistered)
        return QStringLiteral("No");
    // A registered subcontractor with no number, or an empty one, prints Yes so the cell still
    // shows registration.
    return row.vatNumber && !row.vatNumber->isEmpty() ? *row.vatNumber : QStringLiteral("Yes");
}

QString rightToWorkText(const SubcontractorReportRow& row) {
    if (!row.rightToWorkVerified)
        return QStringLiteral("Not verified");
    // With a date present, orMissing still prints the dash after "Verified " if that date is
    // invalid.
    return row.rightToWorkDate ? QStringLiteral("Verified ") + report_format::orMissing(row.rightToWorkDate)
                               : QStringLiteral("Verified");
}

} // namespace

QByteArray subcontractors(const PdfLetterhead& letterhead, const SubcontractorReportData& data,
                          const QDate& today) {
    using report_format::orMissing;
    PdfDocument document(letterhead, {QPageLayout::Landscape, pdf_style::kListMargin});
    pdf_elements::paragraph(document,
                            report_format::counted(data.rows.size(), QStringLiteral(" active subcontractor"),
                                                   QStringLiteral(" active subcontractors")) +
                                QStringLiteral(" as at ") + report_format::date(today),
                            9, false, pdf_style::greyText());
    // Ten columns whose weights set their relative widths; only the two money totals are
    // right-aligned.
    PdfTable table(document,
                   {{QStringLiteral("Name"), 2},
                    {QStringLiteral("Trade"), 1.5},
                    {QStringLiteral("Rate"), 1.5},
                    {QStringLiteral("VAT"), 1.2},
                    {QStringLiteral("Public liability"), 1.2},
                    {QStringLiteral("Professional indemnity"), 1.3},
                    {QStringLiteral("Other insurance"), 1.2},
                    {QStringLiteral("Right to work"), 1.2},
                    {QStringLiteral("Agreed"), 1.2, Qt::AlignRight},
                    {QStringLiteral("Actual"), 1.2, Qt::AlignRight}},
                   PdfTable::Style{});
    for (const SubcontractorReportRow& row : data.rows) {
        table.addRow(QStringList{row.name, orMissing(row.trade),
                                 money(row.rateAmount) + QStringLiteral(" / ") + row.rateType, vatText(row),
                                 policyText(row.publicLiability), policyText(row.professionalIndemnity),
                                 policyText(row.otherInsurance), rightToWorkText(row), money(row.agreedTotal),
                                 money(row.actualTotal)});
    }
    // The total row must fill all ten columns: TOTAL, seven empty cells for Trade through Right to
    // work, then the two bold sums (1 + 7 + 2).
    QList<PdfCell> total{{QStringLiteral("TOTAL"), true}};
    for (int i = 0; i < 7; ++i)
        total.append(PdfCell{});
    total.append({money(data.agreedTotal), true});
    total.append({money(data.actualTotal), true});
    table.addRow(total, PdfRowFill::LightGrey);
    // The table is finished before the document that holds it.
    table.finish();
    return document.finish();
}

} // namespace vexlow::report_documents

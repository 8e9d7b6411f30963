/*
 * Builds a landscape PDF listing each version of the company's statutory rates as one table row. A
 * line counting the versions comes before the table and a note on how versions take effect comes
 * after it. rowOf turns a version into ten cells, in the same order as the table's columns, using
 * the small formatters above it. Versions are drawn in the order they are passed.
 */
#include "core/models/stored_codes.h"
#include "core/utils/date_time.h"
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {
namespace {

using report_format::money;

QString percentText(double value) {
    return report_format::percent(value) + QLatin1Char('%');
}

QString basisText(const QString& basis) {
    // Known pension basis codes get readable names; any other value is shown as stored.
    if (basis == codes::kPensionQualifying)
        return QStringLiteral("Qualifying");
    if (basis == codes::kPensionTotal)
        return QStringLiteral("Total earnings");
    return basis;
}

QString changedText(const RateHistoryEntry& entry) {
    // A version with no audit record shows the missing marker. Otherwise the change time is
    // followed by the recorded action.
    if (!entry.audit)
        return report_format::missing();
    return formatDisplayDateTime(entry.audit->changedAt) + QLatin1Char(' ') + entry.audit->action;
}

QStringList rowOf(const RateHistoryEntry& entry) {
    const CompanyDefaults& version = entry.version;
    // The in-force version gets a marker after its date, so the current rates stand out in the
    // list.
    QString effective = report_format::orMissing(std::optional(version.effectiveDate));
    if (entry.isInForce)
        effective += QStringLiteral(" (in force)");
    // Cell order must match the columns built in rateHistory. An unclaimed employment allowance
    // shows "Not claimed" instead of an amount.
    return {effective,
            money(version.niSecondaryThreshold),
            percentText(version.employerNiRate),
            money(version.pensionLowerThreshold),
            money(version.pensionUpperThreshold),
            percentText(version.defaultEmployerPensionPct),
            basisText(version.defaultPensionBasis),
            version.employmentAllowanceEnabled ? money(version.employmentAllowanceAmount)
                                               : QStringLiteral("Not claimed"),
            money(version.sspWeeklyRate),
            changedText(entry)};
}

} // namespace

QByteArray rateHistory(const PdfLetterhead& letterhead, const QList<RateHistoryEntry>& versions,
                       const QDate& today) {
    PdfDocument document(letterhead, {QPageLayout::Landscape, pdf_style::kListMargin});
    pdf_elements::paragraph(
        document,
        report_format::counted(versions.size(), QStringLiteral(" version"), QStringLiteral(" versions")) +
            QStringLiteral(" of the statutory rates as at ") + report_format::date(today) +
            QStringLiteral(", newest first"),
        9, false, pdf_style::greyText());
    // With no versions the table still shows its heading row, which the constructor draws.
    PdfTable table(document,
                   {{QStringLiteral("Effective date"), 1.4},
                    {QStringLiteral("NI threshold"), 1.1, Qt::AlignRight},
                    {QStringLiteral("NI rate"), 0.8, Qt::AlignRight},
                    {QStringLiteral("Pension lower"), 1.1, Qt::AlignRight},
                    {QStringLiteral("Pension upper"), 1.1, Qt::AlignRight},
                    {QStringLiteral("Pension"), 0.8, Qt::AlignRight},
                    {QStringLiteral("Basis"), 1.1},
                    {QStringLiteral("Employment allowance"), 1.3, Qt::AlignRight},
                    {QStringLiteral("SSP weekly rate"), 1, Qt::AlignRight},
                    {QStringLiteral("Changed"), 1.5}},
                   PdfTable::Style{});
    for (const RateHistoryEntry& entry : versions)
        table.addRow(rowOf(entry));
    table.finish();
    pdf_elements::paragraph(
        document,
        QStringLiteral("A version is in force from its effective date until the next one; the newest is in "
                       "force now. NI and pension percentages are employer rates."),
        8);
    return document.finish();
}

} // namespace vexlow::report_documents

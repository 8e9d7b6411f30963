/*
 * Renders the charge-out rates PDF: a count line, the productive-time settings the rates rest on,
 * a table grouped by job title with a shaded average row closing each group, and a note on the
 * method. All figures arrive computed in ChargeOutRatesData; this file only formats them, printing
 * the missing marker for any optional figure that is absent. Hours, days and percentages all pass
 * through report_format::percent, and each caller adds its own unit text.
 */
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {
namespace {

using report_format::missing;

QString moneyOr(const std::optional<double>& value) {
    // An absent figure prints the missing marker instead of a zero amount.
    return value ? report_format::money(*value) : missing();
}

QString hoursOr(const std::optional<double>& value) {
    return value ? report_format::percent(*value) : missing();
}

QString daysText(double days) {
    // For example, 8 days reads "8 days a year" after the formatter has run.
    return report_format::percent(days) + QStringLiteral(" days a year");
}

void settingsSection(PdfDocument& document, const CompanyProductiveTime& basis) {
    using pdf_elements::keyValue;
    // The lines show the allowances as basis derives them, not the raw settings, so a sickness
    // figure taken from company history appears with its value.
    const TimeAllowances allowances = basis.allowances();
    pdf_elements::sectionTitle(document, QStringLiteral("Productive Time Settings"));
    keyValue(document, QStringLiteral("Bank holidays on top"), daysText(allowances.bankHolidayDays));
    // When no expected sickness is set, the shown days are the company's own average, and the note
    // says where they came from.
    keyValue(document, QStringLiteral("Expected sickness"),
             daysText(allowances.sickDays) +
                 (basis.settings.expectedSickDays
                      ? QString()
                      : QStringLiteral(" (company average of confirmed sickness, last 12 months)")));
    keyValue(document, QStringLiteral("Training"), daysText(allowances.trainingDays));
    keyValue(document, QStringLiteral("Non-productive time"),
             report_format::percent(allowances.nonProductivePct) + QStringLiteral("% of the hours left"));
    keyValue(document, QStringLiteral("Target margin"),
             report_format::percent(basis.settings.targetMarginPct) + QStringLiteral("%"));
    keyValue(document, QStringLiteral("Overhead recovery"),
             report_format::percent(basis.settings.overheadRecoveryPct) + QStringLiteral("%"));
    // The formula is printed text only; the table's rates are taken as given.
    pdf_elements::paragraph(
        document,
        QStringLiteral("Charge-out rate = cost per productive hour × (1 + overhead recovery) "
                       "÷ (1 − target margin)."),
        9, false, pdf_style::greyText());
    // A small gap separates the settings from the rates title that follows.
    pdf_elements::gap(document, 6);
}

QList<PdfCell> rateCells(const ProductiveRate& rate) {
    // Four cells for the last four columns. Productive hours are shown only when a cost per
    // productive hour exists, so an employee without productive hours shows the marker in hours
    // and in both derived costs, as the closing note promises.
    return {{moneyOr(rate.costPerPaidHour)},
            {rate.costPerProductiveHour ? report_format::percent(rate.hours.productiveHours) : missing()},
            {moneyOr(rate.costPerProductiveHour)},
            {moneyOr(rate.chargeOutRate)}};
}

QList<PdfCell> averageCells(const ChargeOutGroup& group) {
    const ChargeOutAverages& average = group.average;
    // Six bold cells: the word Average sits in the employee column and the group's title in the
    // job-title column.
    return {{QStringLiteral("Average"), true},
            {group.jobTitle, true},
            {moneyOr(average.costPerPaidHour), true},
            {hoursOr(average.productiveHours), true},
            {moneyOr(average.costPerProductiveHour), true},
            {moneyOr(average.chargeOutRate), true}};
}

} // namespace

QByteArray chargeOutRates(const PdfLetterhead& letterhead, const ChargeOutRatesData& data,
                          const QDate& today) {
    // The second figure of each column spec is a relative width, so the six columns share the page
    // width in the ratio 2.2 : 2 : 1.3 : 1.2 : 1.4 : 1.3.
    PdfDocument document(letterhead, {QPageLayout::Portrait, pdf_style::kNarrowMargin});
    pdf_elements::paragraph(document,
                            report_format::counted(data.employees, QStringLiteral(" active employee"),
                                                   QStringLiteral(" active employees")) +
                                QStringLiteral(" as at ") + report_format::date(today),
                            9, false, pdf_style::greyText());
    settingsSection(document, data.basis);
    pdf_elements::sectionTitle(document, QStringLiteral("Charge-out Rates by Job Title"));
    PdfTable table(document,
                   {{QStringLiteral("Employee"), 2.2},
                    {QStringLiteral("Job title"), 2},
                    {QStringLiteral("Cost per paid hour"), 1.3, Qt::AlignRight},
                    {QStringLiteral("Productive hours"), 1.2, Qt::AlignRight},
                    {QStringLiteral("Cost per productive hour"), 1.4, Qt::AlignRight},
                    {QStringLiteral("Charge-out rate"), 1.3, Qt::AlignRight}},
                   PdfTable::Style{});
    for (const ChargeOutGroup& group : data.groups) {
        for (const ChargeOutRow& row : group.rows)
            table.addRow(QList<PdfCell>{{row.name}, {row.jobTitle}} + rateCells(row.rate));
        // The shaded average row is added after the group's employees, marking the end of each
        // group.
        table.addRow(averageCells(group), PdfRowFill::LightGrey);
    }
    // The table is finished before the closing note so the note is placed below it.
    table.finish();
    pdf_elements::paragraph(
        document,
        QStringLiteral(
            "Cost per hour spreads each employee's annual true cost (with confirmed SSP of the tax year "
            "to date) over 52 weeks of contracted hours, regular overtime included where it is paid, "
            "and over the hours left after holiday, bank holidays, sickness, training and "
            "non-productive time. An employee without productive hours shows - and is left out of "
            "the average."),
        8);
    // The finished document is returned as PDF bytes.
    return document.finish();
}

} // namespace vexlow::report_documents

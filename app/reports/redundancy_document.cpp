/*
 * Builds a landscape PDF of statutory redundancy and notice costs: one row per employee, a total
 * row, then notes. rowOf gives each employee three identity cells and seven figure cells. When no
 * figures could be worked out, the figure cells become missing markers with one flag.
 * redundancyCost puts these rows under ten matching columns, then adds totals taken from the
 * report data and a count of the employees left out.
 */
#include "core/models/employee.h"
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {
namespace {

using report_format::money;

// The figure columns, after employee, job title and age; the flag stands in the widest of them.
constexpr int kFigureColumns = 7;
// Index among the seven figure cells, which is the Week's pay column, the widest at share 1.5.
constexpr int kFlagColumn = 1;

QString weeksText(double weeks) {
    return report_format::percent(weeks); // one decimal, as half weeks are owed
}

QList<PdfCell> rowOf(const RedundancyReportRow& row, const QDate& reportDate) {
    // Age is taken on the report date, so it matches the date the figures are stated at.
    QList<PdfCell> cells{{row.name},
                         {report_format::orMissing(std::optional(row.jobTitle))},
                         {row.dateOfBirth ? QString::number(Employee::ageOn(*row.dateOfBirth, reportDate))
                                          : report_format::missing()}};
    // Filling all seven figure cells keeps the row at ten cells, one per column, like the rows
    // with figures.
    if (!row.figures) {
        // Without a date of birth or a start date no figure can be worked out; one flag says why.
        for (int i = 0; i < kFigureColumns; ++i)
            cells.append(
                {i == kFlagColumn ? QString::fromUtf8(kNotEnoughDataFlag) : report_format::missing()});
        return cells;
    }
    const RedundancyFigures& figures = *row.figures;
    // The week's pay shown is capped: with a week's pay of 800 and a limit of 700, the cell reads
    // 700. The last cell, in bold, is redundancy pay plus notice pay.
    cells += QList<PdfCell>{{QString::number(figures.serviceYears)},
                            {money(qMin(figures.weekPay, figures.weeklyLimit))},
                            {weeksText(figures.redundancyWeeks)},
                            {money(figures.redundancyPay)},
                            {QString::number(figures.noticeWeeks)},
                            {money(figures.noticePay)},
                            {money(figures.redundancyPay + figures.noticePay), true}};
    return cells;
}

} // namespace

QByteArray redundancyCost(const PdfLetterhead& letterhead, const RedundancyReportData& data) {
    using namespace pdf_elements;
    PdfDocument document(letterhead, {QPageLayout::Landscape, pdf_style::kListMargin});
    paragraph(document,
              QStringLiteral("Figures as at ") + report_format::date(data.reportDate) +
                  QStringLiteral(". Weekly pay limit for redundancy pay: ") + money(data.weeklyPayLimit) +
                  QLatin1Char('.'),
              10);
    PdfTable table(document,
                   {{QStringLiteral("Employee"), 2},
                    {QStringLiteral("Job title"), 1.7},
                    {QStringLiteral("Age"), 0.6, Qt::AlignRight},
                    {QStringLiteral("Years' service"), 0.9, Qt::AlignRight},
                    {QStringLiteral("Week's pay (capped)"), 1.5, Qt::AlignRight},
                    {QStringLiteral("Redundancy weeks"), 1.1, Qt::AlignRight},
                    {QStringLiteral("Statutory redundancy pay"), 1.3, Qt::AlignRight},
                    {QStringLiteral("Notice weeks"), 0.9, Qt::AlignRight},
                    {QStringLiteral("Notice pay"), 1.2, Qt::AlignRight},
                    {QStringLiteral("Total"), 1.3, Qt::AlignRight}},
                   PdfTable::Style{});
    for (const RedundancyReportRow& row : data.rows)
        table.addRow(rowOf(row, data.reportDate));
    // Only the redundancy pay, notice pay and total columns carry figures beside the TOTAL label;
    // the six others stay blank.
    table.addRow(QList<PdfCell>{{QStringLiteral("TOTAL"), true},
                                {},
                                {},
                                {},
                                {},
                                {},
                                {money(data.redundancyPayTotal), true},
                                {},
                                {money(data.noticePayTotal), true},
                                {money(data.total()), true}},
                 PdfRowFill::LightGrey);
    table.finish();
    // The note on left-out employees appears only when some rows lacked the data for figures.
    if (data.notEnoughDataCount > 0) {
        paragraph(document,
                  report_format::counted(data.notEnoughDataCount, QStringLiteral(" employee"),
                                         QStringLiteral(" employees")) +
                      QStringLiteral(" without a date of birth or start date: left out of the totals."),
                  9);
    }
    paragraph(document,
              QStringLiteral("Statutory minimums only: contracts may give more. A week's pay is the current "
                             "record's annual base pay divided by 52, capped at the weekly limit for "
                             "redundancy pay; notice pay uses the uncapped week's pay."),
              8);
    return document.finish();
}

} // namespace vexlow::report_documents

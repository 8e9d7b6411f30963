/*
 * Renders the company minimum-wage check as a landscape PDF. A grey count line comes first, then
 * an optional bold note about unentered rates. Two tables follow over the same employees in the
 * same order, one for today and one for the next change, so row n in each is the same person. Both
 * tables end in the same four assessment columns. Fine print in 8 point closes the document and
 * explains how hourly pay, bands and shortfalls are worked out.
 */
#include "core/minimum_wage/minimum_wage_texts.h"
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {
namespace {

// Example: 12 employees, 2 below today and 3 below at the next change give the counted "12
// employees" phrase, then " checked on <date>: 2 below the minimum wage today, 3 at their next
// change."
QString countLine(const CompanyMinimumWageCheck& check) {
    return report_format::counted(check.employees.size(), QStringLiteral(" employee"),
                                  QStringLiteral(" employees")) +
           QStringLiteral(" checked on ") + report_format::date(check.today) + QStringLiteral(": ") +
           QString::number(check.belowToday()) + QStringLiteral(" below the minimum wage today, ") +
           QString::number(check.belowAtNextChange()) + QStringLiteral(" at their next change.");
}

// The band, rate, margin and outcome of one day; the outcome in bold when below.
QList<PdfCell> assessmentCells(const MinimumWageAssessment& assessment, const QString& notCheckableReason) {
    return {{minimum_wage_texts::band(assessment)},
            {minimum_wage_texts::rate(assessment)},
            {minimum_wage_texts::margin(assessment)},
            {minimum_wage_texts::outcome(assessment, notCheckableReason), assessment.isBelow()}};
}

// Both tables append these columns, so band, rate, margin and outcome keep the same widths and
// alignment in each.
QList<PdfColumn> assessmentColumns() {
    return {{QStringLiteral("Band"), 1.6},
            {QStringLiteral("Rate"), 0.8, Qt::AlignRight},
            {QStringLiteral("Margin"), 0.8, Qt::AlignRight},
            {QStringLiteral("Outcome"), 2.8}};
}

// Each row is the name, the hourly pay from today's assessment, and then today's four assessment
// cells.
void todayTable(PdfDocument& document, const CompanyMinimumWageCheck& check) {
    pdf_elements::sectionTitle(document, QStringLiteral("Today, ") + report_format::date(check.today));
    PdfTable table(document,
                   QList<PdfColumn>{{QStringLiteral("Employee"), 2.2},
                                    {QStringLiteral("Hourly pay"), 0.9, Qt::AlignRight}} +
                       assessmentColumns(),
                   PdfTable::Style{});
    for (const EmployeeMinimumWageCheck& employee : check.employees)
        table.addRow(QList<PdfCell>{{employee.name}, {minimum_wage_texts::hourlyPay(employee.today)}} +
                     assessmentCells(employee.today, employee.notCheckableReason));
    table.finish();
}

// The second column describes the change instead of hourly pay. The cells come from atNextChange,
// while the not-checkable reason is the same one used for today.
void nextChangeTable(PdfDocument& document, const CompanyMinimumWageCheck& check) {
    pdf_elements::sectionTitle(document, QStringLiteral("At the next change"));
    PdfTable table(document,
                   QList<PdfColumn>{{QStringLiteral("Employee"), 2.2}, {QStringLiteral("Change"), 2.4}} +
                       assessmentColumns(),
                   PdfTable::Style{});
    for (const EmployeeMinimumWageCheck& employee : check.employees)
        table.addRow(QList<PdfCell>{{employee.name}, {minimum_wage_texts::nextChange(employee)}} +
                     assessmentCells(employee.atNextChange, employee.notCheckableReason));
    table.finish();
}

} // namespace

QByteArray minimumWageCheck(const PdfLetterhead& letterhead, const CompanyMinimumWageCheck& check) {
    PdfDocument document(letterhead, {QPageLayout::Landscape, pdf_style::kListMargin});
    pdf_elements::paragraph(document, countLine(check), 9, false, pdf_style::greyText());
    // The note is scoped to the if and printed only when it is not empty.
    if (const QString note = check.unenteredRatesNote(); !note.isEmpty())
        pdf_elements::paragraph(document, note, 10, true);
    todayTable(document, check);
    nextChangeTable(document, check);
    // This is fixed text, not built from the check, so it changes only when edited here. Worked
    // example of its salary rule: 26,000 a year at 40 contracted hours is 26,000 ÷ (52 × 40) =
    // 12.50 an hour.
    pdf_elements::paragraph(
        document,
        QStringLiteral(
            "Hourly pay is the hourly rate, a salary's annual amount ÷ (52 × contracted weekly "
            "hours), or a day rate ÷ (contracted hours ÷ working days). The apprentice rate applies "
            "to an apprentice under 19, or of 19 and over within 12 months of the current record's "
            "start. Without a date of birth an employee is taken as 21 and over. The yearly "
            "shortfall is the hourly one × 52 × contracted weekly hours. The next change is the next "
            "change of the rates, or a birthday or the end of an apprenticeship's first year that "
            "moves the employee into a higher band before it."),
        8);
    return document.finish();
}

} // namespace vexlow::report_documents

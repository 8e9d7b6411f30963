/*
 * Renders the cost forecast PDF on landscape pages: scenario and rate lines, a totals table per
 * year and per month, a table of annual figures per employee, then notes. Both tables walk
 * kForecastCauses in the same order, so each cause is one row of the totals table and one column
 * of the employee table; changing that list changes both layouts together. Amounts and changes are
 * worded through forecast_texts, so every table and note words its figures the same way.
 */
#include "core/forecast/forecast_texts.h"
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {
namespace {

using forecast_texts::change;
using forecast_texts::money;

void totalsTable(PdfDocument& document, const CostForecast& forecast) {
    const ForecastFigures& year = forecast.annualTotal;
    const ForecastFigures& month = forecast.monthlyTotal;
    pdf_elements::sectionTitle(document, QStringLiteral("Totals"));
    // The first column has no heading: it holds the row labels.
    PdfTable table(document,
                   {{QString(), 2},
                    {QStringLiteral("Per year"), 1.2, Qt::AlignRight},
                    {QStringLiteral("Per month"), 1.2, Qt::AlignRight}},
                   PdfTable::Style{});
    // Rows run today, one plain row per cause, the scenario date, then the difference; the last
    // two are shaded.
    table.addRow(QList<PdfCell>{
        {QStringLiteral("Today"), true}, {money(year.today), true}, {money(month.today), true}});
    for (const ForecastCause cause : kForecastCauses)
        table.addRow(
            QStringList{forecastCauseLabel(cause), change(year.cause(cause)), change(month.cause(cause))});
    // The label is the scenario's own date as forecast_texts words it.
    table.addRow(QList<PdfCell>{{forecast_texts::onDate(forecast.scenario.on), true},
                                {money(year.onDate), true},
                                {money(month.onDate), true}},
                 PdfRowFill::LightGrey);
    table.addRow(QList<PdfCell>{{QStringLiteral("Difference"), true},
                                {change(year.difference()), true},
                                {change(month.difference()), true}},
                 PdfRowFill::LightGrey);
    table.finish();
}

QList<PdfColumn> employeeColumns(const QDate& on) {
    // The column count is five plus one per cause: with three causes, eight columns.
    QList<PdfColumn> columns{{QStringLiteral("Employee"), 2},
                             {QStringLiteral("Rise"), 0.7, Qt::AlignRight},
                             {QStringLiteral("Today"), 1.15, Qt::AlignRight}};
    for (const ForecastCause cause : kForecastCauses)
        columns.append({forecastCauseLabel(cause), 1, Qt::AlignRight});
    columns.append({forecast_texts::onDate(on), 1.15, Qt::AlignRight});
    columns.append({QStringLiteral("Difference"), 1.1, Qt::AlignRight});
    return columns;
}

// Gives one cell for today, one per cause, the on-date figure and the difference, which together
// with the name and rise cells match employeeColumns exactly.
QList<PdfCell> figureCells(const ForecastFigures& figures, bool bold) {
    QList<PdfCell> cells{{money(figures.today), bold}};
    for (const ForecastCause cause : kForecastCauses)
        cells.append({change(figures.cause(cause)), bold});
    cells.append({money(figures.onDate), bold});
    // The difference is bold in every row, whatever bold says.
    cells.append({change(figures.difference()), true});
    return cells;
}

void employeesTable(PdfDocument& document, const CostForecast& forecast) {
    pdf_elements::sectionTitle(document, QStringLiteral("Employees, per year"));
    PdfTable table(document, employeeColumns(forecast.scenario.on), PdfTable::Style{8, 8, true});
    for (const EmployeeForecast& employee : forecast.employees)
        table.addRow(QList<PdfCell>{{employee.name}, {forecast_texts::raise(employee.raisePct)}} +
                     figureCells(employee.annual, false));
    // The empty second cell keeps the TOTAL row's figures under their columns, since the total has
    // no rise of its own.
    table.addRow(QList<PdfCell>{{QStringLiteral("TOTAL"), true}, {}} +
                     figureCells(forecast.annualTotal, true),
                 PdfRowFill::LightGrey);
    table.finish();
}

void notes(PdfDocument& document, const CostForecast& forecast) {
    // Only employees with a note get a line, in the order of the forecast.
    for (const EmployeeForecast& employee : forecast.employees) {
        if (!employee.note.isEmpty())
            pdf_elements::paragraph(document, employee.name + QStringLiteral(": ") + employee.note, 8);
    }
    // The method note closes the report in grey.
    pdf_elements::paragraph(document, forecast_texts::method(), 8, false, pdf_style::greyText());
}

} // namespace

QByteArray costForecast(const PdfLetterhead& letterhead, const CostForecast& forecast) {
    PdfDocument document(letterhead, {QPageLayout::Landscape, pdf_style::kListMargin});
    // Counts the employees the forecast lists, using their number for singular or plural wording.
    pdf_elements::paragraph(document,
                            report_format::counted(forecast.employees.size(),
                                                   QStringLiteral(" active employee"),
                                                   QStringLiteral(" active employees")) +
                                QStringLiteral(" as at ") + report_format::date(forecast.today),
                            9, false, pdf_style::greyText());
    pdf_elements::paragraph(document, forecast_texts::scenario(forecast), 10, true);
    pdf_elements::paragraph(document, forecast_texts::rates(forecast), 9);
    // The minimum-wage note appears only when the forecast carries one.
    if (!forecast.minimumWageNote.isEmpty())
        pdf_elements::paragraph(document, forecast.minimumWageNote, 10, true);
    pdf_elements::gap(document, 6);
    totalsTable(document, forecast);
    employeesTable(document, forecast);
    notes(document, forecast);
    return document.finish();
}

} // namespace vexlow::report_documents

/*
 * Builds the landscape PDF of a project's labour costs. It has a block of project details, a table
 * of employees with their hours and four costings, a table of subcontractors, and a summary of
 * totals and variances against the quoted labour cost. projectLabour calls the four drawing
 * functions in that order on one document, each writing from where the previous one left the
 * cursor. Money totals come ready-made in the report data; only hour totals are summed here, while
 * the employee rows are drawn.
 */
#include "core/utils/number_format.h"
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {
namespace {

using report_format::money;
using report_format::moneyOrMissing;
using report_format::orMissing;

// Either end of the period may be open.
QString periodText(const std::optional<QDate>& from, const std::optional<QDate>& to) {
    // With both ends the dates are joined by an en dash; with one end the text reads "From" or "Up
    // to" that date. The last branch reads `to`, so callers must pass at least one end, as
    // drawProjectDetails does.
    if (from && to)
        return report_format::date(*from) + QStringLiteral(" \u2013 ") + report_format::date(*to);
    if (from)
        return QStringLiteral("From ") + report_format::date(*from);
    return QStringLiteral("Up to ") + report_format::date(*to);
}

void drawProjectDetails(PdfDocument& document, const ProjectLabourReportData& data) {
    using pdf_elements::keyValue;
    const Project& project = data.project;
    keyValue(document, QStringLiteral("Project"), project.projectName);
    keyValue(document, QStringLiteral("Reference"), orMissing(project.projectNumber));
    keyValue(document, QStringLiteral("Client"), orMissing(project.clientName));
    keyValue(document, QStringLiteral("Status"), project.status);
    keyValue(document, QStringLiteral("Start date"), orMissing(project.startDate));
    keyValue(document, QStringLiteral("Expected end"), orMissing(project.expectedEndDate));
    // The actual end line appears only once the project has one. The other dates print the missing
    // marker when they are empty.
    if (project.actualEndDate)
        keyValue(document, QStringLiteral("Actual end"), orMissing(project.actualEndDate));
    keyValue(document, QStringLiteral("Quoted labour cost"), moneyOrMissing(project.quotedLabourCost));
    // The period line is left out for an unbounded report, so periodText is never called with
    // neither end.
    if (data.from || data.to)
        keyValue(document, QStringLiteral("Report period"), periodText(data.from, data.to));
    pdf_elements::gap(document, 10);
}

void drawEmployees(PdfDocument& document, const ProjectLabourReportData& data) {
    pdf_elements::sectionTitle(document, QStringLiteral("Employees"));
    // An empty list gets a sentence instead of a table holding only a heading and a total.
    if (data.employees.isEmpty()) {
        pdf_elements::paragraph(document, QStringLiteral("No employees assigned."), 10);
        return;
    }
    PdfTable table(document,
                   {{QStringLiteral("Name"), 2},
                    {QStringLiteral("Role"), 1.5},
                    {QStringLiteral("Allocated"), 1.6, Qt::AlignRight},
                    {QStringLiteral("Actual"), 1.4, Qt::AlignRight},
                    {QStringLiteral("Overtime"), 1.6, Qt::AlignRight},
                    {QStringLiteral("Pay rate"), 2.2},
                    {QStringLiteral("Cost"), 1.6, Qt::AlignRight},
                    {QStringLiteral("True cost"), 1.6, Qt::AlignRight},
                    {QStringLiteral("Productive cost"), 2, Qt::AlignRight}},
                   PdfTable::Style{});
    // Employees without allocated hours count as zero in the allocated total, while their own row
    // shows the missing marker.
    double allocated = 0;
    double hours = 0;
    double overtime = 0;
    for (const ProjectEmployeeLabour& employee : data.employees) {
        allocated += employee.allocatedHours.value_or(0);
        hours += employee.actualHours;
        overtime += employee.overtimeHours;
        table.addRow(QStringList{
            employee.name(), orMissing(employee.roleOnProject),
            employee.allocatedHours ? hoursFigure(*employee.allocatedHours) : report_format::missing(),
            hoursFigure(employee.actualHours), hoursFigure(employee.overtimeHours),
            money(employee.payRate) + QStringLiteral(" / ") + employee.payType, money(employee.cost()),
            money(employee.trueCost()), moneyOrMissing(employee.productiveCost())});
    }
    // The total row has one cell per column, with Role and Pay rate left blank. The money totals
    // come from the report data, not from the rows above.
    table.addRow(QList<PdfCell>{{QStringLiteral("TOTAL"), true},
                                {},
                                {hoursFigure(allocated), true},
                                {hoursFigure(hours), true},
                                {hoursFigure(overtime), true},
                                {},
                                {money(data.employeeTotal), true},
                                {money(data.employeeTrueTotal), true},
                                {moneyOrMissing(data.employeeProductiveTotal), true}},
                 PdfRowFill::LightGrey);
    table.finish();
}

void drawSubcontractors(PdfDocument& document, const ProjectLabourReportData& data) {
    pdf_elements::sectionTitle(document, QStringLiteral("Subcontractors"));
    if (data.subcontractors.isEmpty()) {
        pdf_elements::paragraph(document, QStringLiteral("No subcontractors assigned."), 10);
        return;
    }
    PdfTable table(document,
                   {{QStringLiteral("Name"), 3},
                    {QStringLiteral("Scope"), 3.5},
                    {QStringLiteral("Agreed"), 1.6, Qt::AlignRight},
                    {QStringLiteral("Actual"), 1.6, Qt::AlignRight}},
                   PdfTable::Style{});
    for (const ProjectSubcontractorLabour& subcontractor : data.subcontractors) {
        table.addRow(QStringList{subcontractor.name, orMissing(subcontractor.scopeOfWork),
                                 moneyOrMissing(subcontractor.agreedAmount),
                                 money(subcontractor.actualCost)});
    }
    // Same pattern as the employee total: Scope is left blank, and both money totals come from the
    // report data.
    table.addRow(QList<PdfCell>{{QStringLiteral("TOTAL"), true},
                                {},
                                {money(data.agreedTotal), true},
                                {money(data.subcontractorTotal), true}},
                 PdfRowFill::LightGrey);
    table.finish();
}

// A negative variance means the labour has cost more than was quoted; the words say so for readers who
// miss the sign.
QString varianceText(double variance) {
    // quoteSide picks the wording. On breaks out to the return below, which is also reached by any
    // value the switch does not name.
    switch (quoteSide(variance)) {
    case QuoteSide::Over:
        return money(variance) + QStringLiteral(" (over quote)");
    case QuoteSide::Under:
        return money(variance) + QStringLiteral(" (under quote)");
    case QuoteSide::On:
        break;
    }
    return money(variance) + QStringLiteral(" (on quote)");
}

void drawSummary(PdfDocument& document, const ProjectLabourReportData& data) {
    using pdf_elements::keyValue;
    // The band, its nine lines and the note under them stay together on one page.
    constexpr qreal kLinesAndNote = 9 * 18 + 60;
    document.ensureSpace(pdf_elements::sectionTitleHeight(document) + kLinesAndNote);
    pdf_elements::sectionTitle(document, QStringLiteral("Summary"));
    keyValue(document, QStringLiteral("Employee labour"), money(data.employeeTotal));
    keyValue(document, QStringLiteral("Subcontractor labour"), money(data.subcontractorTotal));
    keyValue(document, QStringLiteral("Total labour cost"), money(data.totalLabourCost()));
    keyValue(document, QStringLiteral("Total at true cost"), money(data.totalTrueLabourCost()));
    keyValue(document, QStringLiteral("Total at productive cost"),
             moneyOrMissing(data.totalProductiveLabourCost()));
    // The four variance lines appear only when the report data yields a variance. The productive
    // one can still be absent on its own, and then shows the missing marker.
    if (const std::optional<double> variance = data.variance()) {
        keyValue(document, QStringLiteral("Quoted labour cost"), money(*data.project.quotedLabourCost));
        keyValue(document, QStringLiteral("Variance"), varianceText(*variance));
        keyValue(document, QStringLiteral("Variance at true cost"), varianceText(*data.trueVariance()));
        const std::optional<double> productive = data.productiveVariance();
        keyValue(document, QStringLiteral("Variance at productive cost"),
                 productive ? varianceText(*productive) : report_format::missing());
    }
    pdf_elements::gap(document, 6);
    pdf_elements::paragraph(document, projectLabourCostBasisNote(), 8);
}

} // namespace

QByteArray projectLabour(const PdfLetterhead& letterhead, const ProjectLabourReportData& data) {
    // Across the page: the employees' table has a column for each cost an hour can be taken at.
    PdfDocument document(letterhead, {QPageLayout::Landscape, pdf_style::kListMargin});
    drawProjectDetails(document, data);
    drawEmployees(document, data);
    drawSubcontractors(document, data);
    drawSummary(document, data);
    return document.finish();
}

} // namespace vexlow::report_documents

/*
 * Renders the active-employee list as a landscape PDF with a grey line giving the count and date,
 * a seven-column table with one row per employee in the order given, and then the finished file
 * bytes.
 */
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {
namespace {

// A missing pay rate prints as the money form of 0, followed by " / " and the pay type or its
// missing marker.
QString payRateOf(const EmployeeListEntry& employee) {
    return report_format::money(employee.payRate.value_or(0)) + QStringLiteral(" / ") +
           report_format::orMissing(employee.payType);
}

} // namespace

QByteArray employeeList(const PdfLetterhead& letterhead, const QList<EmployeeListEntry>& employees,
                        const QDate& today) {
    using report_format::orMissing;
    PdfDocument document(letterhead, {QPageLayout::Landscape, pdf_style::kListMargin});
    pdf_elements::paragraph(document,
                            report_format::counted(employees.size(), QStringLiteral(" active employee"),
                                                   QStringLiteral(" active employees")) +
                                QStringLiteral(" as at ") + report_format::date(today),
                            9, false, pdf_style::greyText());
    PdfTable table(document,
                   {{QStringLiteral("Name"), 2.5},
                    {QStringLiteral("Emp #"), 1.2},
                    {QStringLiteral("Job Title"), 2},
                    {QStringLiteral("Department"), 1.5},
                    {QStringLiteral("Pay Rate"), 1.5},
                    {QStringLiteral("Start"), 1.3},
                    {QStringLiteral("End"), 1.3}},
                   PdfTable::Style{});
    // Each value that may be absent goes through orMissing, so every row has all seven cells.
    for (const EmployeeListEntry& employee : employees) {
        table.addRow(QStringList{employee.fullName(), orMissing(employee.employeeNumber),
                                 orMissing(employee.jobTitle), orMissing(employee.department),
                                 payRateOf(employee), orMissing(employee.startDate),
                                 orMissing(employee.endDate)});
    }
    // The table is ended before the document, because document.finish() ends the painter and
    // returns the bytes.
    table.finish();
    return document.finish();
}

} // namespace vexlow::report_documents

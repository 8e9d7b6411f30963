/*
 * Renders the portrait list of employees with no company assignment. A grey count line comes
 * first, then either a single notice or a five-column table. Any absent or empty contact field is
 * shown as a dash.
 */
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {

QByteArray unassignedEmployees(const PdfLetterhead& letterhead, const QList<EmployeeListEntry>& employees,
                               const QDate& today) {
    using report_format::orMissing;
    PdfDocument document(letterhead, {QPageLayout::Portrait, pdf_style::kNarrowMargin});
    // The count line prints even when there are none, as "0 employees with no company assignment
    // as at" the date.
    pdf_elements::paragraph(
        document,
        report_format::counted(employees.size(), QStringLiteral(" employee"), QStringLiteral(" employees")) +
            QStringLiteral(" with no company assignment as at ") + report_format::date(today),
        9, false, pdf_style::greyText());
    // With no employees the table is never created, and the document ends after the notice.
    if (employees.isEmpty()) {
        pdf_elements::paragraph(document, QStringLiteral("No unassigned employees found."), 10);
        return document.finish();
    }
    PdfTable table(document,
                   {{QStringLiteral("Name"), 2.5},
                    {QStringLiteral("Emp #"), 1.2},
                    {QStringLiteral("Email"), 2.5},
                    {QStringLiteral("Phone"), 1.5},
                    {QStringLiteral("Date of Birth"), 1.5}},
                   PdfTable::Style{});
    for (const EmployeeListEntry& employee : employees) {
        // Each optional field goes through orMissing, so an absent, empty or invalid value prints
        // the dash.
        table.addRow(QStringList{employee.fullName(), orMissing(employee.employeeNumber),
                                 orMissing(employee.email), orMissing(employee.phone),
                                 orMissing(employee.dateOfBirth)});
    }
    table.finish();
    return document.finish();
}

} // namespace vexlow::report_documents

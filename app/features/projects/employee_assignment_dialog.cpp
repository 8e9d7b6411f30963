/*
 * An edit dialog for one employee assignment. The constructor fills the role, hours and date
 * fields from the assignment, and terms() reads them back. save() runs the field validators, then
 * problemWith, and only then passes the terms to the caller's write callback through
 * writeAndClose. The dialog never touches the database itself; the callback does that work.
 */
#include "features/projects/employee_assignment_dialog.h"

#include "features/projects/assignment_fields.h"
#include "shared/controls/form_row.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_text_field.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kWidth = 460;

// Only the calendar date of the stored date-time is shown; the time part is dropped.
std::optional<QDate> dateOf(const std::optional<QDateTime>& dateTime) {
    return dateTime ? std::optional<QDate>(dateTime->date()) : std::nullopt;
}

} // namespace

using namespace assignment_fields;

EmployeeAssignmentDialog::EmployeeAssignmentDialog(const ProjectEmployeeLabour& assignment, Write write,
                                                   QWidget* parent)
    : DialogFrame(QStringLiteral("Edit Assignment: ") + assignment.name(), Look::Banded, parent),
      m_write(std::move(write)), m_role(new VxTextField(assignment.roleOnProject.value_or(QString()))),
      m_allocated(hoursField("allocated-hours", assignment.allocatedHours)),
      m_actual(hoursField("actual-hours", assignment.actualHours)),
      m_overtime(hoursField("overtime-hours", assignment.overtimeHours)),
      m_from(dateField("assigned-from", dateOf(assignment.assignedFrom), false)),
      m_to(dateField("assigned-to", dateOf(assignment.assignedTo), true)) {
    setObjectName(QStringLiteral("employee-assignment-dialog"));
    setFixedWidth(kWidth);
    m_role->setObjectName(QStringLiteral("assignment-role"));
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 12, 16, 4);
    layout->setSpacing(8);
    // "From" is the row built with the extra true flag and the one date field made non-clearable;
    // "To" may be left empty.
    for (QWidget* row : QList<QWidget*>{new FormRow(QStringLiteral("Role"), m_role),
                                        new FormRow(QStringLiteral("Allocated hours"), m_allocated),
                                        new FormRow(QStringLiteral("Actual hours"), m_actual),
                                        new FormRow(QStringLiteral("Overtime hours"), m_overtime),
                                        new FormRow(QStringLiteral("From"), m_from, true),
                                        new FormRow(QStringLiteral("To"), m_to)})
        layout->addWidget(row);
    layout->addWidget(errorLine());
    body()->addWidget(form);
    addButtons(QStringLiteral("Save"));
    // save() is what closes the dialog, through writeAndClose, once the checks pass and the write
    // succeeds.
    connect(this, &DialogFrame::primaryRequested, this, &EmployeeAssignmentDialog::save);
}

EmployeeAssignmentTerms EmployeeAssignmentDialog::terms() const {
    EmployeeAssignmentTerms terms;
    const QString role = m_role->text().trimmed();
    // A blank or all-space role becomes none instead of an empty string.
    terms.role = role.isEmpty() ? std::nullopt : std::optional<QString>(role);
    terms.allocatedHours = numberIn(m_allocated);
    // Allocated hours stay none when blank, while blank actual and overtime hours count as 0.
    terms.actualHours = numberIn(m_actual).value_or(0);
    terms.overtimeHours = numberIn(m_overtime).value_or(0);
    // A missing "From" becomes an invalid QDate, which problemWith then reports as the missing
    // start date.
    terms.from = m_from->date().value_or(QDate());
    terms.to = m_to->date();
    return terms;
}

void EmployeeAssignmentDialog::save() {
    bool valid = true;
    for (VxTextField* field : {m_allocated, m_actual, m_overtime})
        valid = field->validate() && valid;
    if (!valid)
        return;
    const EmployeeAssignmentTerms chosen = terms();
    if (const std::optional<QString> problem = project_assignment_queries::problemWith(chosen)) {
        showError(*problem);
        return;
    }
    // The terms are captured by copy, so the write receives exactly what was checked.
    writeAndClose(this, [this, chosen] { m_write(chosen); });
}

} // namespace vexlow

/*
 * Builds the overheads step: a caption note followed by one field group whose currency rows and
 * notes box all come from the shared binder, so the entered values are held by the binder's draft
 * rather than by this widget.
 */
#include "features/employees/add_employee_step_overheads.h"

#include "features/employees/add_employee_fields.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vexlow {

AddEmployeeStepOverheads::AddEmployeeStepOverheads(EmployeeBinder& binder, QWidget* parent)
    : QWidget(parent) {
    using Text = EmployeeText;
    auto* note =
        plainLabel(QStringLiteral("These default from company settings. Adjust per employee as needed."));
    note->setWordWrap(true);
    AppTheme::setTextStyle(note, AppTheme::TextStyle::Caption);

    // The note is the group's first widget, so it sits above the cost rows; each row's editor is
    // looked up from the binder by its EmployeeText field.
    auto* group = new FieldGroup(
        QStringLiteral("Annual Overhead Costs"),
        {note, new FormRow(QStringLiteral("Uniform / PPE (£)"), binder.currency(Text::UniformPpe)),
         new FormRow(QStringLiteral("Training (£)"), binder.currency(Text::Training)),
         new FormRow(QStringLiteral("Tools / equipment (£)"), binder.currency(Text::Tools)),
         new FormRow(QStringLiteral("Travel / mileage (£)"), binder.currency(Text::Travel)),
         new FormRow(QStringLiteral("Other (£)"), binder.currency(Text::OtherOverhead)),
         new FormRow(QStringLiteral("Other notes"), binder.notes(Text::OtherNotes, 2))});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(group);
    // The trailing stretch keeps the group at the top when the step is taller than its content.
    layout->addStretch();
}

} // namespace vexlow

/*
 * Lays out the personal step as four field groups whose editors all come from the shared binder,
 * with the caller's photo panel placed beside the personal details. Text rows are keyed by
 * EmployeeText fields, while date rows bind to EmployeeDraft members together with a string key.
 * This constructor only arranges widgets; reading and writing the values stays with the binder.
 */
#include "features/employees/add_employee_step_personal.h"

#include "features/employees/add_employee_fields.h"
#include "features/employees/add_employee_photo_panel.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_text_field.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vexlow {

AddEmployeeStepPersonal::AddEmployeeStepPersonal(EmployeeBinder& binder, AddEmployeePhotoPanel* photoPanel,
                                                 QWidget* parent)
    : QWidget(parent) {
    using Text = EmployeeText;
    // Only first name, last name and start date pass true as the third FormRow argument. Start
    // date is bound with date, while date of birth and last day use optionalDate; the review step
    // lists date of birth only when it is set.
    auto* details =
        new FieldGroup(QStringLiteral("Personal Details"),
                       {new FormRow(QStringLiteral("First name"), binder.text(Text::FirstName), true),
                        new FormRow(QStringLiteral("Last name"), binder.text(Text::LastName), true),
                        new FormRow(QStringLiteral("Preferred name"), binder.text(Text::PreferredName)),
                        new FormRow(QStringLiteral("Employee number"), binder.text(Text::EmployeeNumber)),
                        new FormRow(QStringLiteral("Date of birth"),
                                    binder.optionalDate(&EmployeeDraft::dateOfBirth, "date_of_birth")),
                        new FormRow(QStringLiteral("Start date"),
                                    binder.date(&EmployeeDraft::startDate, "start_date"), true),
                        new FormRow(QStringLiteral("Last day of employment"),
                                    binder.optionalDate(&EmployeeDraft::lastDayOfEmployment, "last_day")),
                        new FormRow(QStringLiteral("NI number"), binder.text(Text::NiNumber))});
    auto* address =
        new FieldGroup(QStringLiteral("Address"),
                       {new FormRow(QStringLiteral("Address line 1"), binder.text(Text::AddressLine1)),
                        new FormRow(QStringLiteral("Address line 2"), binder.text(Text::AddressLine2)),
                        new FormRow(QStringLiteral("Town / City"), binder.text(Text::Town)),
                        new FormRow(QStringLiteral("County"), binder.text(Text::County)),
                        new FormRow(QStringLiteral("Postcode"), binder.text(Text::Postcode))});
    auto* contact = new FieldGroup(QStringLiteral("Contact"),
                                   {new FormRow(QStringLiteral("Phone"), binder.text(Text::Phone)),
                                    new FormRow(QStringLiteral("Email"), binder.text(Text::Email))});
    auto* emergency =
        new FieldGroup(QStringLiteral("Emergency Contact"),
                       {new FormRow(QStringLiteral("Name"), binder.text(Text::EmergencyContactName)),
                        new FormRow(QStringLiteral("Phone"), binder.text(Text::EmergencyContactPhone))});

    // The details group gets stretch factor 1 and the photo panel 0 with top alignment, so extra
    // width goes to the fields while the panel keeps its own size at the top of the row.
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(details, 1);
    // The photo panel comes from the caller rather than being created here; once the layout is
    // installed it becomes a child of this step.
    top->addWidget(photoPanel, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(address);
    layout->addWidget(contact);
    layout->addWidget(emergency);
    layout->addStretch();
}

} // namespace vexlow

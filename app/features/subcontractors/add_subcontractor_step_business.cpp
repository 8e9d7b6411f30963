/*
 * Builds the Business step of the add-subcontractor wizard from fields the binder creates, in
 * three groups: business details, primary contact and address. Rows that depend on other answers
 * are shown or hidden by refresh(), which reads the shared form's draft rather than the widgets.
 * The entity-type dropdown and the VAT checkbox both lead to refresh(). The checkbox also writes
 * to the form itself and then tells listeners through vatRegistrationChanged. A last refresh() at
 * the end of construction makes the first view match the draft.
 */
#include "features/subcontractors/add_subcontractor_step_business.h"

#include "features/subcontractors/add_subcontractor_fields.h"
#include "features/subcontractors/add_subcontractor_form.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_text_field.h"

#include <QVBoxLayout>

namespace vexlow {

AddSubcontractorStepBusiness::AddSubcontractorStepBusiness(SubcontractorBinder& binder,
                                                           AddSubcontractorForm& form, QWidget* parent)
    : QWidget(parent), m_form(form) {
    using Text = SubcontractorText;
    // The dropdown stores the code of each option and shows its label, so the draft's entityType
    // holds one of the three codes.
    VxDropdown* entityType = binder.choice(&SubcontractorDraft::entityType, "entity_type",
                                           {{QString(codes::kSoleTrader), QStringLiteral("Sole trader")},
                                            {QString(codes::kLimitedCompany), QStringLiteral("Ltd company")},
                                            {QString(codes::kPartnership), QStringLiteral("Partnership")}},
                                           codes::kSoleTrader);
    // refresh() reads the draft, not the dropdown, so the draft must already hold the chosen code
    // by the time this slot runs.
    connect(entityType, &VxDropdown::valueChosen, this, &AddSubcontractorStepBusiness::refresh);
    VxCheckbox* vatRegistered = binder.flag(&SubcontractorDraft::vatRegistered, "vat_registered");
    // The order matters: the form is updated first so refresh() sees the new vatRegistered. The
    // signal comes last, so any listener reads the form's already-updated VAT rate.
    connect(vatRegistered, &VxCheckbox::toggled, this, [this](bool checked) {
        m_form.setVatRegistered(checked);
        refresh();
        emit vatRegistrationChanged();
    });

    // These four rows are kept as members because refresh() toggles their visibility; the other
    // rows are always shown.
    m_businessName = new FormRow(QStringLiteral("Business name"), binder.text(Text::BusinessName), true);
    m_companyNumber =
        new FormRow(QStringLiteral("Company reg no."), binder.text(Text::CompanyRegistrationNumber));
    m_vatNumber = new FormRow(QStringLiteral("VAT number"), binder.text(Text::VatNumber));
    m_niNumber = new FormRow(QStringLiteral("NI number"), binder.text(Text::NiNumber));
    auto* details = new FieldGroup(
        QStringLiteral("Business Details"),
        {new FormRow(QStringLiteral("Entity type"), entityType), m_businessName,
         new FormRow(QStringLiteral("First name"), binder.text(Text::FirstName)),
         new FormRow(QStringLiteral("Last name"), binder.text(Text::LastName)), m_companyNumber,
         new FormRow(QStringLiteral("VAT registered"), vatRegistered), m_vatNumber,
         new FormRow(QStringLiteral("UTR number"), binder.text(Text::UtrNumber)), m_niNumber});
    auto* contact =
        new FieldGroup(QStringLiteral("Primary Contact"),
                       {new FormRow(QStringLiteral("Name"), binder.text(Text::PrimaryContactName)),
                        new FormRow(QStringLiteral("Role"), binder.text(Text::PrimaryContactRole)),
                        new FormRow(QStringLiteral("Phone"), binder.text(Text::PrimaryContactPhone)),
                        new FormRow(QStringLiteral("Email"), binder.text(Text::PrimaryContactEmail))});
    auto* address = new FieldGroup(QStringLiteral("Address"),
                                   {new FormRow(QStringLiteral("Address"), binder.text(Text::AddressLine1)),
                                    new FormRow(QStringLiteral("Town"), binder.text(Text::Town)),
                                    new FormRow(QStringLiteral("Postcode"), binder.text(Text::Postcode)),
                                    new FormRow(QStringLiteral("Phone"), binder.text(Text::Phone)),
                                    new FormRow(QStringLiteral("Email"), binder.text(Text::Email))});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(details);
    layout->addWidget(contact);
    layout->addWidget(address);
    layout->addStretch();
    // Must come after all four row members are assigned, since refresh() dereferences each of
    // them.
    refresh();
}

// The business name and NI number rows are exact opposites through isSoleTrader(), so exactly one
// of them shows. The company number shows only for the limited-company code, and the VAT number
// follows vatRegistered. For example, a partnership shows the business name only, with neither the
// company number nor the NI number.
void AddSubcontractorStepBusiness::refresh() {
    const SubcontractorDraft& draft = m_form.draft();
    m_businessName->setVisible(!draft.isSoleTrader());
    m_companyNumber->setVisible(draft.entityType == codes::kLimitedCompany);
    m_vatNumber->setVisible(draft.vatRegistered);
    m_niNumber->setVisible(draft.isSoleTrader());
}

} // namespace vexlow

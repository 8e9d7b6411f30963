/*
 * Builds the Insurance step: provider, cover amount and optional expiry date for public liability
 * and for professional indemnity, then the right-to-work check. Every field comes from the binder
 * and is bound to the draft. The only logic here is the visibility of the right-to-work date row.
 * refresh() derives it from the draft's rightToWorkVerified, both on each tick or untick and once
 * at the end of construction.
 */
#include "features/subcontractors/add_subcontractor_step_insurance.h"

#include "features/subcontractors/add_subcontractor_fields.h"
#include "features/subcontractors/add_subcontractor_form.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_text_field.h"

#include <QVBoxLayout>

namespace vexlow {

AddSubcontractorStepInsurance::AddSubcontractorStepInsurance(SubcontractorBinder& binder,
                                                             const AddSubcontractorForm& form,
                                                             QWidget* parent)
    : QWidget(parent), m_form(form) {
    using Text = SubcontractorText;
    auto* publicLiability = new FieldGroup(
        QStringLiteral("Public Liability Insurance"),
        {new FormRow(QStringLiteral("Provider"), binder.text(Text::PublicLiabilityProvider)),
         new FormRow(QStringLiteral("Cover amount (£)"), binder.currency(Text::PublicLiabilityAmount)),
         new FormRow(
             QStringLiteral("Expiry date"),
             binder.optionalDate(&SubcontractorDraft::publicLiabilityExpiry, "public_liability_expiry"))});
    auto* indemnity = new FieldGroup(
        QStringLiteral("Professional Indemnity Insurance"),
        {new FormRow(QStringLiteral("Provider"), binder.text(Text::ProfessionalIndemnityProvider)),
         new FormRow(QStringLiteral("Cover amount (£)"), binder.currency(Text::ProfessionalIndemnityAmount)),
         new FormRow(QStringLiteral("Expiry date"),
                     binder.optionalDate(&SubcontractorDraft::professionalIndemnityExpiry,
                                         "professional_indemnity_expiry"))});
    VxCheckbox* verified = binder.flag(&SubcontractorDraft::rightToWorkVerified, "right_to_work_verified");
    // refresh() reads the draft, so the draft's rightToWorkVerified must already be updated by the
    // time this slot runs.
    connect(verified, &VxCheckbox::toggled, this, &AddSubcontractorStepInsurance::refresh);
    // Kept as a member because refresh() shows and hides it.
    m_dateVerified =
        new FormRow(QStringLiteral("Date verified"),
                    binder.optionalDate(&SubcontractorDraft::rightToWorkDate, "right_to_work_date"));
    auto* rightToWork = new FieldGroup(QStringLiteral("Right to Work"),
                                       {new FormRow(QStringLiteral("Verified"), verified), m_dateVerified});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(publicLiability);
    layout->addWidget(indemnity);
    layout->addWidget(rightToWork);
    layout->addStretch();
    // Called after m_dateVerified is set, since refresh() dereferences it.
    refresh();
}

// Only visibility changes here. Unticking hides the date row but does not clear rightToWorkDate in
// the draft.
void AddSubcontractorStepInsurance::refresh() {
    m_dateVerified->setVisible(m_form.draft().rightToWorkVerified);
}

} // namespace vexlow

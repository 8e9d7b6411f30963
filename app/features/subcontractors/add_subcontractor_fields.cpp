/*
 * Configures the subcontractor wizard's field binder with an object-name prefix, the table of
 * text-field names and the form's per-field check. The DraftFieldBinder base creates and binds the
 * controls. This constructor only passes through the draft, the names,
 * AddSubcontractorForm::fieldError and the change callback.
 */
#include "features/subcontractors/add_subcontractor_fields.h"

#include "features/subcontractors/add_subcontractor_form.h"

namespace vexlow {
namespace {

// Names of the text fields, in the order of SubcontractorText, so tests and tools can find them.
constexpr const char* kFieldNames[kSubcontractorTextCount] = {"first_name",
                                                              "last_name",
                                                              "business_name",
                                                              "company_registration_number",
                                                              "vat_number",
                                                              "utr_number",
                                                              "ni_number",
                                                              "primary_contact_name",
                                                              "primary_contact_role",
                                                              "primary_contact_phone",
                                                              "primary_contact_email",
                                                              "address_line1",
                                                              "town",
                                                              "postcode",
                                                              "phone",
                                                              "email",
                                                              "trade",
                                                              "rate_amount",
                                                              "public_liability_provider",
                                                              "public_liability_amount",
                                                              "professional_indemnity_provider",
                                                              "professional_indemnity_amount",
                                                              "vat_rate"};

} // namespace

// kFieldNames must list exactly kSubcontractorTextCount names in the order of SubcontractorText.
// The compiler rejects too many names, but too few leaves null pointers at the end, and a
// reordered enum gives fields the wrong names without any error. For example, "trade" is the name
// of Trade only while Trade is the seventeenth enumerator. fieldError is static, so it can be
// passed as a plain function pointer without a form instance.
SubcontractorBinder::SubcontractorBinder(SubcontractorDraft& draft, std::function<void()> changed)
    : DraftFieldBinder(draft, QStringLiteral("subcontractor-"), kFieldNames,
                       &AddSubcontractorForm::fieldError, std::move(changed)) {}

} // namespace vexlow

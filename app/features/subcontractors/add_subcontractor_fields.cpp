#include "features/subcontractors/add_subcontractor_fields.h"

#include "features/subcontractors/add_subcontractor_form.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"

namespace vexlow {
namespace {

// Object names of the text fields, in the order of SubcontractorText, so tests and tools can find them.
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

QString objectNameOf(const char* name) {
    return QStringLiteral("subcontractor-") + QLatin1String(name);
}

} // namespace

SubcontractorBinder::SubcontractorBinder(SubcontractorDraft& draft, std::function<void()> changed)
    : m_draft(draft), m_changed(std::move(changed)) {}

template <typename Field> Field* SubcontractorBinder::bind(Field* control, SubcontractorText field) {
    control->setObjectName(objectNameOf(kFieldNames[static_cast<std::size_t>(field)]));
    control->setValidator(
        [field](const QString& text) { return AddSubcontractorForm::fieldError(field, text); });
    QObject::connect(control, &VxTextField::edited, control, [this, field](const QString& text) {
        m_draft.text(field) = text;
        m_changed();
    });
    m_fields.insert(static_cast<int>(field), control);
    return control;
}

VxTextField* SubcontractorBinder::text(SubcontractorText field) {
    return bind(new VxTextField(m_draft.text(field)), field);
}

VxCurrencyField* SubcontractorBinder::currency(SubcontractorText field) {
    auto* control = new VxCurrencyField;
    control->setStoredText(m_draft.text(field));
    return bind(control, field);
}

VxDropdown* SubcontractorBinder::choice(QString SubcontractorDraft::*value, const char* name,
                                        const QList<VxDropdown::Item>& choices, const QString& fallback) {
    auto* control = new VxDropdown(choices, m_draft.*value);
    control->setObjectName(objectNameOf(name));
    QObject::connect(control, &VxDropdown::valueChosen, control,
                     [this, value, fallback](const QVariant& chosen) {
                         const QString picked = chosen.toString();
                         m_draft.*value = picked.isEmpty() ? fallback : picked;
                         m_changed();
                     });
    return control;
}

VxDateField* SubcontractorBinder::date(std::optional<QDate> SubcontractorDraft::*value, const char* name) {
    auto* control = new VxDateField(m_draft.*value);
    control->setObjectName(objectNameOf(name));
    control->setClearable(true);
    QObject::connect(control, &VxDateField::dateChosen, control, [this, value](const QDate& chosen) {
        m_draft.*value = chosen;
        m_changed();
    });
    QObject::connect(control, &VxDateField::dateCleared, control, [this, value] {
        m_draft.*value = std::nullopt;
        m_changed();
    });
    return control;
}

VxCheckbox* SubcontractorBinder::flag(bool SubcontractorDraft::*value, const char* name) {
    auto* control = new VxCheckbox(m_draft.*value);
    control->setObjectName(objectNameOf(name));
    QObject::connect(control, &VxCheckbox::toggled, control, [this, value](bool checked) {
        m_draft.*value = checked;
        m_changed();
    });
    return control;
}

} // namespace vexlow

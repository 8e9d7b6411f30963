#include "features/employees/add_employee_fields.h"

#include "features/employees/add_employee_form.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"

#include <QPlainTextEdit>

namespace vexlow {
namespace {

// Object names of the text fields, in the order of EmployeeText, so tests and tools can find them.
constexpr const char* kFieldNames[kEmployeeTextCount] = {"first_name",
                                                         "last_name",
                                                         "preferred_name",
                                                         "employee_number",
                                                         "ni_number",
                                                         "address_line1",
                                                         "address_line2",
                                                         "town",
                                                         "county",
                                                         "postcode",
                                                         "phone",
                                                         "email",
                                                         "emergency_contact_name",
                                                         "emergency_contact_phone",
                                                         "job_title",
                                                         "department",
                                                         "pay_rate",
                                                         "hours_per_week",
                                                         "working_days",
                                                         "regular_overtime_hours",
                                                         "holiday_entitlement",
                                                         "employer_pension",
                                                         "recruitment_source",
                                                         "recruitment_cost",
                                                         "uniform_ppe",
                                                         "training",
                                                         "tools",
                                                         "travel",
                                                         "other_overhead",
                                                         "other_notes"};

QString objectNameOf(const char* name) {
    return QStringLiteral("employee-") + QLatin1String(name);
}

QString objectNameOf(EmployeeText field) {
    return objectNameOf(kFieldNames[static_cast<std::size_t>(field)]);
}

} // namespace

DraftBinder::DraftBinder(EmployeeDraft& draft, std::function<void()> changed)
    : m_draft(draft), m_changed(std::move(changed)) {}

template <typename Field> Field* DraftBinder::bind(Field* control, EmployeeText field) {
    control->setObjectName(objectNameOf(field));
    control->setValidator([field](const QString& text) { return AddEmployeeForm::fieldError(field, text); });
    QObject::connect(control, &VxTextField::edited, control, [this, field](const QString& text) {
        m_draft.text(field) = text;
        m_changed();
    });
    m_fields.insert(static_cast<int>(field), control);
    return control;
}

VxTextField* DraftBinder::text(EmployeeText field, const QString& hint) {
    return bind(new VxTextField(m_draft.text(field), hint), field);
}

VxTextField* DraftBinder::number(EmployeeText field) {
    VxTextField* control = bind(new VxTextField(m_draft.text(field)), field);
    control->setKeyboardHints(Qt::ImhFormattedNumbersOnly);
    return control;
}

VxCurrencyField* DraftBinder::currency(EmployeeText field) {
    // A stored amount with more decimals than can be typed stays as it is, so an edit that leaves it
    // alone saves it unchanged; for the pay rate, that is no pay change.
    auto* control = new VxCurrencyField;
    control->setStoredText(m_draft.text(field));
    return bind(control, field);
}

QPlainTextEdit* DraftBinder::notes(EmployeeText field, int lines) {
    auto* control = new QPlainTextEdit(m_draft.text(field));
    control->setObjectName(objectNameOf(field));
    control->setTabChangesFocus(true);
    const int frame = 2 * (control->frameWidth() + int(control->document()->documentMargin())) + 4;
    control->setFixedHeight(lines * control->fontMetrics().lineSpacing() + frame);
    QObject::connect(control, &QPlainTextEdit::textChanged, control, [this, control, field] {
        m_draft.text(field) = control->toPlainText();
        m_changed();
    });
    return control;
}

VxDropdown* DraftBinder::choice(QString EmployeeDraft::*value, const char* name, const Choices& choices,
                                const QString& fallback) {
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

VxDateField* DraftBinder::date(std::optional<QDate> EmployeeDraft::*value, const char* name) {
    auto* control = new VxDateField(m_draft.*value);
    control->setObjectName(objectNameOf(name));
    QObject::connect(control, &VxDateField::dateChosen, control, [this, value](const QDate& chosen) {
        m_draft.*value = chosen;
        m_changed();
    });
    return control;
}

VxDateField* DraftBinder::optionalDate(std::optional<QDate> EmployeeDraft::*value, const char* name) {
    VxDateField* control = date(value, name);
    control->setClearable(true);
    QObject::connect(control, &VxDateField::dateCleared, control, [this, value] {
        m_draft.*value = std::nullopt;
        m_changed();
    });
    return control;
}

VxCheckbox* DraftBinder::flag(bool EmployeeDraft::*value, const char* name) {
    auto* control = new VxCheckbox(m_draft.*value);
    control->setObjectName(objectNameOf(name));
    QObject::connect(control, &VxCheckbox::toggled, control, [this, value](bool checked) {
        m_draft.*value = checked;
        m_changed();
    });
    return control;
}

} // namespace vexlow

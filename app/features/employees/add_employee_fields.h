#pragma once

#include "core/employment/employee_save_service.h"
#include "shared/controls/vx_dropdown.h"

#include <QHash>
#include <functional>

class QPlainTextEdit;

namespace vexlow {

class VxCheckbox;
class VxCurrencyField;
class VxDateField;
class VxTextField;

// Makes the wizard's controls, each bound to one value of the draft: a control starts with the value,
// writes every change the user makes back and then reports it, so the wizard can refresh its dirty state.
class DraftBinder final {
public:
    using Choices = QList<VxDropdown::Item>;

    DraftBinder(EmployeeDraft& draft, std::function<void()> changed);

    EmployeeDraft& draft() const { return m_draft; }
    // For changes made outside the bound controls (photo, bonus lines).
    void notifyChanged() const { m_changed(); }

    VxTextField* text(EmployeeText field, const QString& hint = {});
    VxTextField* number(EmployeeText field);
    VxCurrencyField* currency(EmployeeText field);
    QPlainTextEdit* notes(EmployeeText field, int lines);
    // A value the choices lack leaves nothing selected but stays in the draft until the user picks one;
    // a pick that reports no value stores `fallback`. `name` becomes the control's object name.
    VxDropdown* choice(QString EmployeeDraft::*value, const char* name, const Choices& choices,
                       const QString& fallback);
    VxDateField* date(std::optional<QDate> EmployeeDraft::*value, const char* name);
    // A date the user may leave out: the field can be emptied again.
    VxDateField* optionalDate(std::optional<QDate> EmployeeDraft::*value, const char* name);
    VxCheckbox* flag(bool EmployeeDraft::*value, const char* name);

    // The text field made for `field`, or null.
    VxTextField* field(EmployeeText field) const { return m_fields.value(static_cast<int>(field)); }

private:
    template <typename Field> Field* bind(Field* control, EmployeeText field);

    EmployeeDraft& m_draft;
    std::function<void()> m_changed;
    QHash<int, VxTextField*> m_fields;
};

} // namespace vexlow

#pragma once

#include "features/subcontractors/subcontractor_draft.h"
#include "shared/controls/vx_dropdown.h"

#include <QHash>
#include <functional>

namespace vexlow {

class VxCheckbox;
class VxCurrencyField;
class VxDateField;
class VxTextField;

// Makes the subcontractor wizard's controls, each bound to one value of the draft: a control starts
// with the value, writes every change the user makes back and then reports it.
class SubcontractorBinder final {
public:
    SubcontractorBinder(SubcontractorDraft& draft, std::function<void()> changed);

    VxTextField* text(SubcontractorText field);
    VxCurrencyField* currency(SubcontractorText field);
    // A pick that reports no value stores `fallback`.
    VxDropdown* choice(QString SubcontractorDraft::*value, const char* name,
                       const QList<VxDropdown::Item>& choices, const QString& fallback);
    VxDateField* date(std::optional<QDate> SubcontractorDraft::*value, const char* name);
    VxCheckbox* flag(bool SubcontractorDraft::*value, const char* name);

    // The text field made for `field`, or null.
    VxTextField* field(SubcontractorText field) const { return m_fields.value(static_cast<int>(field)); }

private:
    template <typename Field> Field* bind(Field* control, SubcontractorText field);

    SubcontractorDraft& m_draft;
    std::function<void()> m_changed;
    QHash<int, VxTextField*> m_fields;
};

} // namespace vexlow

#pragma once

#include "core/employment/employee_save_service.h"
#include "shared/controls/field_binder.h"

#include <functional>

namespace vexlow {

// Makes the employee wizard's controls, each bound to one value of the draft; the text fields are
// named "employee-<field>" and checked by the form's rules.
class EmployeeBinder final : public DraftFieldBinder<EmployeeDraft, EmployeeText> {
public:
    EmployeeBinder(EmployeeDraft& draft, std::function<void()> changed);
};

} // namespace vexlow

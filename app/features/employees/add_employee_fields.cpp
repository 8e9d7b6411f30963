/*
 * Sets up the employee wizard's field binder. EmployeeBinder adds nothing to DraftFieldBinder
 * except its constructor arguments: the "employee-" prefix, the table of field names, and
 * AddEmployeeForm's static fieldError. How controls are made and bound comes entirely from the
 * base template. The table is indexed by EmployeeText, so a new text field needs a name at its
 * matching position.
 */
#include "features/employees/add_employee_fields.h"

#include "features/employees/add_employee_form.h"

namespace vexlow {
namespace {

// Names of the text fields, in the order of EmployeeText, so tests and tools can find them.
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

} // namespace

// Putting the prefix before a table name gives object names such as "employee-ni_number". Passing
// AddEmployeeForm::fieldError means the binder marks a field with the same messages that
// validateStep reports. `changed` is moved into the base and is not kept here. The table's size is
// kEmployeeTextCount, so listing more names fails to compile, while listing fewer leaves the
// remaining entries null.
EmployeeBinder::EmployeeBinder(EmployeeDraft& draft, std::function<void()> changed)
    : DraftFieldBinder(draft, QStringLiteral("employee-"), kFieldNames, &AddEmployeeForm::fieldError,
                       std::move(changed)) {}

} // namespace vexlow

#pragma once

#include "core/employment/employee_save_service.h"
#include "core/models/bonus_line.h"
#include "core/models/company_defaults.h"

#include <QList>
#include <optional>

namespace vexlow {

// What the employee wizard starts a new employee with: the company's defaults in force for the hours,
// days, holiday, pension and overheads, the wizard's own values where the company has none.
EmployeeDraft draftForNewEmployee(const std::optional<CompanyDefaults>& defaults);

// What the employee wizard holds when it opens a stored employee with the current record at a company
// and that record's current bonus lines.
EmployeeDraft draftOfStoredEmployee(const Employee& employee, const std::optional<EmploymentRecord>& record,
                                    const QList<BonusLine>& bonuses);

} // namespace vexlow

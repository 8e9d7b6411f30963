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
// The company's defaults written over those of a new employee's draft.
void applyCompanyDefaults(EmployeeDraft& draft, const CompanyDefaults& defaults);

// What the employee wizard holds when it opens a stored employee with the current record at a company
// and that record's current bonus lines; without a record the pay terms are a new employee's.
EmployeeDraft draftOfStoredEmployee(const Employee& employee, const std::optional<EmploymentRecord>& record,
                                    const QList<BonusLine>& bonuses);
// Stored bonus lines as the wizard shows them: the amount (or percentage) with two decimals.
QList<BonusEntry> bonusEntriesOf(const QList<BonusLine>& lines);

} // namespace vexlow

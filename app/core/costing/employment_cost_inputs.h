#pragma once

#include "core/costing/labour_cost_calculator.h"
#include "core/models/bonus_line.h"
#include "core/models/company_defaults.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"

#include <QList>
#include <optional>

namespace vexlow {

// The NI reliefs that depend on the employee's age on `today`; an unknown age gives neither.
struct AgeReliefs {
    bool isUnder21 = false;
    bool isApprenticeUnder25 = false; // only for records marked as an apprenticeship
};
AgeReliefs ageReliefs(const Employee& employee, const EmploymentRecord& record, const QDate& today);
// The same reliefs for an age already worked out (none when unknown).
AgeReliefs ageReliefs(const std::optional<int>& age, const EmploymentRecord& record);

// The calculator inputs of an employment record under the company's rates: the record's pay, hours,
// holiday, pension, overtime (multiplier 1.5 when none), the five annual overheads and NI exemption.
// The one-off recruitment cost is left out, as every employee cost figure leaves it out.
LabourCostInputs employmentCostInputs(const EmploymentRecord& record, const CompanyDefaults& defaults,
                                      const QList<BonusLine>& bonusLines, const AgeReliefs& reliefs);

// The cost engine's annual base pay of the record, which depends on its pay terms alone.
double annualBasePay(const EmploymentRecord& record);
// What an hour of the record's contracted time costs in base pay: the rate itself for hourly pay, else the
// annual base pay spread over the contracted hours of a year (a salary is not an hourly rate). 0 when the
// record has no contracted hours.
double hourlyBasePay(const EmploymentRecord& record);

} // namespace vexlow

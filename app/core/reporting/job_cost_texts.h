#pragma once

#include "core/reporting/job_cost_comparison.h"

#include <QString>

// What the job comparison says around its table, the same on screen and on paper.
namespace vexlow::job_cost_texts {

// "80 hours (10 days of 8 hours), 01/09/2025 to 12/09/2025".
QString work(const JobWork& work);
// "Priya Lakhani (subcontractor)", "Jamal Osei (employee)", "Electrician (4 employees)".
QString candidate(const JobCandidate& candidate);
// "£3,600.00", or "—" without a cost.
QString cost(const std::optional<double>& amount);
// Whether VAT was added.
QString vat(bool reclaimed);
// How employees were costed: the productive-time settings in force.
QString employeesCosted(const CompanyProductiveTime& basis);

} // namespace vexlow::job_cost_texts

#pragma once

#include "core/demo_data/demo_data_catalogue.h"
#include "core/demo_data/demo_data_projects.h"
#include "core/demo_data/demo_data_subcontractors.h"
#include "core/models/company.h"
#include "core/models/company_defaults.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/models/project.h"
#include "core/models/subcontractor.h"
#include "core/models/subcontractor_company_link.h"

#include <cstddef>

// Turns the built-in demo tables into the records the demo install stores.
namespace vexlow::demo {

Company companyRecord(const DemoCompany& company);
CompanyDefaults defaultsRecord(qint64 companyId);
// The employee holding role `roleIndex` of the company at `companyIndex`; names, dates of birth,
// addresses, NI and phone numbers follow from the position 10 × companyIndex + roleIndex.
Employee employeeRecord(std::size_t companyIndex, std::size_t roleIndex);
EmploymentRecord employmentRecord(const DemoRole& role, qint64 employeeId, qint64 companyId);
Subcontractor subcontractorRecord(const DemoSubcontractor& subcontractor);
SubcontractorCompanyLink linkRecord(const DemoSubcontractor& subcontractor, qint64 subcontractorId,
                                    qint64 companyId);
Project projectRecord(const DemoProject& project, qint64 companyId);

} // namespace vexlow::demo

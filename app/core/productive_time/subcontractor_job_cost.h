#pragma once

#include "core/models/subcontractor_company_link.h"
#include "core/productive_time/job_work.h"

#include <QString>

namespace vexlow {

// What a subcontractor costs the company for the work under the terms of its current link. CIS deductions
// are withheld from the subcontractor's pay and passed to HMRC: they are not a cost and never enter it.
struct SubcontractorJobCost {
    double labour = 0;   // hourly rate x hours, day rate x days, or the agreed price
    double expenses = 0; // the link's travel, material and other expenses, once for the job
    double vat = 0;      // at the link's rate, only when the company cannot reclaim it
    QString basis;       // how the labour was priced: "£45.00 an hour x 80 hours"

    double total() const { return labour + expenses + vat; }
};

// The labour by the link's rate type ("hourly", "day_rate"; any other, "fixed" among them, is a price as
// agreed for the job, whatever its hours), plus expenses, plus VAT when `vatReclaimed` is false.
SubcontractorJobCost subcontractorJobCost(const SubcontractorCompanyLink& link, const JobWork& work,
                                          bool vatReclaimed);

} // namespace vexlow

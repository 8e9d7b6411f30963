#pragma once

#include "core/employment/employee_save_service.h"
#include "core/models/company.h"
#include "shared/controls/wizard_review.h"

#include <QList>

namespace vexlow {

// What the review step (the fifth) lists for `draft`, group by group.
QList<ReviewSection> reviewSections(const EmployeeDraft& draft, const QList<Company>& companies);

} // namespace vexlow

#pragma once

#include "features/subcontractors/subcontractor_draft.h"

#include <QList>
#include <QString>
#include <utility>

namespace vexlow {

// The label/value rows the review lists for `draft`.
QList<std::pair<QString, QString>> subcontractorReviewRows(const SubcontractorDraft& draft);

} // namespace vexlow

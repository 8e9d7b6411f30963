#pragma once

#include "features/subcontractors/subcontractor_draft.h"
#include "shared/controls/field_binder.h"

#include <functional>

namespace vexlow {

// Makes the subcontractor wizard's controls, each bound to one value of the draft; the text fields are
// named "subcontractor-<field>" and checked by the form's rules.
class SubcontractorBinder final : public DraftFieldBinder<SubcontractorDraft, SubcontractorText> {
public:
    SubcontractorBinder(SubcontractorDraft& draft, std::function<void()> changed);
};

} // namespace vexlow

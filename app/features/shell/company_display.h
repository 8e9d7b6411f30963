#pragma once

#include "core/models/company.h"

namespace vexlow {

// How a company is named on screen: its trading name when it has one, else its name.
QString companyDisplayName(const Company& company);

} // namespace vexlow

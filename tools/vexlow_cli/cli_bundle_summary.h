#pragma once

#include "core/bundle/bundle_preview.h"

#include <nlohmann/json.hpp>

namespace vexlow::cli {

// What a bundle holds, as the import dialog lists it:
// {"companies": [{"displayName", "employees", "subcontractors", "projects"}, ...]}.
nlohmann::ordered_json bundleSummary(const BundlePreview& preview);

} // namespace vexlow::cli

/*
 * Maps a decrypted bundle preview to a JSON list of its companies with display name and the three
 * counts, in the preview's order.
 */
#include "cli_bundle_summary.h"

namespace vexlow::cli {

nlohmann::ordered_json bundleSummary(const BundlePreview& preview) {
    nlohmann::ordered_json companies = nlohmann::ordered_json::array();
    for (const BundleCompanyPreview& company : preview.companies)
        companies.push_back({{"displayName", company.displayName.toStdString()},
                             {"employees", company.employeeCount},
                             {"subcontractors", company.subcontractorCount},
                             {"projects", company.projectCount}});
    // A preview with no companies still gives {"companies": []} because the array was created
    // explicitly rather than left null.
    return {{"companies", companies}};
}

} // namespace vexlow::cli

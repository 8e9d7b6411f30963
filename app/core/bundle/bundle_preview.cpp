/*
 * Checks that a decrypted bundle document has the expected layout, and builds the per-company
 * summary the import dialog lists. hasBundleShape has to accept the document before
 * makeBundlePreview runs, because previewOf reads members with at(), which throws when a key is
 * missing, and sizeOf counts them as arrays.
 */
#include "core/bundle/bundle_preview.h"

#include "core/models/company.h"

#include <algorithm>

namespace vexlow {
namespace {

using Json = nlohmann::ordered_json;

bool hasArray(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_array();
}

bool isCompanyEntry(const Json& entry) {
    if (!entry.is_object())
        return false;
    const auto company = entry.find("company");
    // An empty array is enough, so a company with no employees, subcontractors or projects still
    // passes.
    return company != entry.end() && company->is_object() && hasArray(entry, "employees") &&
           hasArray(entry, "subcontractors") && hasArray(entry, "projects");
}

QString textOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    // A missing or non-string value gives an empty QString, so a name stored as the number 42
    // reads as blank and does not fail.
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                       : QString();
}

int sizeOf(const Json& array) {
    return static_cast<int>(array.size());
}

BundleCompanyPreview previewOf(const Json& entry) {
    const Json& company = entry.at("company");
    return {Company::displayNameOf(textOf(company, "name"), textOf(company, "trading_name")),
            sizeOf(entry.at("employees")), sizeOf(entry.at("subcontractors")), sizeOf(entry.at("projects"))};
}

} // namespace

bool hasBundleShape(const Json& document) {
    if (!document.is_object() || !hasArray(document, "companies"))
        return false;
    const Json& companies = document.at("companies");
    // all_of over an empty array is true, so a document with no companies passes and previews as
    // an empty list.
    return std::all_of(companies.begin(), companies.end(), isCompanyEntry);
}

BundlePreview makeBundlePreview(Json document) {
    BundlePreview preview;
    for (const Json& entry : document.at("companies"))
        preview.companies.append(previewOf(entry));
    // Moved only after the loop, which still reads from document.
    preview.document = std::move(document);
    return preview;
}

} // namespace vexlow

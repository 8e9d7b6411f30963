#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

namespace vexlow {

// What the import dialog lists for one company entry of a bundle.
struct BundleCompanyPreview {
    QString displayName;
    int employeeCount = 0;
    int subcontractorCount = 0;
    int projectCount = 0;
};

// A decrypted bundle: the document itself, kept for the import, and one entry per company in document order.
struct BundlePreview {
    nlohmann::ordered_json document;
    QList<BundleCompanyPreview> companies;
};

// True for an object whose "companies" is an array of objects, each with a "company" object and
// "employees", "subcontractors" and "projects" arrays.
bool hasBundleShape(const nlohmann::ordered_json& document);

// The preview of a document of that shape.
BundlePreview makeBundlePreview(nlohmann::ordered_json document);

} // namespace vexlow

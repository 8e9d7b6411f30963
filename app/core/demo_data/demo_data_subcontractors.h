#pragma once

#include <cstddef>
#include <span>

namespace vexlow::demo {

// A fictional subcontractor and its terms, the same with every company it is linked to.
// A sole trader has names; a trading name or a company name goes in businessName. Absent texts are null.
struct DemoSubcontractor {
    const char* entityType;
    const char* firstName;
    const char* lastName;
    const char* businessName;
    const char* phone;
    const char* email;
    const char* town;
    const char* postcode;
    const char* trade;
    const char* rateType;
    double rateAmount;
    std::span<const std::size_t> linkedCompanies; // 0-based positions in demoCompanies()
};

// Five subcontractors, in installation order.
std::span<const DemoSubcontractor> demoSubcontractors();

} // namespace vexlow::demo

#pragma once

#include <cstddef>
#include <span>

namespace vexlow::demo {

// A fictional project; its number is "<company prefix>-<year>-<three-digit sequence>".
struct DemoProject {
    std::size_t companyIndex; // 0-based position in demoCompanies()
    const char* projectName;
    int year;
    int sequence;
    const char* clientName;
    double quotedValue;
    const char* startDate;
    const char* expectedEndDate;
    const char* status; // "completed" or "active"
};

// Twenty-eight projects in company order: three per company, two for the sixth and the eighth.
std::span<const DemoProject> demoProjects();

} // namespace vexlow::demo

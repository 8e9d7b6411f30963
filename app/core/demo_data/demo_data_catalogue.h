#pragma once

#include <cstddef>
#include <span>

// Built-in tables of the demo data set: entirely fictional companies, roles and people. Texts are
// UTF-8 and dates ISO "yyyy-MM-dd"; company references are 0-based positions in demoCompanies().
namespace vexlow::demo {

struct DemoCompany {
    const char* name;
    const char* industry;
    const char* addressLine1;
    const char* town;
    const char* postcode;
    const char* phone;
    const char* email;
    const char* registrationNumber;
    // Starts the company's employee numbers (APX001) and project numbers (APX-2024-001).
    const char* prefix;
};

struct DemoRole {
    const char* jobTitle;
    bool salaried; // an annual salary, else an hourly rate
    double rate;   // pounds a year for a salary, pounds an hour otherwise
    bool apprentice;
    double tools; // annual tools allowance in pounds
};

struct DemoPerson {
    const char* firstName;
    const char* lastName;
};

struct DemoHomeAddress {
    const char* addressLine1;
    const char* postcode;
};

inline constexpr std::size_t kDemoRolesPerCompany = 10;

// Ten companies, in installation order.
std::span<const DemoCompany> demoCompanies();
// The ten roles of the company at `companyIndex`; the first is its salaried manager or director.
std::span<const DemoRole, kDemoRolesPerCompany> demoRoles(std::size_t companyIndex);
// Thirty name pairs and thirty dates of birth between 1970 and 1995, used by position.
std::span<const DemoPerson> demoPeople();
std::span<const char* const> demoBirthDates();
// Five dates of birth in 2006 and 2007 for apprentices.
std::span<const char* const> demoApprenticeBirthDates();
// Fifteen street addresses with their postcodes.
std::span<const DemoHomeAddress> demoHomeAddresses();
// Domain of every demo employee's e-mail address.
const char* demoMailDomain();

} // namespace vexlow::demo

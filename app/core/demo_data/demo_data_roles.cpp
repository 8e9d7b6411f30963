/*
 * Holds the fixed role table for the demo companies and hands out one company's list at a time.
 * The table is a compile-time array of ten role lists in company order. Each entry gives a job
 * title, whether the role is salaried, its pay rate, whether it is an apprentice post, and a tools
 * cost. demoRoles is the only way in. The records code reads each entry to build an employee's
 * employment terms and chooses the birth-date list from the apprentice flag.
 */
#include "core/demo_data/demo_data_catalogue.h"

#include <array>

namespace vexlow::demo {
namespace {

using RoleList = std::array<DemoRole, kDemoRolesPerCompany>;

// Named booleans make the positional initialisers below read as words. kSalary and kApprentice are
// both true, and kHourly and kQualified are both false, so the compiler treats each pair as the
// same value; only its place in an entry decides which field it sets.
constexpr bool kSalary = true;
constexpr bool kHourly = false;
constexpr bool kApprentice = true;
constexpr bool kQualified = false;

// Each list holds ten entries. It begins with its one salaried role, whose rate is an annual
// salary and whose tools cost is zero, and it ends with one or two apprentices. The fifth field is
// the tools cost copied into the employment record. Apprentice entries also raise the training
// cost from 150 to 500 and get a later start date. Roles are indexed by position, so reordering
// entries changes which person, birth date and employee number each role receives.
constexpr std::array<RoleList, 10> kRoles{{
    {{
        {"Contracts Manager", kSalary, 48000, kQualified, 0},
        {"Roofing Supervisor", kHourly, 26.00, kQualified, 300},
        {"Lead Roofer", kHourly, 23.00, kQualified, 350},
        {"Roofer", kHourly, 21.00, kQualified, 300},
        {"Roofer", kHourly, 20.00, kQualified, 300},
        {"Roofer", kHourly, 19.00, kQualified, 300},
        {"Roofer", kHourly, 18.00, kQualified, 300},
        {"Labourer", kHourly, 13.50, kQualified, 100},
        {"Roofing Apprentice", kHourly, 10.90, kApprentice, 150},
        {"Roofing Apprentice", kHourly, 10.90, kApprentice, 150},
    }},
    {{
        {"Operations Manager", kSalary, 52000, kQualified, 0},
        {"Electrical Supervisor", kHourly, 28.00, kQualified, 500},
        {"Senior Electrician", kHourly, 27.00, kQualified, 500},
        {"Senior Electrician", kHourly, 25.50, kQualified, 500},
        {"Electrician", kHourly, 24.00, kQualified, 450},
        {"Electrician", kHourly, 23.00, kQualified, 450},
        {"Electrician", kHourly, 22.00, kQualified, 400},
        {"Electrician", kHourly, 20.00, kQualified, 400},
        {"Electrical Apprentice", kHourly, 10.90, kApprentice, 200},
        {"Electrical Apprentice", kHourly, 11.40, kApprentice, 200},
    }},
    {{
        {"Managing Director", kSalary, 55000, kQualified, 0},
        {"Plumbing Supervisor", kHourly, 25.00, kQualified, 350},
        {"Gas Engineer", kHourly, 24.50, kQualified, 450},
        {"Gas Engineer", kHourly, 23.50, kQualified, 450},
        {"Heating Engineer", kHourly, 22.00, kQualified, 400},
        {"Plumber", kHourly, 20.50, kQualified, 350},
        {"Plumber", kHourly, 19.50, kQualified, 350},
        {"Plumber's Mate", kHourly, 14.00, kQualified, 150},
        {"Plumbing Apprentice", kHourly, 10.90, kApprentice, 150},
        {"Plumbing Apprentice", kHourly, 11.20, kApprentice, 150},
    }},
    {{
        {"Site Manager", kSalary, 50000, kQualified, 0},
        {"Groundworks Foreman", kHourly, 24.00, kQualified, 200},
        {"Plant Operator", kHourly, 21.50, kQualified, 150},
        {"Plant Operator", kHourly, 20.50, kQualified, 150},
        {"Pipelayer", kHourly, 19.00, kQualified, 200},
        {"Groundworker", kHourly, 18.50, kQualified, 200},
        {"Groundworker", kHourly, 17.50, kQualified, 200},
        {"Labourer", kHourly, 13.50, kQualified, 100},
        {"Labourer", kHourly, 13.00, kQualified, 100},
        {"Groundworks Apprentice", kHourly, 10.90, kApprentice, 150},
    }},
    {{
        {"Workshop Director", kSalary, 46000, kQualified, 0},
        {"Joinery Supervisor", kHourly, 24.00, kQualified, 400},
        {"Bench Joiner", kHourly, 22.00, kQualified, 450},
        {"Site Carpenter", kHourly, 21.50, kQualified, 400},
        {"Bench Joiner", kHourly, 21.00, kQualified, 450},
        {"Site Carpenter", kHourly, 20.00, kQualified, 400},
        {"CNC Machinist", kHourly, 19.50, kQualified, 200},
        {"Labourer", kHourly, 13.25, kQualified, 100},
        {"Joinery Apprentice", kHourly, 10.90, kApprentice, 200},
        // Paid below the minimum wage: 20 years old and past the first year, so the 18 to 20 rate applies.
        {"Joinery Apprentice", kHourly, 9.00, kApprentice, 200},
    }},
    {{
        {"Operations Director", kSalary, 58000, kQualified, 0},
        {"Mechanical Supervisor", kHourly, 28.50, kQualified, 450},
        {"HVAC Engineer", kHourly, 27.00, kQualified, 500},
        {"Refrigeration Engineer", kHourly, 26.50, kQualified, 500},
        {"HVAC Engineer", kHourly, 26.00, kQualified, 500},
        {"Pipefitter", kHourly, 22.50, kQualified, 350},
        {"Pipefitter", kHourly, 21.50, kQualified, 350},
        {"Ductwork Installer", kHourly, 19.00, kQualified, 250},
        {"Mechanical Mate", kHourly, 14.50, kQualified, 150},
        {"HVAC Apprentice", kHourly, 10.90, kApprentice, 200},
    }},
    {{
        {"Project Manager", kSalary, 54000, kQualified, 0},
        {"Site Supervisor", kHourly, 26.00, kQualified, 250},
        {"Bricklayer", kHourly, 23.00, kQualified, 350},
        {"Bricklayer", kHourly, 22.00, kQualified, 350},
        {"Carpenter", kHourly, 21.50, kQualified, 400},
        {"Plasterer", kHourly, 21.00, kQualified, 300},
        {"Multi-Trade Operative", kHourly, 18.50, kQualified, 250},
        {"Labourer", kHourly, 13.50, kQualified, 100},
        {"Labourer", kHourly, 13.00, kQualified, 100},
        {"Construction Apprentice", kHourly, 10.90, kApprentice, 150},
    }},
    {{
        {"Contracts Manager", kSalary, 47000, kQualified, 0},
        {"Scaffold Supervisor", kHourly, 25.00, kQualified, 300},
        {"Advanced Scaffolder", kHourly, 23.50, kQualified, 300},
        {"Advanced Scaffolder", kHourly, 22.50, kQualified, 300},
        {"Scaffolder", kHourly, 21.00, kQualified, 250},
        {"Scaffolder", kHourly, 20.00, kQualified, 250},
        {"Scaffolder", kHourly, 19.00, kQualified, 250},
        {"Scaffold Labourer", kHourly, 14.00, kQualified, 100},
        {"Scaffolding Apprentice", kHourly, 10.90, kApprentice, 150},
        {"Scaffolding Apprentice", kHourly, 11.10, kApprentice, 150},
    }},
    {{
        {"General Manager", kSalary, 45000, kQualified, 0},
        {"Installation Supervisor", kHourly, 23.50, kQualified, 300},
        {"Senior Glazier", kHourly, 22.00, kQualified, 350},
        {"Glazier", kHourly, 20.50, kQualified, 300},
        {"Glazier", kHourly, 19.50, kQualified, 300},
        {"Glazier", kHourly, 18.50, kQualified, 300},
        {"Fabricator", kHourly, 17.00, kQualified, 150},
        {"Glazing Labourer", kHourly, 13.25, kQualified, 100},
        {"Glazing Apprentice", kHourly, 10.90, kApprentice, 150},
        {"Glazing Apprentice", kHourly, 11.00, kApprentice, 150},
    }},
    {{
        {"Engineering Director", kSalary, 62000, kQualified, 0},
        {"Civils Foreman", kHourly, 27.00, kQualified, 250},
        {"Site Engineer", kHourly, 25.00, kQualified, 200},
        {"Plant Operator", kHourly, 22.00, kQualified, 150},
        {"Plant Operator", kHourly, 21.00, kQualified, 150},
        {"Steel Fixer", kHourly, 20.00, kQualified, 250},
        {"Civils Operative", kHourly, 18.50, kQualified, 200},
        {"Civils Operative", kHourly, 17.50, kQualified, 200},
        {"Labourer", kHourly, 13.50, kQualified, 100},
        {"Civil Engineering Apprentice", kHourly, 10.90, kApprentice, 150},
    }},
}};

} // namespace

// Returns a fixed-size view of the company's list. std::array::at throws std::out_of_range for an
// index of ten or more rather than reading past the table. The view refers to static storage, so
// it stays valid for the whole run.
std::span<const DemoRole, kDemoRolesPerCompany> demoRoles(std::size_t companyIndex) {
    return kRoles.at(companyIndex);
}

} // namespace vexlow::demo

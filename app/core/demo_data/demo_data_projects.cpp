/*
 * Lists the demo projects as one constexpr table and returns it as a span over static storage.
 * Entries are grouped by company position, from 0 to 9 in ascending order, with two or three
 * projects for each company and twenty-eight in all. Within a company, the year and number pair
 * starts again at 1 for each year.
 */
#include "core/demo_data/demo_data_projects.h"

#include <array>

namespace vexlow::demo {
namespace {

// Each entry gives a position in demoCompanies(), a title, a year and a number, an organisation
// name, a whole-number amount from 38900 to 1240000, ISO start and end dates, and a status. Read
// with the company prefix, the year and number fit the APX-2024-001 pattern. Every start date
// falls in the entry's own year and comes before its end date. Status is only "completed" or
// "active": each completed project ends by 2025-02-28 and each active one on 2025-05-30 or later,
// so a 2024 project can still be active, as the Meadowhall and Govan entries show.
constexpr std::array<DemoProject, 28> kProjects{{
    {0, "Harcourt Terrace Re-roof", 2024, 1, "Lindqvist Property Management", 86500, "2024-03-04",
     "2024-06-28", "completed"},
    {0, "St Aldric's School Flat Roof", 2024, 2, "Fenwick Education Trust", 142000, "2024-07-15",
     "2024-10-31", "completed"},
    {0, "Quayside Lofts Slate Roof", 2025, 1, "Marlowe Residential Ltd", 214750, "2025-02-03", "2025-09-26",
     "active"},
    {1, "Ancoats Mill Rewire", 2024, 1, "Cottonfield Developments Ltd", 178000, "2024-02-12", "2024-08-30",
     "completed"},
    {1, "Riverside Medical Centre Lighting Upgrade", 2024, 2, "Irwell Health Properties", 64300, "2024-09-09",
     "2024-12-13", "completed"},
    {1, "Trafford Depot EV Charging", 2025, 1, "Northway Logistics Ltd", 96800, "2025-01-20", "2025-07-25",
     "active"},
    {2, "Headingley Terrace Boiler Replacements", 2024, 1, "Aireside Housing Association", 58400,
     "2024-04-08", "2024-07-19", "completed"},
    {2, "Roundhay Care Home Heating", 2024, 2, "Oakmere Care Group", 121500, "2024-08-05", "2025-01-31",
     "completed"},
    {2, "Calls Landing Apartments First Fix", 2025, 1, "Wharfeside Homes Ltd", 187200, "2025-03-03",
     "2025-11-28", "active"},
    {3, "Digbeth Warehouse Slab", 2024, 1, "Tameway Industrial Ltd", 264000, "2024-01-15", "2024-05-31",
     "completed"},
    {3, "Kings Norton Housing Phase 1 Drainage", 2024, 2, "Bournbrook Homes", 312500, "2024-06-10",
     "2024-12-20", "completed"},
    {3, "Longbridge Retail Park Car Park", 2025, 1, "Lickey Estates Ltd", 438000, "2025-02-17", "2025-10-31",
     "active"},
    {4, "Clifton Townhouse Sash Windows", 2024, 1, "Averill Family Trust", 38900, "2024-03-11", "2024-05-24",
     "completed"},
    {4, "Harbourside Restaurant Fit-out", 2024, 2, "Tidewater Hospitality Ltd", 74600, "2024-09-02",
     "2024-11-29", "completed"},
    {4, "Stokes Croft Library Shelving", 2025, 1, "Avonmere Community Trust", 52300, "2025-01-13",
     "2025-05-30", "active"},
    {5, "Kelham Island Office Air Conditioning", 2024, 1, "Don Valley Offices Ltd", 146000, "2024-02-05",
     "2024-07-26", "completed"},
    {5, "Meadowhall Cold Store Refrigeration", 2024, 2, "Coldharbour Foods Ltd", 228500, "2024-09-16",
     "2025-06-27", "active"},
    {6, "Toxteth Community Hall Extension", 2024, 1, "Princes Park Community Trust", 392000, "2024-01-08",
     "2024-09-27", "completed"},
    {6, "Wavertree Dental Practice Refurbishment", 2024, 2, "Picton Dental Group", 118750, "2024-10-07",
     "2025-02-28", "completed"},
    {6, "Baltic Triangle Studio Conversion", 2025, 1, "Mersey Creative Spaces Ltd", 546000, "2025-03-10",
     "2026-01-30", "active"},
    {7, "Grainger Street Facade Scaffold", 2024, 1, "Tynebridge Restoration Ltd", 72400, "2024-04-15",
     "2024-10-18", "completed"},
    {7, "Gateshead Quays Crane Access", 2025, 1, "Saltwell Build Partners", 138900, "2025-01-06",
     "2025-08-29", "active"},
    {8, "Lace Market Shopfront Glazing", 2024, 1, "Hockley Retail Holdings", 44800, "2024-05-06",
     "2024-07-12", "completed"},
    {8, "Beeston Primary Curtain Walling", 2024, 2, "Trentside Schools Partnership", 167300, "2024-07-22",
     "2024-12-20", "completed"},
    {8, "Sneinton Apartments Window Replacement", 2025, 1, "Colwick Housing Ltd", 209600, "2025-02-24",
     "2025-09-19", "active"},
    {9, "Clydeside Cycle Path Bridge", 2024, 1, "Kelvinside Active Travel Partnership", 486000, "2024-03-18",
     "2024-11-29", "completed"},
    {9, "Govan Flood Defence Works", 2024, 2, "Clyde Waterfront Alliance", 1240000, "2024-06-03",
     "2025-05-30", "active"},
    {9, "Cambuslang Junction Resurfacing", 2025, 1, "Lanark Roads Partnership", 355500, "2025-03-17",
     "2025-10-24", "active"},
}};

} // namespace

// The span covers all twenty-eight entries and stays valid for the life of the program, since the
// table is static.
std::span<const DemoProject> demoProjects() {
    return kProjects;
}

} // namespace vexlow::demo

/*
 * Holds five fictional subcontractors in one constant table and hands them out as a read-only
 * span. Each entry's linked companies refer to one of the small position arrays above it. Those
 * arrays and the table are both static constants, so the returned span and the spans inside it
 * stay valid for the whole run.
 */
#include "core/demo_data/demo_data_subcontractors.h"

#include <array>

namespace vexlow::demo {
namespace {

// Company positions shared by the entries below, each entry taking one array by reference.
// kPlantCompanies and kWasteCompanies hold four positions and the others hold three.
constexpr std::array<std::size_t, 3> kDemolitionCompanies{0, 3, 6};
constexpr std::array<std::size_t, 4> kPlantCompanies{3, 4, 7, 9};
constexpr std::array<std::size_t, 3> kTrafficCompanies{3, 7, 9};
constexpr std::array<std::size_t, 3> kElectricalCompanies{1, 5, 6};
constexpr std::array<std::size_t, 4> kWasteCompanies{0, 3, 6, 8};

// "day_rate" is the stored form of a daily rate, the one the subcontractor screens offer and cost.
constexpr std::array<DemoSubcontractor, 5> kSubcontractors{{
    {"sole_trader", "Gareth", "Pennington", nullptr, "07700 900201", "gareth@pennington-demolition.example",
     "Wolverhampton", "WV10 9QS", "Demolition", "day_rate", 320.00, kDemolitionCompanies},
    {"limited_company", nullptr, nullptr, "Hollins Plant Hire Ltd", "0121 496 0881",
     "hire@hollins-plant.example", "Birmingham", "B7 5DJ", "Plant & Machinery", "day_rate", 550.00,
     kPlantCompanies},
    {"limited_company", nullptr, nullptr, "Wayguard Traffic Management Ltd", "0191 498 0317",
     "bookings@wayguard-traffic.example", "Gateshead", "NE8 3HZ", "Traffic Management", "day_rate", 480.00,
     kTrafficCompanies},
    {"sole_trader", "Priya", "Lakhani", "Lakhani Electrical Contracting", "07700 900202",
     "priya@lakhani-electrical.example", "Stockport", "SK4 2LR", "Electrical Subcontract", "hourly", 45.00,
     kElectricalCompanies},
    {"limited_company", nullptr, nullptr, "Cleardown Waste Solutions Ltd", "0116 496 0608",
     "collections@cleardown-waste.example", "Leicester", "LE4 9HA", "Waste Management", "fixed", 280.00,
     kWasteCompanies},
}};

} // namespace

// Returns a view over the constant table in its written order, without copying any entry.
std::span<const DemoSubcontractor> demoSubcontractors() {
    return kSubcontractors;
}

} // namespace vexlow::demo

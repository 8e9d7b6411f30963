/*
 * Holds the demo data set in fixed constexpr arrays and hands each one out as a read-only span
 * over static storage, so a caller can keep the span for the life of the program. Positions carry
 * meaning: names and birth dates are paired by index, and companies are referred to by their place
 * in the company table. New entries can be appended, but reordering or removing one shifts every
 * reference that comes after it.
 */
#include "core/demo_data/demo_data_catalogue.h"

#include <array>

namespace vexlow::demo {
namespace {

// Landlines are from the ranges reserved for drama; e-mail domains are under the reserved .example.
constexpr std::array<DemoCompany, 10> kCompanies{{
    {"Apexline Roofing Ltd", "Roofing", "14 Tanner's Reach", "London", "SE16 4RT", "020 7946 0371",
     "office@apexline-roofing.example", "12340001", "APX"},
    {"Merrow Electrical Services Ltd", "Electrical", "Unit 6, Cobden Trade Park", "Manchester", "M12 5GH",
     "0161 496 0284", "hello@merrow-electrical.example", "12340002", "MER"},
    {"Northgate Plumbing & Heating Ltd", "Plumbing & Heating", "27 Kirkstall Mews", "Leeds", "LS5 3QB",
     "0113 496 0519", "enquiries@northgate-heating.example", "12340003", "NPH"},
    {"Corran Groundworks Ltd", "Groundworks", "Yard 3, Hadley Lane", "Birmingham", "B9 4TW", "0121 496 0647",
     "office@corran-groundworks.example", "12340004", "CGW"},
    {"Saltmarsh Lane Joinery Ltd", "Joinery", "2 Feeder Wharf", "Bristol", "BS2 0UX", "0117 496 0158",
     "workshop@saltmarsh-joinery.example", "12340005", "SLJ"},
    {"Pennock Mechanical Services Ltd", "HVAC & Mechanical", "41 Attercliffe Works", "Sheffield", "S9 2LP",
     "0114 496 0723", "service@pennock-mechanical.example", "12340006", "PMS"},
    {"Rowanhill Construction Ltd", "General Construction", "9 Brunswick Quay", "Liverpool", "L3 4BN",
     "0151 496 0415", "info@rowanhill-construction.example", "12340007", "RCL"},
    {"Aldertyne Scaffolding Ltd", "Scaffolding", "Unit 12, Skinnerburn Depot", "Newcastle upon Tyne",
     "NE4 7AS", "0191 498 0862", "hire@aldertyne-scaffolding.example", "12340008", "ATL"},
    {"Clearvale Glazing Ltd", "Glazing", "18 Lenton Sidings", "Nottingham", "NG7 2NF", "0115 496 0934",
     "sales@clearvale-glazing.example", "12340009", "CVG"},
    {"Braeburn Civil Engineering Ltd", "Civil Engineering", "5 Kelvinhaugh Gate", "Glasgow", "G3 8PR",
     "0141 496 0206", "projects@braeburn-civils.example", "12340010", "BCE"},
}};

// The declared size must match the number of entries. More entries fail to compile, while fewer
// leave the trailing entries holding null pointers.
constexpr std::array<DemoPerson, 30> kPeople{{
    {"Daniel", "Ashworth"},  {"Megan", "Trelawny"},   {"Callum", "Fairbairn"}, {"Aisha", "Rahman"},
    {"Thomas", "Blackwood"}, {"Sophie", "Okafor"},    {"Liam", "Henshaw"},     {"Chloe", "Pemberton"},
    {"Ryan", "McAllister"},  {"Hannah", "Whitlock"},  {"Jamal", "Osei"},       {"Emily", "Drummond"},
    {"Connor", "Bradshaw"},  {"Zara", "Hussain"},     {"Luke", "Penhaligon"},  {"Grace", "Kowalski"},
    {"Nathan", "Greaves"},   {"Amelia", "Thornbury"}, {"Kieran", "Doyle"},     {"Priyanka", "Mistry"},
    {"Samuel", "Ridley"},    {"Lucy", "Carmichael"},  {"Marcus", "Adeyemi"},   {"Ellie", "Sutcliffe"},
    {"Joseph", "Whitfield"}, {"Niamh", "Gallagher"},  {"Adam", "Lockwood"},    {"Fatima", "Begum"},
    {"Owen", "Pritchard"},   {"Isla", "Mackintosh"},
}};

// Birth dates line up with kPeople by position, so both tables must stay at thirty. Each date is
// ISO yyyy-MM-dd text between 1970 and 1995.
constexpr std::array<const char*, 30> kBirthDates{
    "1978-03-14", "1985-07-22", "1990-11-05", "1972-01-30", "1988-09-17", "1994-04-08",
    "1981-12-02", "1976-06-19", "1992-02-27", "1983-10-11", "1970-08-25", "1989-05-03",
    "1995-01-16", "1979-11-29", "1986-03-07", "1973-07-12", "1991-09-21", "1984-04-26",
    "1977-12-15", "1993-06-01", "1980-02-09", "1987-08-14", "1974-10-28", "1990-03-19",
    "1982-05-24", "1971-11-08", "1994-12-31", "1979-04-04", "1988-01-23", "1975-09-06",
};

// Only five dates, all in 2006 or 2007, kept apart from the adult dates.
constexpr std::array<const char*, 5> kApprenticeBirthDates{
    "2006-03-14", "2006-08-27", "2006-11-02", "2007-01-19", "2006-06-08",
};

// Fifteen addresses, half as many as there are people. Each holds a street line and a postcode but
// no town.
constexpr std::array<DemoHomeAddress, 15> kHomeAddresses{{
    {"12 Linden Close", "M20 4TJ"},
    {"7 Hawthorn Rise", "LS17 6PW"},
    {"33 Orchard Way", "B30 2HF"},
    {"4 Millbrook Terrace", "BS5 9QL"},
    {"58 Ashdown Road", "S11 8RG"},
    {"21 Kestrel Drive", "L18 3NE"},
    {"9 Foxglove Lane", "NE3 5UB"},
    {"16 Chapel Fields", "NG9 1DS"},
    {"102 Beacon View", "G12 0XA"},
    {"3 Rowan Court", "SE22 8LY"},
    {"45 Heather Bank", "M41 7QR"},
    {"27 Willow Gardens", "LS28 5JD"},
    {"11 Quarry Hill", "B17 9PA"},
    {"68 Sandpiper Walk", "BS16 4WE"},
    {"2 Larch Avenue", "S6 1HN"},
}};

} // namespace

// Each accessor turns its std::array into a span that refers to the static storage, so no entries
// are copied and nothing is allocated.
std::span<const DemoCompany> demoCompanies() {
    return kCompanies;
}
std::span<const DemoPerson> demoPeople() {
    return kPeople;
}
// A span of const char* const, so neither the pointers nor the texts they point to can be changed
// through it.
std::span<const char* const> demoBirthDates() {
    return kBirthDates;
}
std::span<const char* const> demoApprenticeBirthDates() {
    return kApprenticeBirthDates;
}
std::span<const DemoHomeAddress> demoHomeAddresses() {
    return kHomeAddresses;
}
// One shared domain for employee addresses, separate from the company domains in kCompanies.
const char* demoMailDomain() {
    return "vexlow-demo.example";
}

} // namespace vexlow::demo

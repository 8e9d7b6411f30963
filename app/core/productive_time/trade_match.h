#pragma once

#include <QString>

namespace vexlow {

// Whether an employee's job title and a subcontractor's trade name the same trade: some word of one shares
// its stem with some word of the other ("Roofer" and "Roofing", "Electrician" and "Electrical Subcontract",
// "Plant Operator" and "Plant & Machinery"). Words that name a rank or a form of business rather than a trade
// ("Senior", "Supervisor", "Apprentice", "Subcontract", "Services", ...) never match.
bool sameTrade(const QString& jobTitle, const QString& trade);

} // namespace vexlow

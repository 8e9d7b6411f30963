#pragma once

#include "core/bundle/bundle_rows.h"

#include <QString>

namespace vexlow {

// Refuses a row a bundle brings when one of its values is one the application's readers could not read
// back: a date that does not parse, text in a number column, a fraction in a whole-number column, an unknown
// code, working days of 0 or fewer, a sickness absence whose dates, weekdays or length the sickness rules
// refuse. Throws ConversionError naming `entry` (the company, employee, ... the row belongs to), the field
// and the value. Bundles insert what they are given, so this is the one place such a value is stopped
// before every screen that reads it has to make do without it.
void checkBundleRow(BundleTableColumns& columns, const QString& table, const Row& row, const QString& entry);

} // namespace vexlow

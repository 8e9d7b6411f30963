#pragma once

#include "core/database/sqlite_connection.h"

namespace vexlow::test {

// Enters one set of minimum wage rates (21 and over, 18 to 20, under 18, apprentice) from the latest 1 April
// up to today and again from the coming one, so that a check made today, and at the next rate change, uses
// them and finds no rates missing, whatever day the test runs on.
void enterSteadyMinimumWageRates(SqliteConnection& connection, double adult, double youth, double under18,
                                 double apprentice);

} // namespace vexlow::test

#pragma once

#include "core/database/sqlite_connection.h"

// What the job comparison remembers per company (table `job_cost_choices`).
namespace vexlow::job_cost_choices {

// Whether the company reclaims the VAT that subcontractors charge. Until it is chosen: yes when the company
// has a VAT number, since a VAT-registered business reclaims its input VAT.
bool vatReclaimed(SqliteConnection& connection, qint64 companyId);
void setVatReclaimed(SqliteConnection& connection, qint64 companyId, bool reclaimed);

} // namespace vexlow::job_cost_choices

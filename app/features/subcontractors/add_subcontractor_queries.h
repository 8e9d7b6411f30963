#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/subcontractor.h"
#include "core/models/subcontractor_company_link.h"
#include "features/subcontractors/subcontractor_draft.h"

#include <QDateTime>
#include <optional>

namespace vexlow::add_subcontractor_queries {

// Writes what the wizard holds, in one transaction: the subcontractor row (columns the wizard does not
// show are kept from `editing`), then the engagement with `companyId`. A current link whose rate is
// unchanged is updated in place; a new rate retires it and starts a new link effective `now`, as does a
// new subcontractor or one without a current link. Writes the audit row and returns the subcontractor's
// id. Throws with nothing written.
qint64 save(SqliteConnection& connection, const SubcontractorDraft& draft,
            const std::optional<Subcontractor>& editing,
            const std::optional<SubcontractorCompanyLink>& currentLink, qint64 companyId,
            const QDateTime& now = QDateTime::currentDateTime());

// The rate typed into the wizard, 0 when it does not read as a number.
double enteredRate(const SubcontractorDraft& draft);
// The VAT rate the link stores: the typed percentage when VAT registered, else 0.
double enteredVatRate(const SubcontractorDraft& draft);

} // namespace vexlow::add_subcontractor_queries

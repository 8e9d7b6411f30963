/*
 * Loads everything the subcontractor detail page needs in one call, each query on the same
 * connection in turn. It reads the subcontractor row, its links at one company, notes, documents,
 * project assignments and the audit trail. An unknown id ends the load before any other query
 * runs. Nothing here catches exceptions, so a failing query ends the whole load and reaches the
 * caller.
 */
#include "features/subcontractors/subcontractor_detail_queries.h"

#include "core/database/record_queries.h"
#include "core/models/row_reader.h"

namespace vexlow::subcontractor_detail_queries {

using subcontractor_detail::ProjectAssignment;
using subcontractor_detail::SubcontractorDetail;

namespace {

std::optional<Subcontractor> findSubcontractor(SqliteConnection& connection, qint64 id) {
    return record_queries::first<Subcontractor>(
        connection, QStringLiteral("SELECT * FROM subcontractors WHERE id = ?"), {id});
}

// The second key, id descending, breaks ties between links with the same effective date in favour
// of the later row.
QList<SubcontractorCompanyLink> linksAt(SqliteConnection& connection, qint64 id, qint64 companyId) {
    return record_queries::all<SubcontractorCompanyLink>(
        connection,
        QStringLiteral("SELECT * FROM subcontractor_company_links WHERE subcontractor_id = ? "
                       "AND company_id = ? ORDER BY effective_date DESC, id DESC"),
        {id, companyId});
}

// The inner join lists only assignments whose project row exists. A null actual cost becomes 0,
// while a null agreed amount stays absent.
QList<ProjectAssignment> assignments(SqliteConnection& connection, qint64 id) {
    QList<ProjectAssignment> result;
    for (const Row& row : connection.query(
             QStringLiteral(
                 "SELECT p.project_name, p.status, a.assigned_from, a.assigned_to, a.agreed_amount, "
                 "a.actual_cost, a.scope_of_work FROM project_subcontractor_assignments a "
                 "JOIN projects p ON p.id = a.project_id WHERE a.subcontractor_id = ? "
                 "ORDER BY a.assigned_from DESC, a.id DESC"),
             {id}))
        result.append({rows::requireText(row, "project_name"), rows::requireText(row, "status"),
                       rows::optionalDate(row, "assigned_from"), rows::optionalDate(row, "assigned_to"),
                       rows::optionalNumber(row, "agreed_amount"),
                       rows::optionalNumber(row, "actual_cost").value_or(0),
                       rows::optionalText(row, "scope_of_work")});
    return result;
}

} // namespace

std::optional<SubcontractorDetail> loadDetail(SqliteConnection& connection, qint64 subcontractorId,
                                              std::optional<qint64> companyId) {
    const std::optional<Subcontractor> subcontractor = findSubcontractor(connection, subcontractorId);
    if (!subcontractor)
        return std::nullopt;
    SubcontractorDetail detail;
    detail.subcontractor = *subcontractor;
    detail.companyId = companyId;
    // Without a company id, both the link history and the current link stay empty.
    if (companyId) {
        detail.linkHistory = linksAt(connection, subcontractorId, *companyId);
        // Because the history is sorted newest first, the first current link wins. That is the one
        // with the greatest effective date, then the greatest id; any further current links are
        // ignored.
        for (const SubcontractorCompanyLink& link : detail.linkHistory)
            if (link.isCurrent && !detail.currentLink)
                detail.currentLink = link;
    }
    // These four reads take only the subcontractor id, not the company id.
    detail.notes = owner_notes::notesOf(connection, NoteOwner::Subcontractor, subcontractorId);
    detail.documents = document_records::listFor(connection, DocumentOwner::Subcontractor, subcontractorId);
    detail.assignments = assignments(connection, subcontractorId);
    detail.auditEntries = auditTrail(connection, QStringLiteral("subcontractor"), subcontractorId);
    return detail;
}

} // namespace vexlow::subcontractor_detail_queries

#pragma once

#include "core/database/sqlite_connection.h"
#include "core/files/document_records.h"
#include "core/models/audit_log_entry.h"
#include "core/models/subcontractor.h"
#include "core/models/subcontractor_company_link.h"
#include "shared/controls/owner_notes.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow::subcontractor_detail {

struct ProjectAssignment {
    QString projectName;
    QString status;
    std::optional<QDateTime> assignedFrom;
    std::optional<QDateTime> assignedTo;
    std::optional<double> agreedAmount;
    double actualCost = 0;
    std::optional<QString> scopeOfWork;
};

// Everything the detail page shows about one subcontractor, seen from the active company. Without an
// active company there is no current link and no link history.
struct SubcontractorDetail {
    Subcontractor subcontractor;
    std::optional<qint64> companyId;
    std::optional<SubcontractorCompanyLink> currentLink;
    QList<SubcontractorCompanyLink> linkHistory; // greatest effective date first
    QList<Note> notes;                           // newest first, from every company
    QList<DocumentRecord> documents;             // newest first
    QList<ProjectAssignment> assignments;        // latest assigned-from first
    QList<AuditLogEntry> auditEntries;           // entity type "subcontractor" only, newest first
};

} // namespace vexlow::subcontractor_detail

// The detail page's reads and writes.
namespace vexlow::subcontractor_detail_queries {

// None when there is no such subcontractor.
std::optional<subcontractor_detail::SubcontractorDetail>
loadDetail(SqliteConnection& connection, qint64 subcontractorId, std::optional<qint64> companyId);

} // namespace vexlow::subcontractor_detail_queries

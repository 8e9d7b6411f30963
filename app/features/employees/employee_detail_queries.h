#pragma once

#include "core/costing/labour_cost_breakdown.h"
#include "core/database/sqlite_connection.h"
#include "core/files/document_records.h"
#include "core/minimum_wage/minimum_wage_check.h"
#include "core/models/audit_log_entry.h"
#include "core/models/bonus_line.h"
#include "core/models/company_defaults.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/models/stored_codes.h"
#include "core/productive_time/productive_rate_lines.h"
#include "shared/controls/owner_notes.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow::employee_detail {

struct ProjectAssignment {
    QString projectName;
    QString status;
    std::optional<QDateTime> assignedFrom;
    std::optional<QDateTime> assignedTo;
    std::optional<double> allocatedHours;
    double actualHours = 0;
    std::optional<QString> role;
};

// Everything the detail screen shows about one employee, seen from the active company. Without an
// active company there is no current record, history, defaults or cost.
struct EmployeeDetail {
    Employee employee;
    std::optional<qint64> companyId;
    std::optional<EmploymentRecord> currentRecord;
    QList<EmploymentRecord> history; // current record included, greatest effective date first
    std::optional<CompanyDefaults> defaults;
    QList<BonusLine> bonuses; // current bonus lines of the current record
    // The annual model with the tax year's confirmed SSP, as averages of the chosen period; none
    // without a current record or without company defaults.
    std::optional<LabourCostBreakdown> cost;
    // The annual true cost of that model spread over the year's paid and productive hours under the
    // company's productive-time settings; none whenever there is no cost.
    std::optional<ProductiveRate> productiveRate;
    ProductiveRateBasis productiveBasis;
    // The current record checked against the minimum wage today and at the next change; none without a
    // current record.
    std::optional<EmployeeMinimumWageCheck> minimumWage;
    QList<AuditLogEntry> auditEntries; // entity type "employee" only, newest first
    QList<Note> notes;                 // newest first, from every company
    QList<DocumentRecord> documents;   // newest first
    QList<ProjectAssignment> assignments;
};

struct DetailRequest {
    qint64 employeeId = 0;
    std::optional<qint64> companyId;
    std::optional<CompanyDefaults> defaults; // the company's defaults in force
    QString costPeriod = codes::kPeriodMonthly;
};

} // namespace vexlow::employee_detail

// The detail screen's reads and writes.
namespace vexlow::employee_detail_queries {

// None when there is no such employee.
std::optional<employee_detail::EmployeeDetail>
loadEmployeeDetail(SqliteConnection& connection, const employee_detail::DetailRequest& request);

} // namespace vexlow::employee_detail_queries

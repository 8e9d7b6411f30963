/*
 * Gathers the Company Labour Overview. It first settles the period from the config, falling back
 * to the start of the tax year and to `now`, and takes the company's SSP totals over that period.
 * It then counts active employees, subcontractors and projects with three single-value queries.
 */
#include "core/reporting/company_overview_data.h"

#include "core/models/stored_codes.h"

namespace vexlow::report_data {
namespace {

// A query that returns no value counts as 0.
qint64 countOf(SqliteConnection& connection, const char* sql, const QVariantList& params) {
    return firstIntValue(connection.query(QString::fromLatin1(sql), params)).value_or(0);
}

} // namespace

CompanyOverviewData companyOverview(SqliteConnection& connection, qint64 companyId,
                                    const ReportConfig& config, const QDateTime& now) {
    CompanyOverviewData data;
    // A chosen date is taken at midnight; an open start falls back to the start of the tax year
    // that holds `now`.
    const QDateTime from =
        config.from ? QDateTime(*config.from, QTime(0, 0)) : SspReportingService::taxYearStart(now);
    const QDateTime to = config.to ? QDateTime(*config.to, QTime(0, 0)) : now;
    data.from = from.date();
    data.to = to.date();
    data.ssp = SspReportingService::forCompany(connection, companyId, from, to);
    // DISTINCT counts an employee once even when more than one current record matches.
    data.activeEmployees = countOf(connection,
                                   "SELECT COUNT(DISTINCT e.id) FROM employees e JOIN employment_records r "
                                   "ON r.employee_id = e.id WHERE r.company_id = ? AND r.is_current = 1 "
                                   "AND e.is_active = 1",
                                   {companyId});
    // DISTINCT likewise counts a subcontractor once across several current links to the company.
    data.activeSubcontractors = countOf(connection,
                                        "SELECT COUNT(DISTINCT s.id) FROM subcontractors s "
                                        "JOIN subcontractor_company_links l ON l.subcontractor_id = s.id "
                                        "WHERE l.company_id = ? AND l.is_current = 1 AND s.is_active = 1",
                                        {companyId});
    // Projects are counted by their status code, not by an is_active flag.
    data.activeProjects =
        countOf(connection, "SELECT COUNT(*) FROM projects WHERE company_id = ? AND status = ?",
                {companyId, QString(codes::kProjectActive)});
    return data;
}

} // namespace vexlow::report_data

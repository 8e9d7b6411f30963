/*
 * Lists whom a job cost can be assigned to. These are active employees with a current record at
 * the company and active subcontractors with a current link, each given as an id, a display name
 * and a trade. jobTitles folds the employees' titles into a list without case-only duplicates.
 */
#include "core/reporting/job_cost_candidates.h"

#include "core/models/subcontractor.h"

#include <QMap>
#include <algorithm>

namespace vexlow::job_cost_candidates {
namespace {

// Trimmed, so padded stored text compares and displays cleanly; a NULL gives an empty string.
QString text(const Row& row, const char* column) {
    return row.value(QLatin1String(column)).toString().trimmed();
}

} // namespace

QList<CandidateChoice> employees(SqliteConnection& connection, qint64 companyId) {
    QList<CandidateChoice> choices;
    // GROUP BY keeps one row per employee when several records are current. The job_title then
    // comes from whichever of those rows SQLite picks.
    for (const Row& row : connection.query(
             QStringLiteral("SELECT e.id, e.first_name, e.last_name, r.job_title FROM employees e "
                            "JOIN employment_records r ON r.employee_id = e.id AND r.company_id = ? "
                            "AND r.is_current = 1 WHERE e.is_active = 1 "
                            "GROUP BY e.id ORDER BY e.last_name, e.first_name"),
             {companyId}))
        choices.append({row.value(QStringLiteral("id")).toLongLong(),
                        (text(row, "first_name") + QLatin1Char(' ') + text(row, "last_name")).trimmed(),
                        text(row, "job_title")});
    return choices;
}

QStringList jobTitles(const QList<CandidateChoice>& employees) {
    // Keyed by the lower-cased title, so "Plumber" and "plumber" count once. The first spelling
    // seen is kept, and the values come back ordered by the lower-cased key.
    QMap<QString, QString> titles;
    for (const CandidateChoice& employee : employees) {
        if (!employee.trade.isEmpty() && !titles.contains(employee.trade.toLower()))
            titles.insert(employee.trade.toLower(), employee.trade);
    }
    return titles.values();
}

QList<CandidateChoice> subcontractors(SqliteConnection& connection, qint64 companyId) {
    QList<CandidateChoice> choices;
    for (const Row& row : connection.query(
             QStringLiteral("SELECT s.*, l.trade AS link_trade FROM subcontractors s "
                            "JOIN subcontractor_company_links l ON l.subcontractor_id = s.id "
                            "AND l.company_id = ? AND l.is_current = 1 WHERE s.is_active = 1 GROUP BY s.id"),
             {companyId}))
        choices.append({row.value(QStringLiteral("id")).toLongLong(),
                        Subcontractor::fromMap(row).displayName(), text(row, "link_trade")});
    // The SQL has no ORDER BY, so the choices are sorted here by display name, ignoring case.
    std::sort(choices.begin(), choices.end(), [](const CandidateChoice& a, const CandidateChoice& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return choices;
}

} // namespace vexlow::job_cost_candidates

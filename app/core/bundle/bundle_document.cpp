#include "core/bundle/bundle_document.h"

#include "core/bundle/bundle_rows.h"
#include "core/database/read_snapshot.h"
#include "core/database/row_cursor.h"
#include "core/utils/date_time.h"

#include <QSet>

namespace vexlow {
namespace {

using Json = nlohmann::ordered_json;

// Rows of one table keyed by the id of their owner (an employee, a subcontractor, a project), each list in
// id order.
using RowGroups = QHash<qint64, Json>;

// Reads one company's rows a table at a time, then puts each person's or project's rows together: a query
// per table rather than per person, which kept large companies waiting. Every table name and condition
// below is fixed text.
class DocumentBuilder {
public:
    explicit DocumentBuilder(SqliteConnection& connection) : m_connection(connection) {}

    std::optional<Json> companyEntry(qint64 companyId);

private:
    Json array(const QString& table, const QString& condition, const QVariantList& params) {
        Json rows = Json::array();
        RowCursor cursor(m_connection, selectSql(table, condition, QStringLiteral("id")), params);
        while (cursor.next())
            rows.push_back(rowToJson(cursor));
        return rows;
    }

    RowGroups grouped(const QString& table, const QString& ownerColumn, const QString& condition,
                      const QVariantList& params) {
        RowGroups groups;
        RowCursor cursor(m_connection, selectSql(table, condition, ownerColumn + QStringLiteral(", id")),
                         params);
        const QByteArray owner = ownerColumn.toLatin1();
        while (cursor.next())
            groups[cursor.cell(owner.constData()).integer].push_back(rowToJson(cursor));
        return groups;
    }

    // The distinct ids the company's link rows name, in the order of their first link.
    QList<qint64> linkedIds(const QString& linkTable, const QString& idColumn, qint64 companyId) {
        QList<qint64> ids;
        QSet<qint64> seen;
        RowCursor cursor(
            m_connection,
            QStringLiteral("SELECT %1 FROM %2 WHERE company_id = ? ORDER BY id").arg(idColumn, linkTable),
            {companyId});
        while (cursor.next()) {
            const qint64 id = cursor.cell(0).integer;
            if (!seen.contains(id)) {
                seen.insert(id);
                ids.append(id);
            }
        }
        return ids;
    }

    static QString selectSql(const QString& table, const QString& condition, const QString& order) {
        return QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(table, condition, order);
    }

    Json employees(qint64 companyId);
    Json subcontractors(qint64 companyId);
    Json projects(qint64 companyId);

    SqliteConnection& m_connection;
};

// The group of the id, or an empty list when it has no rows.
Json takeGroup(RowGroups& groups, qint64 id) {
    const auto found = groups.find(id);
    if (found == groups.end())
        return Json::array();
    return std::move(*found);
}

std::optional<Json> DocumentBuilder::companyEntry(qint64 companyId) {
    Json company = array(QStringLiteral("companies"), QStringLiteral("id = ?"), {companyId});
    if (company.empty())
        return std::nullopt;
    company[0].erase("logo_path");
    const QString ofCompany = QStringLiteral("company_id = ?");
    Json entry = Json::object();
    entry["company"] = std::move(company[0]);
    entry["defaults"] = array(QStringLiteral("company_defaults"), ofCompany, {companyId});
    entry["employees"] = employees(companyId);
    entry["subcontractors"] = subcontractors(companyId);
    entry["projects"] = projects(companyId);
    entry["quick_calculations"] = array(QStringLiteral("quick_calculations"), ofCompany, {companyId});
    return entry;
}

// The employees of the company's employment records; a record whose employee row is gone is skipped.
Json DocumentBuilder::employees(qint64 companyId) {
    const QString ofCompany = QStringLiteral("company_id = ?");
    const QString ofItsEmployees =
        QStringLiteral("employee_id IN (SELECT employee_id FROM employment_records WHERE company_id = ?)");
    const QString employee = QStringLiteral("employee_id");
    RowGroups people = grouped(QStringLiteral("employees"), QStringLiteral("id"),
                               QStringLiteral("id IN (SELECT employee_id FROM employment_records "
                                              "WHERE company_id = ?)"),
                               {companyId});
    RowGroups records = grouped(QStringLiteral("employment_records"), employee, ofCompany, {companyId});
    RowGroups bonuses = grouped(QStringLiteral("employee_bonuses"), employee, ofCompany, {companyId});
    RowGroups notes = grouped(QStringLiteral("employee_notes"), employee, ofItsEmployees, {companyId});
    RowGroups sickness = grouped(QStringLiteral("employee_sickness"), employee, ofCompany, {companyId});
    RowGroups documents =
        grouped(QStringLiteral("employee_documents"), employee, ofItsEmployees, {companyId});
    Json entries = Json::array();
    for (const qint64 id : linkedIds(QStringLiteral("employment_records"), employee, companyId)) {
        Json person = takeGroup(people, id);
        if (person.empty())
            continue;
        Json entry = Json::object();
        entry["employee"] = std::move(person[0]);
        entry["employment_records"] = takeGroup(records, id);
        entry["bonuses"] = takeGroup(bonuses, id);
        entry["notes"] = takeGroup(notes, id);
        entry["sickness"] = takeGroup(sickness, id);
        entry["documents"] = takeGroup(documents, id);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The subcontractors of the company's engagement links; a link whose subcontractor row is gone is skipped.
Json DocumentBuilder::subcontractors(qint64 companyId) {
    const QString subcontractor = QStringLiteral("subcontractor_id");
    const QString ofItsSubcontractors = QStringLiteral("subcontractor_id IN (SELECT subcontractor_id FROM "
                                                       "subcontractor_company_links WHERE company_id = ?)");
    RowGroups people =
        grouped(QStringLiteral("subcontractors"), QStringLiteral("id"),
                QStringLiteral("id IN (SELECT subcontractor_id FROM subcontractor_company_links "
                               "WHERE company_id = ?)"),
                {companyId});
    RowGroups links = grouped(QStringLiteral("subcontractor_company_links"), subcontractor,
                              QStringLiteral("company_id = ?"), {companyId});
    RowGroups notes =
        grouped(QStringLiteral("subcontractor_notes"), subcontractor, ofItsSubcontractors, {companyId});
    RowGroups documents =
        grouped(QStringLiteral("subcontractor_documents"), subcontractor, ofItsSubcontractors, {companyId});
    Json entries = Json::array();
    for (const qint64 id :
         linkedIds(QStringLiteral("subcontractor_company_links"), subcontractor, companyId)) {
        Json person = takeGroup(people, id);
        if (person.empty())
            continue;
        Json entry = Json::object();
        entry["subcontractor"] = std::move(person[0]);
        entry["links"] = takeGroup(links, id);
        entry["notes"] = takeGroup(notes, id);
        entry["documents"] = takeGroup(documents, id);
        entries.push_back(std::move(entry));
    }
    return entries;
}

Json DocumentBuilder::projects(qint64 companyId) {
    const QString project = QStringLiteral("project_id");
    const QString ofItsProjects =
        QStringLiteral("project_id IN (SELECT id FROM projects WHERE company_id = ?)");
    RowGroups employeeAssignments =
        grouped(QStringLiteral("project_employee_assignments"), project, ofItsProjects, {companyId});
    RowGroups subcontractorAssignments =
        grouped(QStringLiteral("project_subcontractor_assignments"), project, ofItsProjects, {companyId});
    RowGroups notes = grouped(QStringLiteral("project_notes"), project, ofItsProjects, {companyId});
    Json entries = Json::array();
    for (Json& row : array(QStringLiteral("projects"), QStringLiteral("company_id = ?"), {companyId})) {
        const qint64 id = row.value("id", qint64{0});
        Json entry = Json::object();
        entry["project"] = std::move(row);
        entry["employee_assignments"] = takeGroup(employeeAssignments, id);
        entry["subcontractor_assignments"] = takeGroup(subcontractorAssignments, id);
        entry["notes"] = takeGroup(notes, id);
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

Json gatherBundleDocument(SqliteConnection& connection, const QList<qint64>& companyIds,
                          const QDateTime& exportedAt) {
    const ReadSnapshot snapshot(connection); // every company as of one moment
    DocumentBuilder builder(connection);
    Json companies = Json::array();
    for (const qint64 companyId : companyIds) {
        if (std::optional<Json> entry = builder.companyEntry(companyId))
            companies.push_back(*std::move(entry));
    }
    Json document = Json::object();
    document["version"] = 1;
    document["app"] = "vexlow";
    document["exported_at"] = toIsoLocal(exportedAt).toStdString();
    document["companies"] = std::move(companies);
    return document;
}

} // namespace vexlow

#include "core/bundle/bundle_document.h"

#include "core/bundle/bundle_rows.h"
#include "core/utils/date_time.h"

#include <QSet>
#include <functional>

namespace vexlow {
namespace {

using Json = nlohmann::ordered_json;

// Reads one company's rows; every table name and condition below is fixed text.
class DocumentBuilder {
public:
    explicit DocumentBuilder(SqliteConnection& connection)
        : m_connection(connection), m_columns(connection) {}

    std::optional<Json> companyEntry(qint64 companyId);

private:
    Rows select(const QString& table, const QString& condition, const QVariantList& params) {
        return m_connection.query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, condition), params);
    }

    Json array(const QString& table, const QString& condition, const QVariantList& params) {
        Json rows = Json::array();
        const QStringList& columns = m_columns.of(table);
        for (const Row& row : select(table, condition, params))
            rows.push_back(rowToJson(row, columns));
        return rows;
    }

    std::optional<Json> single(const QString& table, qint64 id) {
        const Rows rows = select(table, QStringLiteral("id = ?"), {id});
        if (rows.isEmpty())
            return std::nullopt;
        return rowToJson(rows.first(), m_columns.of(table));
    }

    Json employeeEntry(Json employee, qint64 employeeId, qint64 companyId);
    Json subcontractorEntry(Json subcontractor, qint64 subcontractorId, qint64 companyId);
    Json projectEntry(const Row& project);
    Json linkedEntries(const QString& linkTable, const QString& idColumn, const QString& personTable,
                       qint64 companyId, const std::function<Json(Json, qint64)>& makeEntry);

    SqliteConnection& m_connection;
    BundleTableColumns m_columns;
};

// The distinct values of the column in order of first appearance.
QList<qint64> distinctIds(const Rows& rows, const QString& column) {
    QList<qint64> ids;
    QSet<qint64> seen;
    for (const Row& row : rows) {
        const qint64 id = row.value(column).toLongLong();
        if (!seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    }
    return ids;
}

std::optional<Json> DocumentBuilder::companyEntry(qint64 companyId) {
    std::optional<Json> company = single(QStringLiteral("companies"), companyId);
    if (!company)
        return std::nullopt;
    company->erase("logo_path");
    const QString ofCompany = QStringLiteral("company_id = ?");
    Json entry = Json::object();
    entry["company"] = *std::move(company);
    entry["defaults"] = array(QStringLiteral("company_defaults"), ofCompany, {companyId});
    entry["employees"] = linkedEntries(QStringLiteral("employment_records"), QStringLiteral("employee_id"),
                                       QStringLiteral("employees"), companyId, [&](Json employee, qint64 id) {
                                           return employeeEntry(std::move(employee), id, companyId);
                                       });
    entry["subcontractors"] =
        linkedEntries(QStringLiteral("subcontractor_company_links"), QStringLiteral("subcontractor_id"),
                      QStringLiteral("subcontractors"), companyId, [&](Json subcontractor, qint64 id) {
                          return subcontractorEntry(std::move(subcontractor), id, companyId);
                      });
    Json projects = Json::array();
    for (const Row& project : select(QStringLiteral("projects"), ofCompany, {companyId}))
        projects.push_back(projectEntry(project));
    entry["projects"] = std::move(projects);
    entry["quick_calculations"] = array(QStringLiteral("quick_calculations"), ofCompany, {companyId});
    return entry;
}

// Entries for the people a company's link rows name: the employees of its employment records or the
// subcontractors of its engagement links. A link whose person row is gone is skipped.
Json DocumentBuilder::linkedEntries(const QString& linkTable, const QString& idColumn,
                                    const QString& personTable, qint64 companyId,
                                    const std::function<Json(Json, qint64)>& makeEntry) {
    Json entries = Json::array();
    const Rows links = select(linkTable, QStringLiteral("company_id = ?"), {companyId});
    for (const qint64 id : distinctIds(links, idColumn)) {
        if (std::optional<Json> person = single(personTable, id))
            entries.push_back(makeEntry(*std::move(person), id));
    }
    return entries;
}

Json DocumentBuilder::employeeEntry(Json employee, qint64 employeeId, qint64 companyId) {
    const QString ofEmployeeAtCompany = QStringLiteral("employee_id = ? AND company_id = ?");
    const QString ofEmployee = QStringLiteral("employee_id = ?");
    Json entry = Json::object();
    entry["employee"] = std::move(employee);
    entry["employment_records"] =
        array(QStringLiteral("employment_records"), ofEmployeeAtCompany, {employeeId, companyId});
    entry["bonuses"] =
        array(QStringLiteral("employee_bonuses"), ofEmployeeAtCompany, {employeeId, companyId});
    entry["notes"] = array(QStringLiteral("employee_notes"), ofEmployee, {employeeId});
    entry["sickness"] =
        array(QStringLiteral("employee_sickness"), ofEmployeeAtCompany, {employeeId, companyId});
    entry["documents"] = array(QStringLiteral("employee_documents"), ofEmployee, {employeeId});
    return entry;
}

Json DocumentBuilder::subcontractorEntry(Json subcontractor, qint64 subcontractorId, qint64 companyId) {
    const QString ofSubcontractor = QStringLiteral("subcontractor_id = ?");
    Json entry = Json::object();
    entry["subcontractor"] = std::move(subcontractor);
    entry["links"] =
        array(QStringLiteral("subcontractor_company_links"),
              QStringLiteral("subcontractor_id = ? AND company_id = ?"), {subcontractorId, companyId});
    entry["notes"] = array(QStringLiteral("subcontractor_notes"), ofSubcontractor, {subcontractorId});
    entry["documents"] = array(QStringLiteral("subcontractor_documents"), ofSubcontractor, {subcontractorId});
    return entry;
}

Json DocumentBuilder::projectEntry(const Row& project) {
    const qint64 projectId = project.value(QStringLiteral("id")).toLongLong();
    const QString ofProject = QStringLiteral("project_id = ?");
    Json entry = Json::object();
    entry["project"] = rowToJson(project, m_columns.of(QStringLiteral("projects")));
    entry["employee_assignments"] =
        array(QStringLiteral("project_employee_assignments"), ofProject, {projectId});
    entry["subcontractor_assignments"] =
        array(QStringLiteral("project_subcontractor_assignments"), ofProject, {projectId});
    entry["notes"] = array(QStringLiteral("project_notes"), ofProject, {projectId});
    return entry;
}

} // namespace

Json gatherBundleDocument(SqliteConnection& connection, const QList<qint64>& companyIds,
                          const QDateTime& exportedAt) {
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

#include "core/bundle/bundle_document.h"

#include "core/bundle/bundle_rows.h"
#include "core/database/read_snapshot.h"
#include "core/database/row_cursor.h"
#include "core/utils/date_time.h"

#include <QSet>
#include <vector>

namespace vexlow {
namespace {

using Json = nlohmann::ordered_json;

// Rows of one table keyed by the id of their owner (an employee, a subcontractor, a project), each list in
// id order.
using RowGroups = QHash<qint64, Json>;

// Rows kept with each person in their entry: those of this company only, or all of the person's.
struct OwnedRows {
    const char* key;
    const char* table;
    bool companyOnly;
};

// A kind of person a company links to, and how their bundle entries are made.
struct PersonKind {
    const char* entryKey;
    const char* table;
    const char* linkTable; // the company's rows naming them, in `idColumn`
    const char* idColumn;
    std::vector<OwnedRows> lists;
};

const PersonKind kEmployees{"employee",
                            "employees",
                            "employment_records",
                            "employee_id",
                            {{"employment_records", "employment_records", true},
                             {"bonuses", "employee_bonuses", true},
                             {"notes", "employee_notes", false},
                             {"sickness", "employee_sickness", true},
                             {"documents", "employee_documents", false}}};

const PersonKind kSubcontractors{"subcontractor",
                                 "subcontractors",
                                 "subcontractor_company_links",
                                 "subcontractor_id",
                                 {{"links", "subcontractor_company_links", true},
                                  {"notes", "subcontractor_notes", false},
                                  {"documents", "subcontractor_documents", false}}};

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

    Json people(const PersonKind& kind, qint64 companyId);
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
    entry["employees"] = people(kEmployees, companyId);
    entry["subcontractors"] = people(kSubcontractors, companyId);
    entry["projects"] = projects(companyId);
    entry["quick_calculations"] = array(QStringLiteral("quick_calculations"), ofCompany, {companyId});
    return entry;
}

// Builds each person's entry from the company's link rows naming them; a link whose person row is gone
// is skipped.
Json DocumentBuilder::people(const PersonKind& kind, qint64 companyId) {
    const QString idColumn = QLatin1String(kind.idColumn);
    const QString linkTable = QLatin1String(kind.linkTable);
    const QString linked = QStringLiteral("SELECT %1 FROM %2 WHERE company_id = ?").arg(idColumn, linkTable);
    const QString ofCompany = QStringLiteral("company_id = ?");
    const QString ofTheirs = QStringLiteral("%1 IN (%2)").arg(idColumn, linked);
    RowGroups persons = grouped(QLatin1String(kind.table), QStringLiteral("id"),
                                QStringLiteral("id IN (%1)").arg(linked), {companyId});
    std::vector<RowGroups> lists;
    for (const OwnedRows& owned : kind.lists)
        lists.push_back(grouped(QLatin1String(owned.table), idColumn,
                                owned.companyOnly ? ofCompany : ofTheirs, {companyId}));
    Json entries = Json::array();
    for (const qint64 id : linkedIds(linkTable, idColumn, companyId)) {
        Json person = takeGroup(persons, id);
        if (person.empty())
            continue;
        Json entry = Json::object();
        entry[kind.entryKey] = std::move(person[0]);
        for (std::size_t list = 0; list < kind.lists.size(); ++list)
            entry[kind.lists[list].key] = takeGroup(lists[list], id);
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

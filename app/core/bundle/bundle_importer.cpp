/*
 * Copies the companies of a parsed bundle document into this database, every row getting a new id.
 * importBundleDocument counts all employees for progress and hands each company entry to one
 * Importer. The Importer writes the company, its defaults, its employees with their employment
 * records, bonuses, sickness, notes and documents, its subcontractors with their links, notes and
 * documents, its projects with their assignments and notes, and its saved calculations, in that
 * order. Rows that point at other copied rows have their references rewritten through IdMaps of
 * old to new ids, and such a row is skipped when its target was not copied. Before each entry's
 * rows, m_entry is set so that a refusal from checkBundleRow names the entry and its company.
 */
#include "core/bundle/bundle_importer.h"

#include "core/bundle/bundle_rows.h"
#include "core/bundle/bundle_value_check.h"
#include "core/database/record_writer.h"
#include "core/errors.h"
#include "core/models/row_reader.h"

#include <limits>

namespace vexlow {
namespace {

using Json = nlohmann::ordered_json;
// Id in the exporting database -> id of the copy in this one.
using IdMap = QHash<qint64, qint64>;

// Returns the member only when the entry is an object and the key holds the wanted kind; anything
// else, null included, raises ConversionError naming the key.
const Json& member(const Json& entry, const char* key, Json::value_t kind) {
    if (entry.is_object()) {
        const auto found = entry.find(key);
        if (found != entry.end() && found->type() == kind)
            return *found;
    }
    throw ConversionError(QStringLiteral("The bundle's \"%1\" is missing or not %2.")
                              .arg(QLatin1String(key), kind == Json::value_t::array
                                                           ? QStringLiteral("a list")
                                                           : QStringLiteral("an object")));
}

const Json& listOf(const Json& entry, const char* key) {
    return member(entry, key, Json::value_t::array);
}

const Json& objectOf(const Json& entry, const char* key) {
    return member(entry, key, Json::value_t::object);
}

// Bundles from before sickness records were carried have no "sickness" list.
const Json& optionalListOf(const Json& entry, const char* key) {
    // A present key still goes through listOf, so a "sickness" that is not a list is refused; only
    // an absent one yields the shared empty list. An entry that is not an object also reaches
    // listOf and is refused there.
    static const Json kEmpty = Json::array();
    return entry.is_object() && !entry.contains(key) ? kEmpty : listOf(entry, key);
}

std::optional<qint64> integerOf(const Json& object, const QString& key) {
    const auto found = object.find(key.toStdString());
    // Only JSON integers count: 7.0 or "7" gives none. An unsigned value above the largest qint64,
    // such as 9223372036854775808, gives none rather than wrapping to a negative id.
    if (found == object.end() || !found->is_number_integer())
        return std::nullopt;
    if (found->is_number_unsigned() &&
        found->get<quint64>() > static_cast<quint64>(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return found->get<qint64>();
}

std::optional<qint64> remapped(const IdMap& ids, const std::optional<qint64>& oldId) {
    if (!oldId || !ids.contains(*oldId))
        return std::nullopt;
    return ids.value(*oldId);
}

// A row without an integer id is copied but not remembered, so rows that point at it are later
// skipped.
void rememberId(IdMap& ids, const Json& object, qint64 newId) {
    if (const std::optional<qint64> oldId = integerOf(object, QStringLiteral("id")))
        ids.insert(*oldId, newId);
}

void requireRowObject(const QString& table, const Json& object) {
    if (!object.is_object())
        throw ConversionError(QStringLiteral("The bundle holds a %1 row that is not an object.").arg(table));
}

// A key's text, empty when the object has none.
QString textOf(const Json& object, const char* key) {
    if (!object.is_object())
        return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                       : QString();
}

// How a refusal names an entry of the bundle: by its name, or by its place in its list when it has none.
QString entryName(const char* kind, const QString& name, qsizetype position) {
    const QString noun = QLatin1String(kind);
    // Positions are shown counting from one: the first unnamed employee is "employee 1". A name of
    // only spaces counts as none.
    return name.trimmed().isEmpty() ? QStringLiteral("%1 %2").arg(noun).arg(position + 1)
                                    : QStringLiteral("%1 \"%2\"").arg(noun, name.trimmed());
}

// Child rows keep their own time stamps; only the id is left for the database to assign.
const QStringList kChildDropped{QStringLiteral("id")};
const QStringList kMainDropped{QStringLiteral("id"), QStringLiteral("created_at"),
                               QStringLiteral("updated_at")};

class Importer {
public:
    // m_progress is kept by reference, so the callback must outlive the importer;
    // importBundleDocument keeps both within one call.
    Importer(SqliteConnection& connection, const ProgressCallback& progress, qint64 totalEmployees)
        : m_connection(connection), m_columns(connection), m_progress(progress),
          m_totalEmployees(totalEmployees) {}

    void importCompany(const Json& entry, qsizetype position);
    BundleImportCounts counts() const { return m_counts; }

private:
    // `position`: the entry's place in its list, for a refusal to name an entry without a name.
    void importEmployee(const Json& entry, qsizetype position, qint64 companyId, IdMap& employees);
    void importSubcontractor(const Json& entry, qsizetype position, qint64 companyId, IdMap& subcontractors);
    void importProject(const Json& entry, qsizetype position, qint64 companyId, const IdMap& employees,
                       const IdMap& subcontractors);
    // Names the entry whose rows are read next: `kind` and its name, of the company being imported.
    void enterEntry(const char* kind, const QString& name, qsizetype position);

    // Inserts the object's columns less the dropped ones, with the assigned values on top; returns the new
    // id.
    qint64 insert(const QString& table, const Json& object, const QStringList& dropped, const Row& assigned);
    // A company, employee, subcontractor or project: new ids and time stamps, "updated_at" in the form the
    // application writes, so that lists ordered by it put an imported row where it belongs.
    qint64 insertMain(const QString& table, const Json& object, Row assigned);
    void insertChildren(const QString& table, const Json& rows, const Row& assigned,
                        IdMap* remember = nullptr);
    // Rows whose reference column points at another copied row; a row whose target is not in the bundle is
    // skipped, since its old id means nothing here.
    void insertRemapped(const QString& table, const Json& rows, const Row& assigned, const QString& reference,
                        const IdMap& targets);

    SqliteConnection& m_connection;
    BundleTableColumns m_columns;
    const ProgressCallback& m_progress;
    qint64 m_totalEmployees;
    BundleImportCounts m_counts;
    QString m_company; // the company entry being imported, as a refusal names it
    QString m_entry;   // the entry whose rows are being inserted
};

qint64 Importer::insert(const QString& table, const Json& object, const QStringList& dropped,
                        const Row& assigned) {
    requireRowObject(table, object);
    Row row = rowFromJson(object, table, m_columns.of(table));
    for (const QString& column : dropped)
        row.remove(column);
    // The assigned values go in after the drops and override any value the bundle carries for the
    // same column, which is how owner ids and cleared paths replace those of the exporting
    // database.
    row.insert(assigned);
    // checkBundleRow sees the row as it will be written and gets m_entry to name the entry in a
    // refusal.
    checkBundleRow(m_columns, table, row, m_entry);
    if (!row.isEmpty())
        return insertRow(m_connection, table, row);
    // A row with no columns left cannot be written by column list, so the DEFAULT VALUES form
    // inserts it.
    m_connection.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table));
    return m_connection.lastInsertId();
}

qint64 Importer::insertMain(const QString& table, const Json& object, Row assigned) {
    // assigned is taken by value because the current update time is added to it before the shared
    // insert.
    rows::putUpdatedAtNow(assigned);
    return insert(table, object, kMainDropped, assigned);
}

void Importer::insertChildren(const QString& table, const Json& rows, const Row& assigned, IdMap* remember) {
    for (const Json& object : rows) {
        const qint64 newId = insert(table, object, kChildDropped, assigned);
        if (remember)
            rememberId(*remember, object, newId);
    }
}

void Importer::insertRemapped(const QString& table, const Json& rows, const Row& assigned,
                              const QString& reference, const IdMap& targets) {
    for (const Json& object : rows) {
        // A row that is not an object is refused, not quietly counted as skipped.
        requireRowObject(table, object);
        const std::optional<qint64> target = remapped(targets, integerOf(object, reference));
        if (!target) {
            // Example: a bonus naming employment record 12, when no record with id 12 was copied
            // for this employee, adds one to skippedRows and writes nothing.
            ++m_counts.skippedRows;
            continue;
        }
        Row withReference = assigned;
        // The bundle's reference is replaced by the id of the copy.
        withReference.insert(reference, *target);
        insert(table, object, kChildDropped, withReference);
    }
}

void Importer::enterEntry(const char* kind, const QString& name, qsizetype position) {
    // Example: for an unnamed second employee of an unnamed first company this gives "employee 2
    // of company 1".
    m_entry = entryName(kind, name, position) + QStringLiteral(" of ") + m_company;
}

void Importer::importCompany(const Json& entry, qsizetype position) {
    const Json& company = objectOf(entry, "company");
    m_company = entryName("company", textOf(company, "name"), position);
    m_entry = m_company;
    // logo_path is overwritten with an empty value, so no path from the bundle is kept.
    const qint64 companyId =
        insertMain(QStringLiteral("companies"), company, {{QStringLiteral("logo_path"), {}}});
    const Row ofCompany{{QStringLiteral("company_id"), companyId}};
    insertChildren(QStringLiteral("company_defaults"), listOf(entry, "defaults"), ofCompany);
    // Employees and subcontractors go in before projects because project assignments are remapped
    // through these two maps, which hold only this company's copies.
    IdMap employees;
    const Json& employeeEntries = listOf(entry, "employees");
    for (std::size_t i = 0; i < employeeEntries.size(); ++i)
        importEmployee(employeeEntries[i], static_cast<qsizetype>(i), companyId, employees);
    IdMap subcontractors;
    const Json& subcontractorEntries = listOf(entry, "subcontractors");
    for (std::size_t i = 0; i < subcontractorEntries.size(); ++i)
        importSubcontractor(subcontractorEntries[i], static_cast<qsizetype>(i), companyId, subcontractors);
    const Json& projectEntries = listOf(entry, "projects");
    for (std::size_t i = 0; i < projectEntries.size(); ++i)
        importProject(projectEntries[i], static_cast<qsizetype>(i), companyId, employees, subcontractors);
    const Json& calculations = listOf(entry, "quick_calculations");
    for (std::size_t i = 0; i < calculations.size(); ++i) {
        // Saved calculations are named by their label in a refusal.
        enterEntry("saved calculation", textOf(calculations[i], "label"), static_cast<qsizetype>(i));
        insert(QStringLiteral("quick_calculations"), calculations[i], kChildDropped, ofCompany);
    }
    // Counted only after every part of the entry went in without a throw.
    ++m_counts.companies;
}

void Importer::importEmployee(const Json& entry, qsizetype position, qint64 companyId, IdMap& employees) {
    const Json& employee = objectOf(entry, "employee");
    enterEntry("employee", textOf(employee, "first_name") + QLatin1Char(' ') + textOf(employee, "last_name"),
               position);
    // A photo path from another machine names nothing here, and outside text never becomes a path.
    const qint64 employeeId =
        insertMain(QStringLiteral("employees"), employee, {{QStringLiteral("photo_path"), {}}});
    // Maps the bundle's employee id to the copy's, for this company's project assignments.
    rememberId(employees, employee, employeeId);
    ++m_counts.employees;
    const Row assigned{{QStringLiteral("employee_id"), employeeId},
                       {QStringLiteral("company_id"), companyId}};
    // Record ids are mapped per employee, so a bonus can only attach to a record of the same
    // employee.
    IdMap records;
    insertChildren(QStringLiteral("employment_records"), listOf(entry, "employment_records"), assigned,
                   &records);
    insertRemapped(QStringLiteral("employee_bonuses"), listOf(entry, "bonuses"), assigned,
                   QStringLiteral("employment_record_id"), records);
    insertChildren(QStringLiteral("employee_sickness"), optionalListOf(entry, "sickness"), assigned);
    insertChildren(QStringLiteral("employee_notes"), listOf(entry, "notes"), assigned);
    // Documents get only the new employee id and an empty file path; the bundle's path is
    // replaced, like the photo path.
    insertChildren(QStringLiteral("employee_documents"), listOf(entry, "documents"),
                   {{QStringLiteral("employee_id"), employeeId}, {QStringLiteral("file_path"), QString()}});
    // Reported after each employee against the total over all companies: the third of ten gives 3
    // of 10.
    reportProgress(m_progress, QStringLiteral("Importing employees"), m_counts.employees, m_totalEmployees);
}

void Importer::importSubcontractor(const Json& entry, qsizetype position, qint64 companyId,
                                   IdMap& subcontractors) {
    const Json& subcontractor = objectOf(entry, "subcontractor");
    const QString business = textOf(subcontractor, "business_name");
    // A subcontractor without a business name is named by first and last name.
    enterEntry("subcontractor",
               business.isEmpty() ? textOf(subcontractor, "first_name") + QLatin1Char(' ') +
                                        textOf(subcontractor, "last_name")
                                  : business,
               position);
    const qint64 subcontractorId = insertMain(QStringLiteral("subcontractors"), subcontractor, {});
    rememberId(subcontractors, subcontractor, subcontractorId);
    const Row assigned{{QStringLiteral("subcontractor_id"), subcontractorId},
                       {QStringLiteral("company_id"), companyId}};
    // Link rows are tied to the new subcontractor and this company, whatever company they named in
    // the bundle.
    insertChildren(QStringLiteral("subcontractor_company_links"), listOf(entry, "links"), assigned);
    insertChildren(QStringLiteral("subcontractor_notes"), listOf(entry, "notes"), assigned);
    insertChildren(
        QStringLiteral("subcontractor_documents"), listOf(entry, "documents"),
        {{QStringLiteral("subcontractor_id"), subcontractorId}, {QStringLiteral("file_path"), QString()}});
}

void Importer::importProject(const Json& entry, qsizetype position, qint64 companyId, const IdMap& employees,
                             const IdMap& subcontractors) {
    const Json& project = objectOf(entry, "project");
    enterEntry("project", textOf(project, "project_name"), position);
    const qint64 projectId =
        insertMain(QStringLiteral("projects"), project, {{QStringLiteral("company_id"), companyId}});
    const Row assigned{{QStringLiteral("project_id"), projectId}, {QStringLiteral("company_id"), companyId}};
    // Assignments to people not copied in this company's entry are skipped and counted.
    insertRemapped(QStringLiteral("project_employee_assignments"), listOf(entry, "employee_assignments"),
                   assigned, QStringLiteral("employee_id"), employees);
    insertRemapped(QStringLiteral("project_subcontractor_assignments"),
                   listOf(entry, "subcontractor_assignments"), assigned, QStringLiteral("subcontractor_id"),
                   subcontractors);
    // Project notes get only the new project id.
    insertChildren(QStringLiteral("project_notes"), listOf(entry, "notes"),
                   {{QStringLiteral("project_id"), projectId}});
}

} // namespace

BundleImportCounts importBundleDocument(SqliteConnection& connection, const Json& document,
                                        const ProgressCallback& progress) {
    const Json& companies = listOf(document, "companies");
    qint64 totalEmployees = 0;
    // This first pass needs every company's "employees" list, so a company entry without one is
    // refused before any row is written.
    for (const Json& entry : companies)
        totalEmployees += static_cast<qint64>(listOf(entry, "employees").size());
    Importer importer(connection, progress, totalEmployees);
    qsizetype position = 0;
    // position counts from zero and names an unnamed company in a refusal.
    for (const Json& entry : companies)
        importer.importCompany(entry, position++);
    return importer.counts();
}

} // namespace vexlow

/*
 * Reads and writes a project's employee and subcontractor assignments in the SQLite database. Each
 * public change first checks its terms where it has any. It then goes through insertAssignment,
 * updateAssignment or removeAssignment, which open an immediate transaction, look up the worker's
 * name through the AssignmentKind query, change the row, write an audit row and commit. The
 * AssignmentKind picks the table, name query and audit words, so the employee and subcontractor
 * paths share the same steps. The assignable lists load the active workers currently tied to a
 * company, for a picker.
 */
#include "features/projects/project_assignment_queries.h"

#include "core/database/audit_writer.h"
#include "core/errors.h"
#include "core/models/row_reader.h"
#include "core/utils/date_time.h"

namespace vexlow::project_assignment_queries {
namespace {

// The entity type written on every audit row, so those rows hang off the project rather than off
// the assignment.
const QString kProjectEntity = QStringLiteral("project");

// The two kinds of assignment differ only in their table, the worker they name and the words of the audit.
// Column lists are fixed text of this file, never from the user.
struct AssignmentKind {
    // Spliced straight into the DELETE and UPDATE text, so it must stay a fixed table name.
    QString table;
    // Binds the assignment id, then the project id, so an assignment belonging to another project
    // finds no row.
    QString workerNameSql; // the worker's name for an assignment id
    QString workerWord;    // "Employee", "Subcontractor"
    QString actionPrefix;  // "employee", "subcontractor"
};

const AssignmentKind& employeeKind() {
    static const AssignmentKind kind{
        QStringLiteral("project_employee_assignments"),
        QStringLiteral("SELECT e.first_name || ' ' || e.last_name AS name, a.company_id FROM "
                       "project_employee_assignments a JOIN employees e ON e.id = a.employee_id "
                       "WHERE a.id = ? AND a.project_id = ?"),
        QStringLiteral("Employee"), QStringLiteral("employee")};
    return kind;
}

const AssignmentKind& subcontractorKind() {
    static const AssignmentKind kind{
        QStringLiteral("project_subcontractor_assignments"),
        QStringLiteral("SELECT COALESCE(NULLIF(TRIM(s.business_name), ''), TRIM(COALESCE(s.first_name, '') "
                       "|| ' ' || COALESCE(s.last_name, ''))) AS name, a.company_id FROM "
                       "project_subcontractor_assignments a JOIN subcontractors s ON s.id = "
                       "a.subcontractor_id WHERE a.id = ? AND a.project_id = ?"),
        QStringLiteral("Subcontractor"), QStringLiteral("subcontractor")};
    return kind;
}

struct AssignedWorker {
    QString name;
    qint64 companyId = 0;
};

AssignedWorker assignedWorker(SqliteConnection& connection, const AssignmentKind& kind, qint64 projectId,
                              qint64 assignmentId) {
    const Rows found = connection.query(kind.workerNameSql, {assignmentId, projectId});
    if (found.isEmpty())
        throw StateError(QStringLiteral("This assignment no longer exists."));
    // company_id comes from the assignment row itself; update and remove use it for their audit
    // rows.
    return {rows::optionalText(found.first(), "name").value_or(QString()),
            rows::requireInteger(found.first(), "company_id")};
}

void audit(SqliteConnection& connection, qint64 projectId, qint64 companyId, const QString& action,
           const QString& notes) {
    writeAudit(connection, {action, kProjectEntity, projectId, companyId, notes});
}

QVariant day(const std::optional<QDate>& date) {
    return date ? QVariant(toIsoLocal(*date)) : QVariant();
}

// Equal start and end dates pass, since only an end strictly before the start is refused.
std::optional<QString> datesProblem(const QDate& from, const std::optional<QDate>& to) {
    if (!from.isValid())
        return QStringLiteral("Choose the date the assignment starts.");
    if (to && *to < from)
        return QStringLiteral("The end date cannot be before the start date.");
    return std::nullopt;
}

template <typename Terms> void check(const Terms& terms) {
    if (const std::optional<QString> problem = problemWith(terms))
        throw InvalidArgumentError(*problem);
}

void removeAssignment(SqliteConnection& connection, const AssignmentKind& kind, qint64 projectId,
                      qint64 assignmentId) {
    // The lock is taken at the start, so the row looked up and the row deleted are the same one.
    // The name is read before the delete because the join finds nothing afterwards.
    Transaction transaction(connection, Transaction::Mode::Immediate);
    const AssignedWorker worker = assignedWorker(connection, kind, projectId, assignmentId);
    connection.execute(QStringLiteral("DELETE FROM ") + kind.table + QStringLiteral(" WHERE id = ?"),
                       {assignmentId});
    audit(connection, projectId, worker.companyId, kind.actionPrefix + QStringLiteral("_assignment_removed"),
          kind.workerWord + QStringLiteral(" removed from project: ") + worker.name);
    // Commit comes only after the audit row, keeping the delete and its audit together.
    transaction.commit();
}

// Inserts the assignment and its "<kind>_assigned" audit row in one transaction.
void insertAssignment(SqliteConnection& connection, const AssignmentKind& kind, qint64 projectId,
                      qint64 companyId, const QString& insertSql, const QVariantList& values) {
    Transaction transaction(connection, Transaction::Mode::Immediate);
    connection.execute(insertSql, values);
    // lastInsertId is read before the audit insert, which would replace it. The lookup also throws
    // StateError if the new row joins to no worker, and commit is then never reached.
    const AssignedWorker worker = assignedWorker(connection, kind, projectId, connection.lastInsertId());
    audit(connection, projectId, companyId, kind.actionPrefix + QStringLiteral("_assigned"),
          kind.workerWord + QStringLiteral(" assigned to project: ") + worker.name);
    transaction.commit();
}

// Sets the columns of `assignments` ("a = ?, b = ?" with their values) and writes the
// "<kind>_assignment_updated" audit row in one transaction.
void updateAssignment(SqliteConnection& connection, const AssignmentKind& kind, qint64 projectId,
                      qint64 assignmentId, const QString& assignments, QVariantList values) {
    Transaction transaction(connection, Transaction::Mode::Immediate);
    // The lookup runs first because the UPDATE matches on id alone. An assignment that is gone or
    // belongs to another project therefore throws before anything changes.
    const AssignedWorker worker = assignedWorker(connection, kind, projectId, assignmentId);
    // The id fills the trailing "WHERE id = ?"; with the six employee columns that makes seven
    // values.
    values.append(assignmentId);
    connection.execute(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(kind.table, assignments), values);
    audit(connection, projectId, worker.companyId, kind.actionPrefix + QStringLiteral("_assignment_updated"),
          kind.workerWord + QStringLiteral(" assignment updated: ") + worker.name);
    transaction.commit();
}

QList<AssignableWorker> workers(SqliteConnection& connection, const QString& sql, qint64 companyId) {
    QList<AssignableWorker> result;
    // Each row must carry an id; a NULL name becomes empty.
    for (const Row& row : connection.query(sql, {companyId}))
        result.append({rows::requireInteger(row, "id"), rows::optionalText(row, "name").value_or(QString())});
    return result;
}

} // namespace

std::optional<QString> problemWith(const EmployeeAssignmentTerms& terms) {
    // Unset allocated hours count as 0 and pass. A value such as -1 in any hours field returns the
    // message before the dates are looked at.
    if (terms.allocatedHours.value_or(0) < 0 || terms.actualHours < 0 || terms.overtimeHours < 0)
        return QStringLiteral("Hours cannot be negative.");
    return datesProblem(terms.from, terms.to);
}

std::optional<QString> problemWith(const SubcontractorAssignmentTerms& terms) {
    // An unset agreed amount counts as 0; the amounts are checked before the dates.
    if (terms.agreedAmount.value_or(0) < 0 || terms.actualCost < 0)
        return QStringLiteral("Amounts cannot be negative.");
    return datesProblem(terms.from, terms.to);
}

QList<AssignableWorker> assignableEmployees(SqliteConnection& connection, qint64 companyId) {
    // EXISTS keeps an employee with several current records at the company to one row, and id
    // breaks ties between equal names.
    return workers(connection,
                   QStringLiteral("SELECT e.id, e.first_name || ' ' || e.last_name AS name FROM employees e "
                                  "WHERE e.is_active = 1 AND EXISTS (SELECT 1 FROM employment_records r "
                                  "WHERE r.employee_id = e.id AND r.company_id = ? AND r.is_current = 1) "
                                  "ORDER BY e.first_name, e.last_name, e.id"),
                   companyId);
}

QList<AssignableWorker> assignableSubcontractors(SqliteConnection& connection, qint64 companyId) {
    // Sorted on the computed name regardless of case, then by id.
    return workers(
        connection,
        QStringLiteral(
            "SELECT s.id, COALESCE(NULLIF(TRIM(s.business_name), ''), TRIM(COALESCE(s.first_name, "
            "'') || ' ' || COALESCE(s.last_name, ''))) AS name FROM subcontractors s WHERE s.is_active = 1 "
            "AND EXISTS (SELECT 1 FROM subcontractor_company_links l WHERE l.subcontractor_id = "
            "s.id AND l.company_id = ? AND l.is_current = 1) ORDER BY name COLLATE NOCASE, s.id"),
        companyId);
}

void assignEmployee(SqliteConnection& connection, qint64 projectId, qint64 companyId, qint64 employeeId) {
    // The same moment fills both assigned_from and created_at; there are no terms here, so nothing
    // is checked.
    const QString now = toIsoLocal(QDateTime::currentDateTime());
    insertAssignment(connection, employeeKind(), projectId, companyId,
                     QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, "
                                    "company_id, assigned_from, actual_hours, overtime_hours, created_at) "
                                    "VALUES (?, ?, ?, ?, 0, 0, ?)"),
                     {projectId, employeeId, companyId, now, now});
}

void updateEmployeeAssignment(SqliteConnection& connection, qint64 projectId, qint64 assignmentId,
                              const EmployeeAssignmentTerms& terms) {
    // Bad terms throw before any transaction is opened.
    check(terms);
    updateAssignment(connection, employeeKind(), projectId, assignmentId,
                     QStringLiteral("role_on_project = ?, allocated_hours = ?, actual_hours = ?, "
                                    "overtime_hours = ?, assigned_from = ?, assigned_to = ?"),
                     {rows::stored(terms.role), rows::stored(terms.allocatedHours), terms.actualHours,
                      terms.overtimeHours, day(terms.from), day(terms.to)});
}

void removeEmployeeAssignment(SqliteConnection& connection, qint64 projectId, qint64 assignmentId) {
    removeAssignment(connection, employeeKind(), projectId, assignmentId);
}

void assignSubcontractor(SqliteConnection& connection, qint64 projectId, qint64 companyId,
                         qint64 subcontractorId, const SubcontractorAssignmentTerms& terms) {
    // Checked before the insert, so refused terms leave neither an assignment nor an audit row.
    check(terms);
    insertAssignment(connection, subcontractorKind(), projectId, companyId,
                     QStringLiteral("INSERT INTO project_subcontractor_assignments (project_id, "
                                    "subcontractor_id, company_id, scope_of_work, assigned_from, "
                                    "assigned_to, agreed_amount, actual_cost, created_at) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {projectId, subcontractorId, companyId, rows::stored(terms.scopeOfWork), day(terms.from),
                      day(terms.to), rows::stored(terms.agreedAmount), terms.actualCost,
                      toIsoLocal(QDateTime::currentDateTime())});
}

void updateSubcontractorAssignment(SqliteConnection& connection, qint64 projectId, qint64 assignmentId,
                                   const SubcontractorAssignmentTerms& terms) {
    check(terms);
    updateAssignment(
        connection, subcontractorKind(), projectId, assignmentId,
        QStringLiteral("scope_of_work = ?, agreed_amount = ?, actual_cost = ?, assigned_from = ?, "
                       "assigned_to = ?"),
        {rows::stored(terms.scopeOfWork), rows::stored(terms.agreedAmount), terms.actualCost, day(terms.from),
         day(terms.to)});
}

void removeSubcontractorAssignment(SqliteConnection& connection, qint64 projectId, qint64 assignmentId) {
    removeAssignment(connection, subcontractorKind(), projectId, assignmentId);
}

} // namespace vexlow::project_assignment_queries

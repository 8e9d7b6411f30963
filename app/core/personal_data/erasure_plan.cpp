/*
 * Builds the ErasurePlan shown before a person's data is erased. It holds the display name, the
 * replacement name, when the person left and when retention ends, counts of notes and documents,
 * and a refusal text when erasure may not go ahead. plan fills the shared fields and passes to
 * planEmployee or planSubcontractor by kind; each throws when the subject's row is missing. Then
 * it counts notes and documents through the subject's tables. For an employee it also records why
 * the date of birth must be kept when an age-based employer NI relief shaped a pay version's
 * costs.
 */
#include "core/personal_data/erasure_plan.h"

#include "core/employment/employment_history_service.h"
#include "core/employment/pay_versions.h"
#include "core/errors.h"
#include "core/models/employee.h"
#include "core/models/subcontractor.h"
#include "core/personal_data/former_employees.h"
#include "core/personal_data/retention_period.h"
#include "core/utils/date_time.h"

namespace vexlow::erasure_plan {
namespace {

constexpr int kApprenticeReliefAge = 25;

// The trading name is used when it is not empty; an unknown id 12 gives "company 12", so the
// message still names something.
QString companyName(SqliteConnection& connection, qint64 companyId) {
    const Rows found = connection.query(
        QStringLiteral("SELECT COALESCE(NULLIF(trading_name, ''), name) AS name FROM companies WHERE id = ?"),
        {companyId});
    return found.isEmpty() ? QStringLiteral("company %1").arg(companyId)
                           : found.first().value(QStringLiteral("name")).toString();
}

// The first pay version, at any company, during which an age relief applied: cost figures of that
// version then depend on the date of birth. Age only grows, so a relief applies within a version exactly
// when it applies on the version's first day.
std::optional<QString> reliefDependingOnBirth(SqliteConnection& connection, const Employee& employee,
                                              const QDate& today) {
    // planEmployee calls this only when the date of birth is set.
    const QDate born = employee.dateOfBirth->date();
    const Rows companies = connection.query(
        QStringLiteral("SELECT DISTINCT company_id FROM employment_records WHERE employee_id = ? ORDER BY 1"),
        {*employee.id});
    for (const Row& row : companies) {
        const qint64 companyId = row.value(QStringLiteral("company_id")).toLongLong();
        // Bands run from the earliest possible date to today, so every pay version up to now is
        // checked.
        const QList<PayBand> bands =
            pay_versions::payBands(EmploymentHistoryService::versions(connection, *employee.id, companyId),
                                   QDate(1, 1, 1), today, today);
        for (const PayBand& band : bands) {
            // Age on the band's first day: someone who turns 21 during a band is 20 on its first
            // day, so the relief counts for that band.
            const int age = Employee::ageOn(born, band.start);
            const QString where = QStringLiteral(" applies to the pay version from %1 at %2")
                                      .arg(formatDisplayDate(band.start), companyName(connection, companyId));
            if (Employee::isUnder21Age(age))
                return QStringLiteral("the under-21 employer NI relief") + where;
            // The apprentice relief needs both the apprentice flag on that band's record and an
            // age under 25. Under-21 is checked first, so a 19-year-old apprentice is reported
            // under the under-21 relief.
            if (band.record.isApprentice && age < kApprenticeReliefAge)
                return QStringLiteral("the apprentice employer NI relief") + where;
        }
    }
    return std::nullopt;
}

// The table and owner column come from the subject's SubjectTables; only the id is bound. A query
// that yields no value counts as zero.
qint64 countOf(SqliteConnection& connection, const QString& table, const QString& ownerColumn, qint64 id) {
    return firstIntValue(
               connection.query(
                   QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, ownerColumn), {id}))
        .value_or(0);
}

void planEmployee(SqliteConnection& connection, ErasurePlan& plan, const QDate& today) {
    const Rows found =
        connection.query(QStringLiteral("SELECT * FROM employees WHERE id = ?"), {plan.subject.id});
    if (found.isEmpty())
        throw StateError(QStringLiteral("There is no employee with id %1.").arg(plan.subject.id));
    const Employee employee = Employee::fromMap(found.first());
    plan.name = employee.displayName();
    plan.hasPhoto = employee.photoPath && !employee.photoPath->isEmpty();
    plan.hasDateOfBirth = employee.dateOfBirth.has_value();
    if (plan.hasDateOfBirth)
        plan.dateOfBirthKeptBecause = reliefDependingOnBirth(connection, employee, today);
    const LeaverStatus status = *former_employees::statusOf(connection, plan.subject.id, today);
    // leftOn and dueOn are copied whatever the outcome, so even a refused plan carries the dates
    // statusOf gave.
    plan.leftOn = status.leftOn;
    plan.dueOn = status.dueOn;
    // Already erased is checked before still employed, so an erased person gets that message even
    // while statusOf also lists employers.
    if (status.erased)
        plan.refusal = QStringLiteral("The personal data of %1 has been erased already.").arg(plan.name);
    else if (!status.isLeaver)
        plan.refusal =
            QStringLiteral("%1 still works at %2. Personal data can be erased only once an employee "
                           "has left: an end date that has passed, or made inactive.")
                .arg(plan.name, status.employedAt.join(QStringLiteral(", ")));
}

void planSubcontractor(SqliteConnection& connection, ErasurePlan& plan) {
    const Rows found =
        connection.query(QStringLiteral("SELECT * FROM subcontractors WHERE id = ?"), {plan.subject.id});
    if (found.isEmpty())
        throw StateError(QStringLiteral("There is no subcontractor with id %1.").arg(plan.subject.id));
    const Subcontractor subcontractor = Subcontractor::fromMap(found.first());
    plan.name = subcontractor.displayName();
    // A subcontractor counts as erased when audit_log holds a row for them with the same erased
    // action that former_employees uses.
    const bool erased =
        firstIntValue(connection.query(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE entity_type = "
                                                      "'subcontractor' AND entity_id = ? AND action = ?"),
                                       {plan.subject.id, former_employees::kErasedAction}))
            .value_or(0) > 0;
    // With no end date to read, the date of the last update of an inactive subcontractor stands
    // for when they left. Retention of n years puts the due date n years after it, and any later
    // edit moves both dates.
    if (!subcontractor.isActive) {
        plan.leftOn = subcontractor.updatedAt.date();
        plan.dueOn = plan.leftOn->addYears(retention_period::years(connection));
    }
    // Checks run in order: erased, then limited company, then still active, so an active limited
    // company gets the limited-company refusal.
    if (erased)
        plan.refusal = QStringLiteral("The personal data of %1 has been erased already.").arg(plan.name);
    else if (subcontractor.entityType == QLatin1String("limited_company"))
        plan.refusal =
            QStringLiteral("%1 is a limited company: its details are the business's own, not a "
                           "person's. Only sole traders' and partnerships' personal data is erased.")
                .arg(plan.name);
    else if (subcontractor.isActive)
        plan.refusal = QStringLiteral("%1 is still active. Make the subcontractor inactive before erasing "
                                      "their personal data.")
                           .arg(plan.name);
}

} // namespace

QString replacementName(const PersonalDataSubject& subject) {
    // For subject id 42 this gives "Former", then the word from the subject's tables, then 42.
    return QStringLiteral("Former %1 %2").arg(tablesOf(subject.kind).word).arg(subject.id);
}

ErasurePlan plan(SqliteConnection& connection, const PersonalDataSubject& subject, const QDate& today) {
    ErasurePlan plan;
    plan.subject = subject;
    plan.replacementName = replacementName(subject);
    if (subject.kind == PersonalDataSubject::Kind::Employee)
        planEmployee(connection, plan, today);
    else
        planSubcontractor(connection, plan);
    // Counts are taken only after the kind-specific step, which throws for a missing subject, so a
    // subject that does not exist is never counted.
    const SubjectTables& tables = tablesOf(subject.kind);
    plan.notes = countOf(connection, tables.notesTable, tables.ownerColumn, subject.id);
    plan.documents = countOf(connection, tables.documentsTable, tables.ownerColumn, subject.id);
    // A refused plan is returned with all its counts and dates, so the refusal can be shown
    // alongside them.
    return plan;
}

} // namespace vexlow::erasure_plan

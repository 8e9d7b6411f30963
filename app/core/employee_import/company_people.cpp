/*
 * Builds the identity keys used to match import rows to people, and loads the company's current
 * staff. PersonKeys::of normalises each key so that differences in case and spacing still match;
 * keysOf applies it to a stored employee. readCompanyPeople runs three queries for one company and
 * joins their results in memory. Bonuses are joined by employment record id and employees by
 * employee id.
 */
#include "core/employee_import/company_people.h"

#include <QMap>

namespace vexlow {
namespace {

// Collapses runs of whitespace and lower-cases, so " Mary  Ann" and "mary ann" give the same text.
QString normalisedName(const QString& name) {
    return name.simplified().toLower();
}

} // namespace

PersonKeys PersonKeys::of(const QString& employeeNumber, const QString& niNumber, const QString& firstName,
                          const QString& lastName, const std::optional<QDate>& dateOfBirth) {
    PersonKeys keys;
    keys.employeeNumber = employeeNumber.trimmed().toUpper();
    // Upper-cases and then removes spaces only; any other separator stays in the key.
    keys.niNumber = niNumber.toUpper().remove(QLatin1Char(' '));
    // No name key is made unless both names are present. A missing birth date leaves the key
    // ending in '|', as in "jane|smith|", so two people with the same names and no birth dates
    // share it.
    if (!firstName.trimmed().isEmpty() && !lastName.trimmed().isEmpty())
        keys.nameAndBirth = normalisedName(firstName) + QLatin1Char('|') + normalisedName(lastName) +
                            QLatin1Char('|') + (dateOfBirth ? dateOfBirth->toString(Qt::ISODate) : QString());
    return keys;
}

// `which` follows PersonIndex::find's numbering: 0 and 1 name their key, and any other value gives
// the name description.
QString PersonKeys::describe(int which) const {
    if (which == 0)
        return QStringLiteral("employee number ") + employeeNumber;
    if (which == 1)
        return QStringLiteral("NI number ") + niNumber;
    return QStringLiteral("name and date of birth");
}

PersonKeys keysOf(const Employee& employee) {
    // Absent numbers become empty text, which PersonIndex neither indexes nor looks up.
    return PersonKeys::of(employee.employeeNumber.value_or(QString()), employee.niNumber.value_or(QString()),
                          employee.firstName, employee.lastName,
                          employee.dateOfBirth ? std::optional<QDate>(employee.dateOfBirth->date())
                                               : std::nullopt);
}

QList<StoredPerson> readCompanyPeople(SqliteConnection& connection, qint64 companyId) {
    // Bonuses are grouped by employment record id first, so each record picks up its list with one
    // lookup.
    QMap<qint64, QList<BonusLine>> bonuses;
    for (const Row& row : connection.query(
             QStringLiteral(
                 "SELECT * FROM employee_bonuses WHERE company_id = ? AND is_current = 1 ORDER BY id"),
             {companyId}))
        bonuses[row.value(QStringLiteral("employment_record_id")).toLongLong()].append(
            BonusLine::fromRow(row));
    QMap<qint64, Employee> employees;
    for (const Row& row : connection.query(
             QStringLiteral(
                 "SELECT e.* FROM employees e WHERE e.id IN (SELECT employee_id FROM employment_records "
                 "WHERE company_id = ? AND is_current = 1)"),
             {companyId})) {
        const Employee employee = Employee::fromMap(row);
        employees.insert(*employee.id, employee);
    }
    QList<StoredPerson> people;
    for (const Row& row : connection.query(
             QStringLiteral(
                 "SELECT * FROM employment_records WHERE company_id = ? AND is_current = 1 ORDER BY id"),
             {companyId})) {
        // Records are taken in id order. A record whose employee was not returned is dropped, and
        // an employee with two current records here appears twice.
        const EmploymentRecord record = EmploymentRecord::fromMap(row);
        if (employees.contains(record.employeeId))
            people.append({employees.value(record.employeeId), record, bonuses.value(*record.id)});
    }
    return people;
}

} // namespace vexlow

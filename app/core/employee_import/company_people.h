#pragma once

#include "core/database/sqlite_connection.h"
#include "core/employment/employee_save_service.h"
#include "core/models/bonus_line.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <optional>

namespace vexlow {

// A person already employed at the company: the employee, the current record there and its bonuses.
struct StoredPerson {
    Employee employee;
    EmploymentRecord record;
    QList<BonusLine> bonuses;
};

// Who a row is, for finding the same person again: the employee number, else the NI number, else the
// name with the date of birth.
struct PersonKeys {
    QString employeeNumber;
    QString niNumber;
    QString nameAndBirth;

    static PersonKeys of(const QString& employeeNumber, const QString& niNumber, const QString& firstName,
                         const QString& lastName, const std::optional<QDate>& dateOfBirth);
    // The key that matched and its value, for the reason shown ("employee number E001").
    QString describe(int which) const;
};

// Finds people by their keys in the order above; the number of the key that matched comes back too.
template <typename Value> class PersonIndex {
public:
    void add(const PersonKeys& keys, const Value& value) {
        addKey(m_byNumber, keys.employeeNumber, value);
        addKey(m_byNi, keys.niNumber, value);
        addKey(m_byName, keys.nameAndBirth, value);
    }
    // The value and which key found it (0 number, 1 NI number, 2 name and date of birth).
    std::optional<std::pair<Value, int>> find(const PersonKeys& keys) const {
        if (const auto found = lookUp(m_byNumber, keys.employeeNumber))
            return std::make_pair(*found, 0);
        if (const auto found = lookUp(m_byNi, keys.niNumber))
            return std::make_pair(*found, 1);
        if (const auto found = lookUp(m_byName, keys.nameAndBirth))
            return std::make_pair(*found, 2);
        return std::nullopt;
    }

private:
    static void addKey(QHash<QString, Value>& index, const QString& key, const Value& value) {
        if (!key.isEmpty() && !index.contains(key))
            index.insert(key, value);
    }
    static std::optional<Value> lookUp(const QHash<QString, Value>& index, const QString& key) {
        const auto it = key.isEmpty() ? index.end() : index.find(key);
        return it == index.end() ? std::nullopt : std::optional<Value>(*it);
    }

    QHash<QString, Value> m_byNumber;
    QHash<QString, Value> m_byNi;
    QHash<QString, Value> m_byName;
};

// Everyone with a current employment record at the company, with the keys to find them.
QList<StoredPerson> readCompanyPeople(SqliteConnection& connection, qint64 companyId);
PersonKeys keysOf(const Employee& employee);

} // namespace vexlow

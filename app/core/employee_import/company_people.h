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

// Finds people by their keys in the order above; the number of the key that matched comes back too. A
// match by a later key is no match when an earlier key both sides have differs: two people with the same
// name and birthday but different NI numbers are two people.
template <typename Value> class PersonIndex {
public:
    void add(const PersonKeys& keys, const Value& value) {
        addKey(m_byNumber, keys.employeeNumber, {value, keys});
        addKey(m_byNi, keys.niNumber, {value, keys});
        addKey(m_byName, keys.nameAndBirth, {value, keys});
    }
    // The value and which key found it (0 number, 1 NI number, 2 name and date of birth).
    std::optional<std::pair<Value, int>> find(const PersonKeys& keys) const {
        const QHash<QString, Entry>* indexes[] = {&m_byNumber, &m_byNi, &m_byName};
        const QString* wanted[] = {&keys.employeeNumber, &keys.niNumber, &keys.nameAndBirth};
        for (int which = 0; which < 3; ++which) {
            const auto found =
                wanted[which]->isEmpty() ? indexes[which]->end() : indexes[which]->find(*wanted[which]);
            if (found != indexes[which]->end() && !differs(keys, found->keys, which))
                return std::make_pair(found->value, which);
        }
        return std::nullopt;
    }

private:
    struct Entry {
        Value value;
        PersonKeys keys;
    };

    static bool differs(const PersonKeys& a, const PersonKeys& b, int matchedBy) {
        const auto both = [](const QString& x, const QString& y) {
            return !x.isEmpty() && !y.isEmpty() && x != y;
        };
        return (matchedBy >= 1 && both(a.employeeNumber, b.employeeNumber)) ||
               (matchedBy == 2 && both(a.niNumber, b.niNumber));
    }
    static void addKey(QHash<QString, Entry>& index, const QString& key, const Entry& entry) {
        if (!key.isEmpty() && !index.contains(key))
            index.insert(key, entry);
    }

    QHash<QString, Entry> m_byNumber;
    QHash<QString, Entry> m_byNi;
    QHash<QString, Entry> m_byName;
};

// Everyone with a current employment record at the company, with the keys to find them.
QList<StoredPerson> readCompanyPeople(SqliteConnection& connection, qint64 companyId);
PersonKeys keysOf(const Employee& employee);

} // namespace vexlow

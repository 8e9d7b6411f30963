#pragma once

#include "core/files/document_store.h"

#include <QString>

namespace vexlow {

// The person whose data is exported or erased: an employee, or a subcontractor who is a person (a sole
// trader or a partnership; a limited company's details are the business's own).
struct PersonalDataSubject {
    enum class Kind { Employee, Subcontractor };
    Kind kind = Kind::Employee;
    qint64 id = 0;
};

// Where a kind of person is kept. Every name is fixed text, never outside input.
struct SubjectTables {
    QString table;          // "employees"
    QString ownerColumn;    // "employee_id": the column naming them in the tables about them
    QString entityType;     // "employee": audit_log.entity_type of their rows
    QString notesTable;     // "employee_notes"
    QString documentsTable; // "employee_documents"
    DocumentOwner documentOwner;
    QString word; // "employee", as texts name the kind
};

const SubjectTables& tablesOf(PersonalDataSubject::Kind kind);

} // namespace vexlow

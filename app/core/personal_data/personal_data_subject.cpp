/*
 * Maps each kind of person to the fixed table and column names that locate their data. Both sets
 * are function-local statics built on first use, so the returned reference stays valid for the
 * rest of the program. The employee kind gets the employee set, and any other kind gets the
 * subcontractor set.
 */
#include "core/personal_data/personal_data_subject.h"

namespace vexlow {

const SubjectTables& tablesOf(PersonalDataSubject::Kind kind) {
    static const SubjectTables kEmployee{
        QStringLiteral("employees"),      QStringLiteral("employee_id"),        QStringLiteral("employee"),
        QStringLiteral("employee_notes"), QStringLiteral("employee_documents"), DocumentOwner::Employee,
        QStringLiteral("employee")};
    static const SubjectTables kSubcontractor{QStringLiteral("subcontractors"),
                                              QStringLiteral("subcontractor_id"),
                                              QStringLiteral("subcontractor"),
                                              QStringLiteral("subcontractor_notes"),
                                              QStringLiteral("subcontractor_documents"),
                                              DocumentOwner::Subcontractor,
                                              QStringLiteral("subcontractor")};
    return kind == PersonalDataSubject::Kind::Employee ? kEmployee : kSubcontractor;
}

} // namespace vexlow

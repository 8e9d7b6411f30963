#pragma once

#include "core/reporting/project_labour_report_data.h"
#include "features/projects/project_assignment_queries.h"
#include "shared/controls/dialog_frame.h"

#include <functional>

namespace vexlow {

class VxDateField;
class VxTextField;

// Records what an assigned employee does on a project: role, allocated, actual and overtime hours, and
// the dates. Hours are zero or more and "To" is not before "From". "Save" hands the terms to `write`; a
// failure stays on the dialog with everything typed.
class EmployeeAssignmentDialog final : public DialogFrame {
    Q_OBJECT

public:
    using Write = std::function<void(const EmployeeAssignmentTerms&)>;

    EmployeeAssignmentDialog(const ProjectEmployeeLabour& assignment, Write write, QWidget* parent = nullptr);

    // Checks the form; on success writes and closes.
    void save();
    EmployeeAssignmentTerms terms() const;

private:
    Write m_write;
    VxTextField* m_role;
    VxTextField* m_allocated;
    VxTextField* m_actual;
    VxTextField* m_overtime;
    VxDateField* m_from;
    VxDateField* m_to;
};

} // namespace vexlow

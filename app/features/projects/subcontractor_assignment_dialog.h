#pragma once

#include "core/reporting/project_labour_report_data.h"
#include "features/projects/project_assignment_queries.h"
#include "shared/controls/dialog_frame.h"

#include <functional>

namespace vexlow {

class VxCurrencyField;
class VxDateField;
class VxDropdown;
class VxTextField;

// Puts a subcontractor on a project, choosing among `choices`, or edits an assignment: scope of work,
// agreed amount, actual cost and the dates. Amounts are zero or more and "To" is not before "From".
// "Assign" or "Save" hands the subcontractor's id and the terms to `write`; a failure stays on the
// dialog with everything typed.
class SubcontractorAssignmentDialog final : public DialogFrame {
    Q_OBJECT

public:
    using Write = std::function<void(qint64 subcontractorId, const SubcontractorAssignmentTerms&)>;

    // Assigning: nothing chosen at first, "From" today.
    SubcontractorAssignmentDialog(const QList<AssignableWorker>& choices, Write write,
                                  QWidget* parent = nullptr);
    // Editing.
    SubcontractorAssignmentDialog(const ProjectSubcontractorLabour& assignment, Write write,
                                  QWidget* parent = nullptr);

    void save();
    SubcontractorAssignmentTerms terms() const;

private:
    SubcontractorAssignmentDialog(const QString& title, std::optional<qint64> subcontractorId, Write write,
                                  QWidget* parent);
    void build(VxDropdown* chooser);

    std::optional<qint64> m_subcontractorId;
    Write m_write;
    VxDropdown* m_chooser = nullptr;
    VxTextField* m_scope;
    VxCurrencyField* m_agreed;
    VxCurrencyField* m_actual;
    VxDateField* m_from;
    VxDateField* m_to;
};

} // namespace vexlow

#pragma once

#include "core/reporting/project_labour_report_data.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace vexlow {

// The "Labour" tab of a project: the assigned employees and subcontractors with what each costs, and
// the cost summary against the quoted labour cost, at base pay and at true cost side by side.
class ProjectLabourTab final : public QWidget {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> assignEmployee;
        std::function<void(const ProjectEmployeeLabour&)> editEmployee;
        std::function<void(const ProjectEmployeeLabour&)> removeEmployee;
        std::function<void()> assignSubcontractor;
        std::function<void(const ProjectSubcontractorLabour&)> editSubcontractor;
        std::function<void(const ProjectSubcontractorLabour&)> removeSubcontractor;
    };

    ProjectLabourTab(const ProjectLabourReportData& labour, Actions actions, QWidget* parent = nullptr);

    // Red when the variance, to the penny, puts the total over the quoted labour cost; green otherwise.
    static QColor varianceColour(double variance);

private:
    QWidget* employeeSection();
    QWidget* subcontractorSection();
    QWidget* summary() const;

    ProjectLabourReportData m_labour;
    Actions m_actions;
};

} // namespace vexlow

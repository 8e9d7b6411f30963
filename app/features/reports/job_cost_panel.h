#pragma once

#include "core/reporting/job_cost_comparison.h"
#include "shared/app_context.h"
#include "shared/controls/pdf_save_dialog.h"

#include <QWidget>
#include <optional>

class QLabel;

namespace vexlow {

class JobCostCandidateList;
class JobCostResults;
class VxCheckbox;
class VxDateField;
class VxDropdown;
class VxTextField;

// "Employee or Subcontractor" on the Reports page: the user states the work (hours, or days at the
// company's hours per day, and when it starts) and ticks the candidates; their costs for the work are shown
// side by side as soon as anything changes, and can be saved as a PDF. Whether the company reclaims VAT is
// remembered for the company.
class JobCostPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JobCostPanel)

public:
    JobCostPanel(const AppContext& context, qint64 companyId, PdfSaveChooser chooser,
                 QWidget* parent = nullptr);

    qint64 companyId() const { return m_companyId; }
    const std::optional<JobCostComparison>& comparison() const { return m_comparison; }
    JobCostCandidateList* candidates() const { return m_candidates; }
    // Works the comparison out again from what the form holds.
    void recompute();
    // Asks where to save the comparison and writes it as a PDF.
    void savePdf();

private:
    QWidget* buildForm();
    QWidget* buildToolbar();
    void load();
    std::optional<double> statedHours() const;
    void rememberVat(bool reclaimed);

    AppContext m_context;
    qint64 m_companyId;
    PdfSaveChooser m_chooser;
    double m_hoursPerDay = 0;
    VxTextField* m_amount;
    VxDropdown* m_unit;
    VxDateField* m_start;
    VxCheckbox* m_vatReclaimed;
    QLabel* m_dayNote;
    JobCostCandidateList* m_candidates;
    JobCostResults* m_results;
    QWidget* m_save = nullptr;
    std::optional<JobCostComparison> m_comparison;
};

} // namespace vexlow

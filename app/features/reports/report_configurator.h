#pragma once

#include "core/reporting/report_config.h"
#include "features/reports/report_queries.h"
#include "shared/app_context.h"

#include <QWidget>

class QPushButton;

namespace vexlow {

class FieldGroup;
class VxDateField;
class VxDropdown;

// The right panel of a document entry: the inputs its report is made from, "Generate PDF" and, for the
// lists accountants work in, "Export to Excel". The
// employee, project and saved-calculation choices are read once, when it is first shown with a company
// active. Switching to another entry clears those choices and keeps the dates.
class ReportConfigurator final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportConfigurator)

public:
    explicit ReportConfigurator(const AppContext& context, QWidget* parent = nullptr);

    int reportId() const { return m_reportId; }
    void setReportId(int reportId);
    // While a report is being generated the button reads "Generating..." and cannot be pressed.
    void setGenerating(bool generating);
    // What the entry's inputs hold; inputs the entry does not show are left out.
    ReportConfig config() const;

signals:
    void generateRequested(int reportId, const ReportConfig& config);
    void workbookRequested(int reportId, const ReportConfig& config);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildToolbar();
    QWidget* buildOptions();
    void loadChoices();
    void fillEmployeeChoices();
    void clearChoices();

    AppContext m_context;
    int m_reportId = 0;
    bool m_choicesLoaded = false;
    QList<ReportChoice> m_employees;
    QPushButton* m_generate = nullptr;
    QPushButton* m_workbook = nullptr;
    VxDropdown* m_employee;
    VxDropdown* m_project;
    VxDropdown* m_calculation;
    VxDateField* m_from;
    VxDateField* m_to;
    FieldGroup* m_employeeGroup;
    FieldGroup* m_projectGroup;
    FieldGroup* m_calculationGroup;
    FieldGroup* m_dateGroup;
};

} // namespace vexlow

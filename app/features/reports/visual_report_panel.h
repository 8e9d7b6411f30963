#pragma once

#include "core/reporting/chart_cost_entries.h"
#include "shared/app_context.h"

#include <QList>
#include <QWidget>
#include <optional>

class QLabel;

namespace vexlow {

class LoadStatePages;

class VxDropdown;

// The chart entries of the Reports page (catalogue ids 11 to 14): the employees' stacked annual true cost,
// the cost pie, the companies' workforce cost and the projects' headcount, for the active company. Loads
// after it is first drawn, on "Refresh" and when given another id; costs are the annual model with the
// confirmed SSP of the tax year to date replacing normal pay.
class VisualReportPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VisualReportPanel)

public:
    static constexpr int kEmployeeCostsId = 11;
    static constexpr int kCostBreakdownId = 12;
    static constexpr int kCompanyCostsId = 13;
    static constexpr int kProjectHeadcountId = 14;

    VisualReportPanel(const AppContext& context, int reportId, QWidget* parent = nullptr);

    int reportId() const { return m_reportId; }
    // Empties the entries and the pie's choice and loads for the new id.
    void setReportId(int reportId);
    // Loads again, after the loading state has been shown.
    void reload();

    bool isLoading() const { return m_loading; }
    QString errorText() const { return m_error; }
    const QList<VizEmpEntry>& employeeEntries() const { return m_employees; }
    const QList<VizCompanyEntry>& companyEntries() const { return m_companies; }
    const QList<VizProjectEntry>& projectEntries() const { return m_projects; }
    std::optional<qint64> pieChoice() const { return m_pieChoice; }
    // The pie shows this employee, or the company total when none.
    void choosePieEmployee(const std::optional<qint64>& employeeId);

private:
    void load();
    void present();
    void fillEmployeeChoice();
    QWidget* chartOfId() const;

    AppContext m_context;
    int m_reportId;
    bool m_loading = true;
    QString m_error;
    QList<VizEmpEntry> m_employees;
    QList<VizCompanyEntry> m_companies;
    QList<VizProjectEntry> m_projects;
    std::optional<qint64> m_pieChoice;
    QLabel* m_employeeLabel;
    VxDropdown* m_employeeChoice;
    QLabel* m_note;
    LoadStatePages* m_body;
};

} // namespace vexlow

/*
 * Shows one chart report, chosen by id, for the active company. reload() shows the busy page and
 * then queues load(). load() queries only the entry list the id needs, keeps an error message if
 * the query throws, and calls present(). present() then shows the busy, error or chart page and
 * refreshes the employee drop-down. m_loading, m_error, the three entry lists and m_pieChoice are
 * the state these methods share, and each change to them is followed by present(). Picking an
 * employee in the drop-down does not load again: it redraws the pie from the entries already
 * loaded.
 */
#include "features/reports/visual_report_panel.h"

#include "core/state/app_state.h"
#include "features/reports/visual_report_charts.h"
#include "shared/controls/first_paint.h"
#include "shared/controls/load_state_pages.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"

#include <QDebug>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

namespace vexlow {
namespace {

// Shown on the error page; the exception's own text goes only to the log.
const QString kLoadError =
    QStringLiteral("Could not load cost data. Check employee pay history and try Refresh.");
// Shown above the cost charts only, through drawsCosts().
const QString kModelNote =
    QStringLiteral("Annual cost model with confirmed SSP replacing normal pay for this tax year to date. "
                   "Unpaid estimates are excluded. Older payments need paid dates/pay history before "
                   "replacement can be applied.");

// The drop-down's value for "All (company total)"; no employee has it.
constexpr qint64 kCompanyTotal = -1;

// Only the project headcount chart has no cost note. An id outside the four known ones also
// returns false.
bool drawsCosts(int id) {
    return id == VisualReportPanel::kEmployeeCostsId || id == VisualReportPanel::kCostBreakdownId ||
           id == VisualReportPanel::kCompanyCostsId;
}

} // namespace

// m_loading starts true, so the first present() shows the busy page. The query waits until the
// panel has been painted once.
VisualReportPanel::VisualReportPanel(const AppContext& context, int reportId, QWidget* parent)
    : QWidget(parent), m_context(context), m_reportId(reportId),
      m_employeeLabel(new QLabel(QStringLiteral("Employee:"))), m_employeeChoice(new VxDropdown),
      m_note(new QLabel(kModelNote)), m_body(new LoadStatePages(QStringLiteral("visual-report"))) {
    setObjectName(QStringLiteral("visual-report-panel"));
    auto* refresh = new ToolbarButton(
        QStringLiteral("Refresh"), [this] { reload(); }, icons::refresh());
    refresh->setObjectName(QStringLiteral("visual-report-refresh"));
    m_employeeChoice->setObjectName(QStringLiteral("visual-report-employee"));
    m_employeeChoice->setMinimumWidth(200);
    connect(m_employeeChoice, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        // The value is an employee id, or kCompanyTotal, which becomes an empty choice (the
        // company total).
        const qint64 id = value.toLongLong();
        choosePieEmployee(id == kCompanyTotal ? std::nullopt : std::optional<qint64>(id));
    });
    auto* toolbar = new VxToolbar({refresh, m_employeeLabel, m_employeeChoice});
    toolbar->addStretch();

    m_note->setObjectName(QStringLiteral("visual-report-note"));
    m_note->setWordWrap(true);
    m_note->setContentsMargins(8, 0, 8, 0);
    m_note->setStyleSheet(QStringLiteral("color: #555555;"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(toolbar);
    layout->addWidget(m_note);
    layout->addWidget(m_body, 1);
    present();
    afterFirstPaint(this, [this] { load(); });
}

void VisualReportPanel::setReportId(int reportId) {
    // All lists and the pie choice are cleared, because load() fills only the list for the new id.
    // Without this, a chart could show data left from an earlier load, or a chosen employee who is
    // no longer listed.
    m_reportId = reportId;
    m_employees.clear();
    m_companies.clear();
    m_projects.clear();
    m_pieChoice.reset();
    reload();
}

void VisualReportPanel::reload() {
    m_loading = true;
    m_error.clear();
    present();
    // Queued, so that the loading state is drawn before the load holds the window.
    QTimer::singleShot(0, this, [this] { load(); });
}

void VisualReportPanel::load() {
    m_loading = true;
    m_error.clear();
    const std::optional<Company>& company = m_context.state.activeCompany();
    try {
        // With no active company, or one without an id, nothing is queried. The lists keep what
        // they held, and the chart is drawn from them.
        if (company && company->id) {
            SqliteConnection& connection = m_context.database();
            const qint64 companyId = *company->id;
            if (m_reportId == kEmployeeCostsId || m_reportId == kCostBreakdownId) {
                m_employees = chart_cost_entries::employeeEntries(
                    connection, companyId, m_context.state.getCompanyDefaults(companyId));
            } else if (m_reportId == kCompanyCostsId) {
                // Covers every company, not just the active one; each company's defaults are
                // looked up by its id through the callback.
                m_companies = chart_cost_entries::companyEntries(
                    connection, [this](qint64 id) { return m_context.state.getCompanyDefaults(id); });
            } else if (m_reportId == kProjectHeadcountId) {
                m_projects = chart_cost_entries::projectEntries(connection, companyId);
            }
        }
    } catch (const std::exception& error) {
        qWarning() << "Visual report" << m_reportId << "could not load:" << error.what();
        m_error = kLoadError;
    }
    m_loading = false;
    present();
}

void VisualReportPanel::choosePieEmployee(const std::optional<qint64>& employeeId) {
    // The choice is only stored; if the id is not among the loaded entries, pieEntry decides what
    // the pie shows.
    m_pieChoice = employeeId;
    present();
}

void VisualReportPanel::present() {
    // The note and drop-down are brought in line with the current state before the body changes.
    // Each call builds a fresh chart widget.
    m_note->setVisible(drawsCosts(m_reportId));
    fillEmployeeChoice();
    if (m_loading)
        m_body->showBusy();
    else if (!m_error.isEmpty())
        m_body->showError(m_error);
    else
        m_body->showContent(scrollPage(chartOfId()));
}

// The drop-down lists the loaded employees and keeps showing the current choice.
void VisualReportPanel::fillEmployeeChoice() {
    // The drop-down only makes sense for the cost breakdown once employees have loaded; otherwise
    // it is hidden and left as it was.
    const bool shown = m_reportId == kCostBreakdownId && !m_loading && !m_employees.isEmpty();
    m_employeeLabel->setVisible(shown);
    m_employeeChoice->setVisible(shown);
    if (!shown)
        return;
    QList<VxDropdown::Item> items{
        {QVariant::fromValue(kCompanyTotal), QStringLiteral("All (company total)")}};
    for (const VizEmpEntry& entry : m_employees)
        items.append({QVariant::fromValue(entry.id), entry.name});
    // Blocking signals stops a valueChosen emitted while refilling from calling choosePieEmployee,
    // which would run present() again in the middle of this one.
    const QSignalBlocker blocker(m_employeeChoice);
    m_employeeChoice->setItems(items);
    // An empty choice selects the "All (company total)" item through kCompanyTotal.
    m_employeeChoice->setSelectedValue(QVariant::fromValue(m_pieChoice.value_or(kCompanyTotal)));
}

QWidget* VisualReportPanel::chartOfId() const {
    switch (m_reportId) {
    case kEmployeeCostsId:
        return visual_report_charts::employeeCosts(m_employees);
    case kCostBreakdownId:
        return visual_report_charts::costBreakdown(m_employees, m_pieChoice);
    case kCompanyCostsId:
        return visual_report_charts::companyCosts(m_companies);
    // Covers kProjectHeadcountId and any unknown id, which then draws from m_projects.
    default:
        return visual_report_charts::projectHeadcount(m_projects);
    }
}

} // namespace vexlow

/*
 * Shows one employee's details as a tabbed page. The constructor builds a TabbedDetailPage with
 * the fixed tab titles, installs the sickness tab once as a permanent page and defers the first
 * reload until after the first paint. Each reload builds a DetailRequest from the employee id, the
 * chosen cost period and the active company's id and defaults, runs the detail query, and then
 * either fills the tabs or shows the not-found page. The sickness tab's recordsChanged signal and
 * the callback given to EmployeeDetailActions both lead back to reload(). showDetail rebuilds
 * every other tab from the newly loaded EmployeeDetail.
 */
#include "features/employees/employee_detail_screen.h"

#include "core/errors.h"
#include "core/state/app_state.h"
#include "features/employees/employee_detail_cost_tab.h"
#include "features/employees/employee_detail_employment_tab.h"
#include "features/employees/employee_detail_personal_tab.h"
#include "features/employees/employee_detail_projects_tab.h"
#include "features/employees/sickness_tab.h"
#include "shared/controls/audit_tab.h"
#include "shared/controls/documents_tab.h"
#include "shared/controls/notes_tab.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/tabbed_detail_page.h"
#include "shared/theme/app_icons.h"

#include <QVBoxLayout>

namespace vexlow {

using namespace employee_detail;

namespace {

// The "Sickness & SSP" tab, made once per screen and kept across reloads; every sickness change
// reloads the screen, so the cost summary follows.
QWidget* createSicknessTab(const AppContext& context, qint64 employeeId, std::function<void()> reloadScreen) {
    auto* tab = new SicknessTab(context, employeeId);
    tab->setObjectName(QStringLiteral("sickness-tab"));
    QObject::connect(tab, &SicknessTab::recordsChanged, tab, std::move(reloadScreen));
    return tab;
}

} // namespace

const QStringList& EmployeeDetailScreen::tabTitles() {
    // The order matches the Tab enum: showDetail passes its tabs as a list by position, and
    // setPermanentPage is given the enum value Sickness, which is 6, the index of "Sickness &
    // SSP".
    static const QStringList kTitles{QStringLiteral("Personal"),       QStringLiteral("Employment"),
                                     QStringLiteral("Cost Summary"),   QStringLiteral("Projects"),
                                     QStringLiteral("Notes"),          QStringLiteral("Documents"),
                                     QStringLiteral("Sickness & SSP"), QStringLiteral("Audit Log")};
    return kTitles;
}

EmployeeDetailScreen::EmployeeDetailScreen(const AppContext& context, qint64 employeeId, QWidget* parent)
    : QWidget(parent), m_context(context), m_employeeId(employeeId),
      m_actions(std::make_unique<EmployeeDetailActions>(context, this, [this] { reload(); })),
      m_page(new TabbedDetailPage(QStringLiteral("Employee"), QStringLiteral("Employee not found"),
                                  tabTitles())) {
    setObjectName(QStringLiteral("employee-detail-screen"));
    // Installed here rather than in showDetail, so the same sickness tab object lives through
    // every reload; showDetail passes nullptr for this slot.
    m_page->setPermanentPage(Sickness, createSicknessTab(m_context, m_employeeId, [this] { reload(); }));
    connect(m_page, &TabbedDetailPage::editRequested, this, [this] { emit editRequested(m_employeeId); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    // The title "Employee" and the busy indicator are on screen before the first load holds the window.
    m_page->loadAfterFirstPaint([this] { reload(); });
}

EmployeeDetailScreen::~EmployeeDetailScreen() = default;

int EmployeeDetailScreen::selectedTab() const {
    return m_page->selectedTab();
}

void EmployeeDetailScreen::selectTab(int index) {
    m_page->selectTab(index);
}

void EmployeeDetailScreen::setFilePicker(EmployeeDetailActions::FilePicker picker) {
    m_actions->setFilePicker(std::move(picker));
}

DetailRequest EmployeeDetailScreen::request() const {
    DetailRequest request;
    request.employeeId = m_employeeId;
    request.costPeriod = m_costPeriod;
    // Without an active company, or with one that has no id yet, companyId and defaults stay unset
    // in the request.
    if (const std::optional<Company>& company = m_context.state.activeCompany(); company && company->id) {
        request.companyId = company->id;
        request.defaults = m_context.state.getCompanyDefaults(*company->id);
    }
    return request;
}

void EmployeeDetailScreen::reload() {
    // The assignment happens only when the query returns, so on an error m_detail and the tabs
    // already shown stay as they were, with the notice shown over them.
    try {
        m_detail = employee_detail_queries::loadEmployeeDetail(m_context.database(), request());
    } catch (const VexlowError& error) {
        NoticeBar::of(this)->show(QStringLiteral("Error loading: ") + error.message(),
                                  NoticeBar::kStandardMs);
        // A first load that fails leaves nothing to show, and must not leave the screen spinning.
        if (m_page->isLoading())
            m_page->showNotFound();
        return;
    }
    // A query that succeeds but finds no employee, for example after a deletion, shows the
    // not-found page even when earlier loads succeeded.
    if (m_detail)
        showDetail();
    else
        m_page->showNotFound();
}

void EmployeeDetailScreen::showDetail() {
    const EmployeeDetail& detail = *m_detail;
    const UploadAction upload = [this](ProgressLine* progress) {
        m_actions->uploadDocument(m_employeeId, progress);
    };
    // The button lambdas read *m_detail when they are clicked instead of capturing the local
    // reference, so they act on the latest load; m_detail always holds a value here, because
    // showDetail runs only after a successful, non-empty load.
    m_page->showPages(
        detail.employee.displayName(),
        {new PersonalTab(detail.employee, m_context.state),
         new EmploymentTab(
             detail,
             {[this] { m_actions->addHistoricalRecord(*m_detail); },
              [this](const EmploymentRecord& record) { m_actions->editHistoricalRecord(*m_detail, record); },
              [this](const EmploymentRecord& record) { m_actions->deleteHistoricalRecord(record); }}),
         new CostSummaryTab(detail, m_costPeriod,
                            [this](const QString& period) { chooseCostPeriod(period); }),
         new ProjectsTab(detail.assignments),
         new NotesTab(detail.notes, {QStringLiteral("No notes yet"), icons::file(), true},
                      [this] { m_actions->addNote(m_employeeId, m_detail->companyId); }),
         new DocumentsTab(detail.documents, upload,
                          [this](const DocumentRecord& document) { m_actions->openDocument(document); }),
         nullptr, // the sickness tab keeps itself current
         new AuditLogTab(detail.auditEntries)});
}

// The period is part of the DetailRequest, so a new period needs a fresh query rather than a
// redraw of the cost tab alone.
void EmployeeDetailScreen::chooseCostPeriod(const QString& period) {
    m_costPeriod = period;
    reload();
}

} // namespace vexlow

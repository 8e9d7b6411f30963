#include "features/employees/employee_detail_screen.h"

#include "core/errors.h"
#include "core/state/app_state.h"
#include "features/employees/employee_detail_audit_tab.h"
#include "features/employees/employee_detail_cost_tab.h"
#include "features/employees/employee_detail_documents_tab.h"
#include "features/employees/employee_detail_employment_tab.h"
#include "features/employees/employee_detail_personal_tab.h"
#include "features/employees/employee_detail_projects_tab.h"
#include "features/employees/sickness_tab.h"
#include "shared/controls/busy_indicator.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/first_paint.h"
#include "shared/controls/notes_tab.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/page_header.h"
#include "shared/controls/stack_pages.h"
#include "shared/controls/vx_solid_tab_bar.h"
#include "shared/navigation/page_stack.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vexlow {

using namespace employee_detail;

namespace {

enum View { LoadingView, NotFoundView, DetailView };

// The "Sickness & SSP" tab, made once per screen and kept across reloads; every sickness change
// reloads the screen, so the cost summary follows.
QWidget* createSicknessTab(const AppContext& context, qint64 employeeId, std::function<void()> reloadScreen) {
    auto* tab = new SicknessTab(context, employeeId);
    tab->setObjectName(QStringLiteral("sickness-tab"));
    QObject::connect(tab, &SicknessTab::recordsChanged, tab, std::move(reloadScreen));
    return tab;
}

QWidget* notFoundView() {
    return new EmptyState(QStringLiteral("Employee not found"), icons::inbox());
}

} // namespace

const QStringList& EmployeeDetailScreen::tabTitles() {
    static const QStringList kTitles{QStringLiteral("Personal"),       QStringLiteral("Employment"),
                                     QStringLiteral("Cost Summary"),   QStringLiteral("Projects"),
                                     QStringLiteral("Notes"),          QStringLiteral("Documents"),
                                     QStringLiteral("Sickness & SSP"), QStringLiteral("Audit Log")};
    return kTitles;
}

EmployeeDetailScreen::EmployeeDetailScreen(const AppContext& context, qint64 employeeId, QWidget* parent)
    : QWidget(parent), m_context(context), m_employeeId(employeeId),
      m_actions(std::make_unique<EmployeeDetailActions>(context, this, [this] { reload(); })),
      m_edit(new QPushButton(QStringLiteral("Edit"))), m_views(new QStackedWidget) {
    setObjectName(QStringLiteral("employee-detail-screen"));
    QWidget* loading = busyIndicator(QStringLiteral("detail-loading"));
    m_views->insertWidget(LoadingView, loading);
    m_views->insertWidget(NotFoundView, notFoundView());
    m_views->insertWidget(DetailView, detailView());
    m_edit->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar());
    layout->addWidget(m_views, 1);
    // The title "Employee" and the busy indicator are on screen before the first load holds the window.
    afterFirstPaint(loading, [this] { reload(); });
}

EmployeeDetailScreen::~EmployeeDetailScreen() = default;

QWidget* EmployeeDetailScreen::titleBar() {
    auto* header = new PageHeader(QStringLiteral("Employee"), PageHeader::Look::Band);
    header->addBackButton()->setObjectName(QStringLiteral("detail-back"));
    connect(header, &PageHeader::backRequested, this, [this] { PageStack::close(this); });
    m_title = header->titleLabel();
    m_title->setObjectName(QStringLiteral("detail-title"));
    m_edit->setObjectName(QStringLiteral("detail-edit"));
    m_edit->setIcon(
        QIcon(icons::tinted(icons::edit(), m_edit->iconSize().width(), QColor(AppTheme::kSecondaryText))));
    connect(m_edit, &QPushButton::clicked, this, [this] { emit editRequested(m_employeeId); });
    header->addAction(m_edit);
    return header;
}

QWidget* EmployeeDetailScreen::detailView() {
    m_tabs = new QStackedWidget;
    m_tabs->setObjectName(QStringLiteral("detail-tabs"));
    for (int index = 0; index < tabTitles().size(); ++index)
        m_tabs->addWidget(index == Sickness ? createSicknessTab(m_context, m_employeeId, [this] { reload(); })
                                            : new QWidget);
    m_tabBar = new VxSolidTabBar(tabTitles(), m_tabs);
    m_tabBar->setObjectName(QStringLiteral("detail-tab-bar"));
    connect(m_tabBar, &VxSolidTabBar::currentChanged, this, [this](int index) { m_selectedTab = index; });

    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_tabs, 1);
    return view;
}

void EmployeeDetailScreen::selectTab(int index) {
    if (index >= 0 && index < tabTitles().size())
        m_tabBar->setCurrentIndex(index);
}

void EmployeeDetailScreen::setFilePicker(EmployeeDetailActions::FilePicker picker) {
    m_actions->setFilePicker(std::move(picker));
}

DetailRequest EmployeeDetailScreen::request() const {
    DetailRequest request;
    request.employeeId = m_employeeId;
    request.costPeriod = m_costPeriod;
    if (const std::optional<Company>& company = m_context.state.activeCompany(); company && company->id) {
        request.companyId = company->id;
        request.defaults = m_context.state.getCompanyDefaults(*company->id);
    }
    return request;
}

void EmployeeDetailScreen::reload() {
    try {
        m_detail = employee_detail_queries::loadEmployeeDetail(m_context.database(), request());
    } catch (const VexlowError& error) {
        NoticeBar::of(this)->show(QStringLiteral("Error loading: ") + error.message(),
                                  NoticeBar::kStandardMs);
        // A first load that fails leaves nothing to show, and must not leave the screen spinning.
        if (m_views->currentIndex() == LoadingView)
            showNotFound();
        return;
    }
    if (m_detail)
        showDetail();
    else
        showNotFound();
}

void EmployeeDetailScreen::showNotFound() {
    m_title->setText(QStringLiteral("Employee"));
    m_edit->hide();
    m_views->setCurrentIndex(NotFoundView);
}

void EmployeeDetailScreen::showDetail() {
    const EmployeeDetail& detail = *m_detail;
    m_title->setText(detail.employee.displayName());
    m_edit->show();
    const int selected = m_selectedTab;
    // The focused control goes with the tab it was on; the keyboard user is put back on that tab.
    const bool focusWasInTabs = m_tabs->isAncestorOf(QApplication::focusWidget());
    {
        // Swapping pages moves the stack's current page; the user's choice is restored below.
        const QSignalBlocker blocker(m_tabBar);
        replaceStackPage(m_tabs, Personal, new PersonalTab(detail.employee, m_context.state));
        replaceStackPage(m_tabs, Employment,
                         new EmploymentTab(detail, {[this] { m_actions->addHistoricalRecord(*m_detail); },
                                                    [this](const EmploymentRecord& record) {
                                                        m_actions->editHistoricalRecord(*m_detail, record);
                                                    },
                                                    [this](const EmploymentRecord& record) {
                                                        m_actions->deleteHistoricalRecord(record);
                                                    }}));
        replaceStackPage(m_tabs, CostSummary,
                         new CostSummaryTab(detail, m_costPeriod,
                                            [this](const QString& period) { chooseCostPeriod(period); }));
        replaceStackPage(m_tabs, Projects, new ProjectsTab(detail.assignments));
        replaceStackPage(m_tabs, Notes,
                         new NotesTab(detail.notes, {QStringLiteral("No notes yet"), icons::file(), true},
                                      [this] { m_actions->addNote(m_employeeId, m_detail->companyId); }));
        replaceStackPage(
            m_tabs, Documents,
            new DocumentsTab(
                detail.documents, [this] { m_actions->uploadDocument(m_employeeId); },
                [this](const EmployeeDocument& document) { m_actions->openDocument(document); }));
        replaceStackPage(m_tabs, AuditLog, new AuditLogTab(detail.auditEntries));
        m_tabs->setCurrentIndex(selected);
    }
    m_selectedTab = selected;
    m_tabBar->setCurrentIndex(selected);
    m_views->setCurrentIndex(DetailView);
    if (focusWasInTabs)
        m_tabBar->focusCurrent();
}

void EmployeeDetailScreen::chooseCostPeriod(const QString& period) {
    m_costPeriod = period;
    reload();
}

} // namespace vexlow

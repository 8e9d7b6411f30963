#include "features/projects/project_detail_screen.h"

#include "core/errors.h"
#include "core/state/app_state.h"
#include "features/projects/project_detail_actions.h"
#include "features/projects/project_details_tab.h"
#include "features/projects/project_labour_tab.h"
#include "shared/controls/busy_indicator.h"
#include "shared/controls/first_paint.h"
#include "shared/controls/notes_tab.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/page_header.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/stack_pages.h"
#include "shared/controls/vx_solid_tab_bar.h"
#include "shared/navigation/page_stack.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vexlow {
namespace {

enum View { LoadingView, TabsView };

} // namespace

const QStringList& ProjectDetailScreen::tabTitles() {
    static const QStringList kTitles{QStringLiteral("Details"), QStringLiteral("Labour"),
                                     QStringLiteral("Notes")};
    return kTitles;
}

ProjectDetailScreen::ProjectDetailScreen(const AppContext& context, Project project, QWidget* parent)
    : QWidget(parent), m_context(context), m_project(std::move(project)),
      m_actions(std::make_unique<ProjectDetailActions>(context, m_project, this, [this] { reload(); })),
      m_body(new QStackedWidget) {
    setObjectName(QStringLiteral("project-detail-screen"));
    QWidget* loading = busyIndicator(QStringLiteral("project-loading"));
    m_body->insertWidget(LoadingView, loading);
    m_body->insertWidget(TabsView, tabsView());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar());
    layout->addWidget(m_tabBar);
    layout->addWidget(m_body, 1);
    afterFirstPaint(loading, [this] { reload(); });
}

ProjectDetailScreen::~ProjectDetailScreen() = default;

QWidget* ProjectDetailScreen::titleBar() {
    auto* header = new PageHeader(m_project.projectName, PageHeader::Look::Band);
    header->addBackButton()->setObjectName(QStringLiteral("detail-back"));
    connect(header, &PageHeader::backRequested, this, [this] { PageStack::close(this); });
    header->titleLabel()->setObjectName(QStringLiteral("detail-title"));
    auto* edit = new QPushButton(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("detail-edit"));
    edit->setIcon(
        QIcon(icons::tinted(icons::edit(), edit->iconSize().width(), QColor(AppTheme::kSecondaryText))));
    connect(edit, &QPushButton::clicked, this, [this] { emit editRequested(m_project); });
    header->addAction(edit);
    return header;
}

QWidget* ProjectDetailScreen::tabsView() {
    m_tabs = new QStackedWidget;
    m_tabs->setObjectName(QStringLiteral("detail-tabs"));
    for (int index = 0; index < tabTitles().size(); ++index)
        m_tabs->addWidget(new QWidget);
    m_tabBar = new VxSolidTabBar(tabTitles(), m_tabs);
    m_tabBar->setObjectName(QStringLiteral("detail-tab-bar"));
    connect(m_tabBar, &VxSolidTabBar::currentChanged, this, [this](int index) { m_selectedTab = index; });
    return m_tabs;
}

void ProjectDetailScreen::selectTab(int index) {
    if (index >= 0 && index < tabTitles().size())
        m_tabBar->setCurrentIndex(index);
}

void ProjectDetailScreen::reload() {
    m_loading = true;
    ProjectLabourReportData labour;
    labour.project = m_project;
    QList<Note> notes;
    if (m_project.id) {
        try {
            SqliteConnection& connection = m_context.database();
            const std::optional<ProjectLabourReportData> read =
                projectLabourReportData(connection, m_project.companyId, *m_project.id,
                                        m_context.state.getCompanyDefaults(m_project.companyId));
            if (read)
                labour = *read;
            // The figures are set against the project this page was opened with.
            labour.project = m_project;
            notes = owner_notes::notesOf(connection, NoteOwner::Project, *m_project.id);
        } catch (const std::exception& error) {
            NoticeBar::of(this)->show(QStringLiteral("Error loading: ") + errorMessage(error),
                                      NoticeBar::kStandardMs);
        }
    }
    showLoaded(labour, notes);
    m_loading = false;
}

void ProjectDetailScreen::showLoaded(const ProjectLabourReportData& labour, const QList<Note>& notes) {
    const int selected = m_selectedTab;
    const bool focusWasInTabs = m_tabs->isAncestorOf(QApplication::focusWidget());
    {
        // Swapping pages moves the stack's current page; the user's choice is restored below.
        const QSignalBlocker blocker(m_tabBar);
        replaceStackPage(m_tabs, Details, verticalScrollPage(new ProjectDetailsTab(m_project)));
        ProjectDetailActions* actions = m_actions.get();
        auto* labourTab = new ProjectLabourTab(
            labour,
            {[actions] { actions->assignEmployee(); },
             [actions](const ProjectEmployeeLabour& row) { actions->editEmployee(row); },
             [actions](const ProjectEmployeeLabour& row) { actions->removeEmployee(row); },
             [actions] { actions->assignSubcontractor(); },
             [actions](const ProjectSubcontractorLabour& row) { actions->editSubcontractor(row); },
             [actions](const ProjectSubcontractorLabour& row) { actions->removeSubcontractor(row); }});
        labourTab->setObjectName(QStringLiteral("labour-tab"));
        replaceStackPage(m_tabs, Labour, verticalScrollPage(labourTab));
        replaceStackPage(m_tabs, Notes,
                         new NotesTab(notes, {QStringLiteral("No notes"), icons::file(), false},
                                      [actions] { actions->addNote(); }));
        m_tabs->setCurrentIndex(selected);
    }
    m_selectedTab = selected;
    m_tabBar->setCurrentIndex(selected);
    m_body->setCurrentIndex(TabsView);
    if (focusWasInTabs)
        m_tabBar->focusCurrent();
}

} // namespace vexlow

/*
 * Builds the full-window page for one project and refills it from the database. The constructor
 * gives a ProjectDetailActions its own copy of the project, this widget and a callback to reload.
 * It also wires the page's edit and active-toggle signals and hands reload to the page to run
 * later rather than calling it here. reload reads the labour figures and the notes, then always
 * ends in showLoaded. showLoaded builds fresh tabs whose buttons call into the actions object, and
 * that object calls reload again after each change.
 */
#include "features/projects/project_detail_screen.h"

#include "core/database/active_flag.h"
#include "core/errors.h"
#include "core/state/app_state.h"
#include "features/projects/project_detail_actions.h"
#include "features/projects/project_details_tab.h"
#include "features/projects/project_labour_tab.h"
#include "shared/controls/active_toggle.h"
#include "shared/controls/notes_tab.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/tabbed_detail_page.h"
#include "shared/theme/app_icons.h"

#include <QVBoxLayout>

namespace vexlow {

const QStringList& ProjectDetailScreen::tabTitles() {
    static const QStringList kTitles{QStringLiteral("Details"), QStringLiteral("Labour"),
                                     QStringLiteral("Notes")};
    return kTitles;
}

// Members are initialised in declaration order, so m_project has already been moved in when the
// actions object copies it and when the page takes its name.
ProjectDetailScreen::ProjectDetailScreen(const AppContext& context, Project project, QWidget* parent)
    : QWidget(parent), m_context(context), m_project(std::move(project)),
      m_actions(std::make_unique<ProjectDetailActions>(context, m_project, this, [this] { reload(); })),
      m_page(new TabbedDetailPage(m_project.projectName, QStringLiteral("Not found"), tabTitles())) {
    setObjectName(QStringLiteral("project-detail-screen"));
    // The signal carries m_project as it is at the moment of the press, so it includes any active
    // flag changed by toggleActive.
    connect(m_page, &TabbedDetailPage::editRequested, this, [this] { emit editRequested(m_project); });
    connect(m_page, &TabbedDetailPage::activeToggleRequested, this, &ProjectDetailScreen::toggleActive);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    // No database read happens in the constructor; the first fill comes only through this
    // callback.
    m_page->loadAfterFirstPaint([this] { reload(); });
}

ProjectDetailScreen::~ProjectDetailScreen() = default;

bool ProjectDetailScreen::isLoading() const {
    return m_page->isLoading();
}

int ProjectDetailScreen::selectedTab() const {
    return m_page->selectedTab();
}

void ProjectDetailScreen::selectTab(int index) {
    m_page->selectTab(index);
}

void ProjectDetailScreen::reload() {
    // The defaults are a report holding only the project and no notes, so a project without an id,
    // or a failed read, still yields pages to show.
    ProjectLabourReportData labour;
    labour.project = m_project;
    QList<Note> notes;
    if (m_project.id) {
        try {
            SqliteConnection& connection = m_context.database();
            const std::optional<ProjectLabourReportData> read =
                projectLabourReportData(connection, m_project.companyId, *m_project.id,
                                        m_context.state.getCompanyDefaults(m_project.companyId));
            // When no report comes back, the bare default from above is kept and the tab shows no
            // rows.
            if (read)
                labour = *read;
            // The figures are set against the project this page was opened with.
            labour.project = m_project;
            notes = owner_notes::notesOf(connection, NoteOwner::Project, *m_project.id);
        } catch (const std::exception& error) {
            // A failure part way through keeps whatever was read before it: if the notes read
            // throws, the labour figures are still shown with an empty notes list.
            NoticeBar::of(this)->show(QStringLiteral("Error loading: ") + errorMessage(error),
                                      NoticeBar::kStandardMs);
        }
    }
    // Reached after a failure too, so the page always leaves its loading state with something
    // shown.
    showLoaded(labour, notes);
}

void ProjectDetailScreen::toggleActive() {
    if (!m_project.id)
        return;
    // The new state is the opposite of the one this page holds, not one read back from the
    // database.
    const bool makeActive = !m_project.isActive;
    // When changeActive returns false, nothing local changes and no reload happens.
    if (!changeActive(this, m_project.projectName, makeActive, [this, makeActive] {
            setActive(m_context.database(), ActiveFlagOwner::Project, *m_project.id, m_project.companyId,
                      makeActive);
        }))
        return;
    // The local flag flips only after the write has gone through, so the toggle and the edit
    // signal follow the stored state.
    Project changed = m_project;
    changed.isActive = makeActive;
    m_project = changed;
    reload();
}

void ProjectDetailScreen::showLoaded(const ProjectLabourReportData& labour, const QList<Note>& notes) {
    // The tabs' callbacks hold this raw pointer; m_actions is set once in the constructor and is
    // owned by this screen.
    ProjectDetailActions* actions = m_actions.get();
    auto* labourTab = new ProjectLabourTab(
        labour, {[actions] { actions->assignEmployee(); },
                 [actions](const ProjectEmployeeLabour& row) { actions->editEmployee(row); },
                 [actions](const ProjectEmployeeLabour& row) { actions->removeEmployee(row); },
                 [actions] { actions->assignSubcontractor(); },
                 [actions](const ProjectSubcontractorLabour& row) { actions->editSubcontractor(row); },
                 [actions](const ProjectSubcontractorLabour& row) { actions->removeSubcontractor(row); }});
    labourTab->setObjectName(QStringLiteral("labour-tab"));
    // The three pages are passed in the order of tabTitles: Details, Labour, Notes.
    m_page->showPages(m_project.projectName,
                      {verticalScrollPage(new ProjectDetailsTab(m_project)), verticalScrollPage(labourTab),
                       new NotesTab(notes, {QStringLiteral("No notes"), icons::file(), false},
                                    [actions] { actions->addNote(); })});
    m_page->showActiveToggle(m_project.isActive);
}

} // namespace vexlow

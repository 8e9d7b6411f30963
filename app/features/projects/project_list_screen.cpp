/*
 * Builds the projects page: a toolbar (new-project button, search field, status drop-down, count
 * label) above a table that reads the model through the filter. The model holds every loaded row,
 * the filter narrows them by search text and status, and the view shows a placeholder whenever no
 * rows pass. The first show schedules reload() on a later event-loop turn; reload() either fills
 * the model or puts a load-error panel with Retry in the table's place. m_loadFailed keeps
 * refreshBody() from covering that error panel, and m_showingEmpty keeps it from rebuilding the
 * empty panel on every keystroke.
 */
#include "features/projects/project_list_screen.h"

#include "core/errors.h"
#include "core/models/stored_codes.h"
#include "core/state/app_state.h"
#include "features/projects/project_list_filter.h"
#include "features/projects/project_list_model.h"
#include "features/projects/project_list_view.h"
#include "features/projects/project_queries.h"
#include "shared/controls/busy_indicator.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/load_error_state.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kSearchWidth = 220;

} // namespace

// The filter wraps m_model, so m_model has to be built first; that holds because the header
// declares m_model before m_filter.
ProjectListScreen::ProjectListScreen(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_model(new ProjectListModel(this)),
      m_filter(new ProjectListFilter(m_model, this)), m_view(new ProjectListView) {
    setObjectName(QStringLiteral("project-list-screen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(buildToolbar());
    m_view->setModel(m_filter);
    // The busy indicator stays until the first reload() reaches refreshBody(), which swaps it for
    // the rows or the empty panel.
    m_view->setPlaceholder(busyIndicator(QStringLiteral("projects-busy")));
    layout->addWidget(m_view, 1);
    // The id comes from the view and is looked up in the unfiltered model; an id that is not among
    // the loaded projects emits nothing.
    connect(m_view, &ListTableView::rowOpened, this, [this](qint64 id) {
        if (const std::optional<Project> project = m_model->projectWithId(id))
            emit projectOpened(*project);
    });
}

QWidget* ProjectListScreen::buildToolbar() {
    m_newProject = new ToolbarButton(
        QStringLiteral("New Project"), [this] { emit newProjectRequested(); }, icons::folder(), true);
    m_newProject->setObjectName(QStringLiteral("new-project"));
    keyboard_shortcuts::bindButton(m_newProject, keyboard_shortcuts::addNew());

    m_search = new VxTextField(QString(), QStringLiteral("Search project or client..."));
    m_search->setObjectName(QStringLiteral("project-search"));
    keyboard_shortcuts::bindFocus(m_search->lineEdit(), keyboard_shortcuts::search());
    m_search->setFieldWidth(kSearchWidth);
    // Each edit re-filters at once, and refreshBody() updates the count and the empty panel to
    // match.
    connect(m_search, &VxTextField::edited, this, [this](const QString& text) {
        m_filter->setSearchText(text);
        refreshBody();
    });

    m_status = new VxDropdown({{QString(codes::kProjectActive), QStringLiteral("Active")},
                               {QString(codes::kProjectQuoted), QStringLiteral("Quoted")},
                               {QString(codes::kProjectOnHold), QStringLiteral("On hold")},
                               {QString(codes::kProjectCompleted), QStringLiteral("Completed")},
                               {QString(codes::kProjectCancelled), QStringLiteral("Cancelled")},
                               {ProjectListFilter::kAllStatuses, QStringLiteral("All")}},
                              QString(codes::kProjectActive));
    m_status->setObjectName(QStringLiteral("status-filter"));
    connect(m_status, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        // No choice means the active projects.
        m_filter->setStatus(value.isValid() ? value.toString() : QString(codes::kProjectActive));
        // Refreshing after the filter change keeps the count and the empty panel in step with the
        // rows now shown.
        refreshBody();
    });

    m_count = plainLabel(QString());
    m_count->setObjectName(QStringLiteral("project-count"));

    // The stretch pushes the count label to the right end of the toolbar.
    auto* toolbar = new VxToolbar({m_newProject, m_search, m_status});
    toolbar->addStretch();
    toolbar->addControl(m_count);
    return toolbar;
}

void ProjectListScreen::reload() {
    QList<Project> projects;
    const std::optional<Company>& company = m_context.state.activeCompany();
    // With no active company, or one without an id, the list stays empty and shows the empty
    // panel, not an error.
    if (company && company->id) {
        try {
            projects = project_queries::loadProjects(m_context.database(), *company->id);
        } catch (const std::exception& error) {
            // Said so, never shown as a company without projects.
            qWarning() << "Project list not loaded:" << errorMessage(error);
            showLoadError(errorMessage(error));
            return;
        }
    }
    // Clearing the failure flag lets a Retry that succeeds replace the error panel; resetting
    // m_showingEmpty makes refreshBody() build a new empty panel, because the current placeholder
    // is the busy indicator or the error panel.
    m_loadFailed = false;
    m_model->setProjects(std::move(projects));
    m_showingEmpty = false;
    refreshBody();
}

void ProjectListScreen::showLoadError(const QString& reason) {
    m_loadFailed = true;
    m_showingEmpty = false;
    // The rows are dropped so that a later filter change cannot bring back projects from before
    // the failure; refreshBody() returns early while m_loadFailed is set.
    m_model->setProjects({});
    m_count->clear();
    m_view->setPlaceholder(new LoadErrorState(QStringLiteral("The projects could not be loaded"), reason,
                                              this, [this] { reload(); }));
}

// Counts the rows left after filtering, not the loaded ones: 1 gives "1 project", 0 gives "0
// projects", 3 gives "3 projects".
QString ProjectListScreen::countText() const {
    const int shown = m_filter->rowCount();
    return QString::number(shown) + QStringLiteral(" project") +
           (shown == 1 ? QString() : QStringLiteral("s"));
}

void ProjectListScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show schedules a load; later shows keep the rows until someone calls
    // reload().
    if (m_loadScheduled)
        return;
    m_loadScheduled = true;
    // After the first paint, so that the busy indicator shows while the projects load.
    QTimer::singleShot(0, this, &ProjectListScreen::reload);
}

// Three outcomes: the error panel stays untouched; matching rows remove the placeholder; no match
// shows the empty panel, built only once while the list stays empty.
void ProjectListScreen::refreshBody() {
    if (m_loadFailed)
        return;
    m_count->setText(countText());
    if (m_filter->rowCount() > 0) {
        m_view->setPlaceholder(nullptr);
        m_showingEmpty = false;
        return;
    }
    // The empty panel is already up, so no new one is built for another search that still matches
    // nothing.
    if (m_showingEmpty)
        return;
    m_showingEmpty = true;
    auto* empty = new EmptyState(QStringLiteral("No projects found"), icons::folder(),
                                 QStringLiteral("New Project"), [this] { emit newProjectRequested(); });
    empty->setObjectName(QStringLiteral("projects-empty"));
    m_view->setPlaceholder(empty);
}

} // namespace vexlow

#pragma once

#include "core/models/project.h"
#include "shared/app_context.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vexlow {

class ProjectListFilter;
class ProjectListModel;
class ProjectListView;
class VxDropdown;
class VxTextField;

// The "Projects" page: the active company's projects, most recently updated first, with a search on
// project or client and a status filter (active at first) that apply at once. Opening a project and
// creating one are requests: whoever shows the page opens the detail page or the form, and calls reload()
// when it closes.
class ProjectListScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectListScreen)

public:
    explicit ProjectListScreen(const AppContext& context, QWidget* parent = nullptr);

    // Reads the projects again; runs by itself once the page is first shown.
    void reload();

    VxTextField* searchField() const { return m_search; }
    QPushButton* newProjectButton() const { return m_newProject; }
    // "3 projects", as the toolbar shows it.
    QString countText() const;

signals:
    void newProjectRequested();
    void projectOpened(const vexlow::Project& project);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildToolbar();
    void refreshBody();
    // The rows are dropped and the list says why in their place, with "Retry".
    void showLoadError(const QString& reason);

    AppContext m_context;
    ProjectListModel* m_model;
    ProjectListFilter* m_filter;
    ProjectListView* m_view;
    VxTextField* m_search = nullptr;
    QPushButton* m_newProject = nullptr;
    VxDropdown* m_status = nullptr;
    QLabel* m_count = nullptr;
    bool m_loadScheduled = false;
    bool m_showingEmpty = false;
    bool m_loadFailed = false;
};

} // namespace vexlow

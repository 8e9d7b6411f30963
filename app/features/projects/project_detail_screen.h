#pragma once

#include "core/models/project.h"
#include "core/reporting/project_labour_report_data.h"
#include "shared/app_context.h"
#include "shared/controls/owner_notes.h"

#include <QStringList>
#include <QWidget>
#include <memory>

namespace vexlow {

class ProjectDetailActions;
class TabbedDetailPage;

// One project as a full-window page: its details, the labour assigned to it with what it costs against
// the quote, and its notes. The project is the one it was opened with; the labour and notes are read again
// after every change made here, and the selected tab survives that.
class ProjectDetailScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectDetailScreen)

public:
    enum Tab { Details, Labour, Notes };
    static const QStringList& tabTitles();

    ProjectDetailScreen(const AppContext& context, Project project, QWidget* parent = nullptr);
    ~ProjectDetailScreen() override;

    const Project& project() const { return m_project; }
    bool isLoading() const;
    int selectedTab() const;
    void selectTab(int index);

    void reload();

signals:
    // "Edit" was pressed: the opener shows the form and closes this page when the form closes.
    void editRequested(const vexlow::Project& project);

private:
    // Sets the project aside, or takes it back, after asking; the page then shows it as stored.
    void toggleActive();
    void showLoaded(const ProjectLabourReportData& labour, const QList<Note>& notes);

    AppContext m_context;
    Project m_project;
    std::unique_ptr<ProjectDetailActions> m_actions;
    TabbedDetailPage* m_page;
};

} // namespace vexlow

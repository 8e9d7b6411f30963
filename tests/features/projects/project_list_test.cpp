/*
 * Tests the project list page in a real window. It checks that the newest project comes first,
 * that search matches project or client names, and that the status filter starts at active. It
 * also checks that a project saved from the add form appears at the top, that a page with no
 * active company shows its empty state, and that a failed load shows its error and recovers on
 * retry. `open` waits for the first load. `shownNames` reads names in the order the table shows
 * them. `chooseStatus` picks a filter entry the way a user would.
 */
#include "project_fixture.h"

#include "features/projects/add_project_screen.h"
#include "features/projects/project_list_model.h"
#include "features/projects/project_list_screen.h"
#include "features/projects/project_list_view.h"
#include "features/projects/project_pages.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "shared/navigation/page_stack.h"
#include "support/table_moved_aside.h"
#include "support/widgets/load_error_checks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vexlow::test {
namespace {

class ProjectListTest : public ProjectFixture {
protected:
    // The screen gets the fixture's context, so it sees the company that SetUp made active.
    ProjectListScreen* open() {
        auto* screen = new ProjectListScreen(context());
        show(screen);
        // The first load runs once the page has been painted.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return !m_window->findChild<QWidget*>(QStringLiteral("projects-busy")); }));
        return screen;
    }

    // The names are read from the view's model in row order, so comparisons also check the sort.
    QStringList shownNames() const {
        const QAbstractItemModel* rows = find<ProjectListView>("project-table")->model();
        QStringList names;
        for (int row = 0; row < rows->rowCount(); ++row)
            names.append(rows->index(row, ProjectListModel::NameColumn).data().toString());
        return names;
    }

    // The option is looked up by its data value, not its visible text, so tests pass status keys
    // such as "on_hold".
    void chooseStatus(const QString& status) {
        auto* filter = find<VxDropdown>("status-filter");
        const int index = filter->findData(status);
        ASSERT_GE(index, 0);
        filter->setCurrentIndex(index);
        // The signal is emitted explicitly because setting the index in code is not a user's pick,
        // and the screen is expected to react to `activated`.
        emit filter->activated(index);
    }
};

// The list is newest first by updated_at and defaults to active. "Quay Street" (completed) is
// hidden, leaving School Roof (July), Mill Lane (May) and Harbour View (April).
TEST_F(ProjectListTest, SearchFindsAClientsProjectsAndTheStatusFilterStartsAtActive) {
    addProject(QStringLiteral("Mill Lane"), QStringLiteral("Harbour Homes"), QStringLiteral("active"),
               QStringLiteral("2024-05-01T09:00:00.000"));
    addProject(QStringLiteral("Quay Street"), QStringLiteral("Harbour Homes"), QStringLiteral("completed"),
               QStringLiteral("2024-06-01T09:00:00.000"));
    addProject(QStringLiteral("Harbour View"), std::nullopt, QStringLiteral("active"),
               QStringLiteral("2024-04-01T09:00:00.000"));
    addProject(QStringLiteral("School Roof"), QStringLiteral("County Council"), QStringLiteral("active"),
               QStringLiteral("2024-07-01T09:00:00.000"));
    ProjectListScreen* screen = open();
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("School Roof"), QStringLiteral("Mill Lane"),
                                         QStringLiteral("Harbour View")}));

    // Typed in any case, the text matches a project name or a client name.
    QTest::keyClicks(screen->searchField()->lineEdit(), QStringLiteral("HARBOUR"));
    // "Mill Lane" matches through its client "Harbour Homes", while "Harbour View" matches by name
    // even though its client is NULL.
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Mill Lane"), QStringLiteral("Harbour View")}));
    EXPECT_EQ(screen->countText(), QStringLiteral("2 projects"));

    // With "all", the completed "Quay Street" (June) also passes the search and sorts above the
    // May and April rows.
    chooseStatus(QStringLiteral("all"));
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Quay Street"), QStringLiteral("Mill Lane"),
                                         QStringLiteral("Harbour View")}));
    chooseStatus(QStringLiteral("completed"));
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Quay Street")});
    EXPECT_EQ(screen->countText(), QStringLiteral("1 project"));

    // No project is on hold, so the empty-state widget must appear instead of a bare table.
    chooseStatus(QStringLiteral("on_hold"));
    EXPECT_TRUE(shownNames().isEmpty());
    EXPECT_NE(m_window->findChild<QWidget*>(QStringLiteral("projects-empty")), nullptr);
}

// Both stored rows are dated 2024. A project saved now should sort above them, which shows the new
// row is listed by its own save time.
TEST_F(ProjectListTest, AProjectCreatedFromThePageIsListedFirst) {
    addProject(QStringLiteral("Mill Lane"), std::nullopt, QStringLiteral("active"),
               QStringLiteral("2024-01-01T09:00:00.000"));
    addProject(QStringLiteral("Quay Street"), std::nullopt, QStringLiteral("active"),
               QStringLiteral("2024-02-01T09:00:00.000"));
    // The full page set from `createScreen` is used, so the list and the add form share the stack
    // as they do in the application.
    show(project_pages::createScreen(context()));
    auto* list = find<ProjectListScreen>("project-list-screen");
    // The first load is asynchronous, so the test waits for both stored rows before it acts.
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownNames().size() == 2; }));

    QTest::mouseClick(list->newProjectButton(), Qt::LeftButton);
    auto* form = find<AddProjectScreen>("add-project-screen");
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(find<VxTextField>("project-name")->lineEdit(), QStringLiteral("Canal Bridge"));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // Saving pops the form and returns to the same list instance, which must already hold the new
    // row.
    EXPECT_EQ(stack()->currentWidget(), list);
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Canal Bridge"), QStringLiteral("Quay Street"),
                                         QStringLiteral("Mill Lane")}));
}

TEST_F(ProjectListTest, WithoutAnActiveCompanyThePageSaysNoProjectsFound) {
    addProject(QStringLiteral("Mill Lane"), std::nullopt, QStringLiteral("active"),
               QStringLiteral("2024-01-01T09:00:00.000"));
    // A state whose active company was never selected stands in for a user who has none, while a
    // project exists in the database.
    AppState noCompany(nullptr);
    auto* screen = new ProjectListScreen({noCompany, platform});
    show(screen);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_window->findChild<QWidget*>(QStringLiteral("projects-empty")); }));
    EXPECT_TRUE(shownNames().isEmpty());
    EXPECT_EQ(screen->countText(), QStringLiteral("0 projects"));
}

// A failed load must show an error and not the empty state, so users cannot mistake a broken
// database for having no projects.
TEST_F(ProjectListTest, ALoadThatFailsSaysWhyInsteadOfNoProjects) {
    addProject(QStringLiteral("Mill Lane"), std::nullopt, QStringLiteral("active"),
               QStringLiteral("2024-05-01T09:00:00.000"));
    ProjectListScreen* screen = open();
    // While the table is moved aside, the reload fails with the database's own "no such table"
    // message.
    TableMovedAside projects(db(), QStringLiteral("projects"));
    screen->reload();
    EXPECT_TRUE(shownLoadError(screen).contains(QStringLiteral("no such table"))) << "no error shown";
    EXPECT_TRUE(shownNames().isEmpty());
    EXPECT_EQ(m_window->findChild<QWidget*>(QStringLiteral("projects-empty")), nullptr);

    // Once the table is restored, pressing retry must clear the error and show the row again.
    projects.restore();
    pressRetry(screen);
    EXPECT_EQ(shownLoadError(screen), QString());
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Mill Lane")});
}

} // namespace
} // namespace vexlow::test

/*
 * Tests for the project detail page's Labour tab, checking the cost, hours and variance text in
 * its tables and labels. They also cover the active toggle and the two dialogs used to assign an
 * employee and edit the assignment. Each test writes rows through the fixture or direct SQL, then
 * opens the page. Opening waits for the load to finish and switches to the Labour tab, so every
 * read sees the loaded figures.
 */
#include "project_fixture.h"

#include "features/projects/employee_assignment_dialog.h"
#include "features/projects/project_detail_screen.h"
#include "features/projects/project_labour_tab.h"
#include "features/projects/worker_choice_dialog.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/field_group.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "support/widgets/modal_fixture.h"
#include "support/widgets/typing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace vexlow::test {
namespace {

class ProjectDetailTest : public ProjectFixture {
protected:
    ProjectDetailScreen* open(qint64 projectId) {
        const Project project =
            Project::fromMap(onlyRow(QStringLiteral("SELECT * FROM projects WHERE id = ?"), {projectId}));
        auto* screen = new ProjectDetailScreen(context(), project);
        show(screen);
        // The page loads asynchronously, and reading labels before the load ends would see empty
        // text.
        EXPECT_TRUE(QTest::qWaitFor([screen] { return !screen->isLoading(); }));
        screen->selectTab(ProjectDetailScreen::Labour);
        return screen;
    }

    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    // Reads the display text of one cell of a named table.
    QString cell(const char* table, int row, int column) const {
        return find<QTableView>(table)->model()->index(row, column).data().toString();
    }
};

TEST_F(ProjectDetailTest, TheVarianceIsGreenUpToTheQuoteAndRedAboveIt) {
    const struct {
        double actualCost;
        const char* variance;
        QRgb colour;
    } cases[] = {{1200, "£-200.00", AppTheme::kError},
                 {1000, "£0.00", AppTheme::kGreen},
                 {1000.004, "£0.00", AppTheme::kGreen}, // over by less than a penny: shown and coloured as on
                 {1000.006, "£-0.01", AppTheme::kError}};
    // Each case adds its own project and opens its own page, so the cases do not share costs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variance);
        const qint64 project = addProject(QStringLiteral("Mill Lane"), std::nullopt, QStringLiteral("active"),
                                          QStringLiteral("2024-01-01T09:00:00.000"), 1000);
        assignSubcontractor(project, addSubcontractor(QStringLiteral("Brick Ltd")), c.actualCost);
        open(project);
        EXPECT_EQ(text("variance"), QString::fromUtf8(c.variance));
        EXPECT_TRUE(find<QLabel>("variance")->styleSheet().contains(QColor(c.colour).name()));
        // The colour rule is checked on its own too. A shortfall of 0.004 rounds to £0.00 and is
        // green, while 0.006 rounds to £-0.01 and is red.
        EXPECT_EQ(ProjectLabourTab::varianceColour(1000 - c.actualCost), QColor(c.colour));
        // Only a quoted labour cost: no "Financial" group on the Details tab.
        EXPECT_TRUE(find<FieldGroup>("financial-group")->isEmpty());
    }
}

TEST_F(ProjectDetailTest, EmployeesCostTheirHourlyEquivalentAndTrueCostBesideIt) {
    const qint64 project = addProject(QStringLiteral("Mill Lane"), std::nullopt, QStringLiteral("active"),
                                      QStringLiteral("2024-01-01T09:00:00.000"), 1000);
    assignEmployee(
        project,
        addEmployee(QStringLiteral("Sal"), QStringLiteral("salary"), 48000, QStringLiteral("annual")), 10);
    // Someone who left the company is neither shown nor counted.
    const qint64 gone = addEmployee(QStringLiteral("Cy"));
    // Marking the employment record as not current is enough to drop the employee, even with 100
    // hours assigned.
    db().execute(QStringLiteral("UPDATE employment_records SET is_current = 0 WHERE employee_id = ?"),
                 {gone});
    assignEmployee(project, gone, 100);
    open(project);
    ASSERT_EQ(find<QTableView>("employee-labour")->model()->rowCount(), 1);
    EXPECT_EQ(cell("employee-labour", 0, 3), QStringLiteral("10.0h"));
    EXPECT_EQ(cell("employee-labour", 0, 5), QStringLiteral("£230.77")); // 48,000 / 2,080 x 10
    EXPECT_EQ(text("employee-total"), QStringLiteral("£230.77"));
    // 1000 - 230.77 = 769.23.
    EXPECT_EQ(text("variance"), QStringLiteral("£769.23"));
    EXPECT_EQ(cell("employee-labour", 0, 6), text("employee-true-total"));
    // The true-cost and productive-cost columns each have their own total and variance, which
    // differ from the plain one for a salaried employee.
    EXPECT_NE(text("true-variance"), text("variance"));
    EXPECT_EQ(cell("employee-labour", 0, 7), text("employee-productive-total"));
    EXPECT_NE(text("productive-variance"), text("true-variance"));
    EXPECT_TRUE(text("cost-basis-note").contains(QStringLiteral("per productive hour")));
}

TEST_F(ProjectDetailTest, HoursShowAtMostTwoDecimals) {
    const qint64 project = addProject(QStringLiteral("Mill Lane"), std::nullopt, QStringLiteral("active"),
                                      QStringLiteral("2024-01-01T09:00:00.000"), 1000);
    // 22 / 3 = 7.333… is cut to "7.33h", while 7.5 keeps one decimal as "7.5h".
    assignEmployee(project, addEmployee(QStringLiteral("Ann")), 22.0 / 3);
    assignEmployee(project, addEmployee(QStringLiteral("Bob")), 7.5);
    open(project);
    EXPECT_EQ(cell("employee-labour", 0, 3), QStringLiteral("7.33h"));
    EXPECT_EQ(cell("employee-labour", 1, 3), QStringLiteral("7.5h"));
}

// 40 hours allocated, 20 worked and 10 of overtime at £12 an hour and the default 1.5: 20 x 12 + 10 x 12 x
// 1.5 = £420.00, in the row, the totals and the variance.
TEST_F(ProjectDetailTest, AllocatedHoursStandBesideTheActualOnesAndOvertimeIsCosted) {
    const qint64 project = addProject(QStringLiteral("Mill Lane"), std::nullopt, QStringLiteral("active"),
                                      QStringLiteral("2024-01-01T09:00:00.000"), 1000);
    const qint64 assignment = assignEmployee(project, addEmployee(QStringLiteral("Ada")), 20);
    db().execute(QStringLiteral("UPDATE project_employee_assignments SET allocated_hours = 40, "
                                "overtime_hours = 10 WHERE id = ?"),
                 {assignment});
    open(project);
    EXPECT_EQ(cell("employee-labour", 0, 2), QStringLiteral("40.0h"));
    EXPECT_EQ(cell("employee-labour", 0, 3), QStringLiteral("20.0h"));
    EXPECT_EQ(cell("employee-labour", 0, 4), QStringLiteral("10.0h"));
    EXPECT_EQ(cell("employee-labour", 0, 5), QStringLiteral("£420.00"));
    EXPECT_EQ(text("employee-total"), QStringLiteral("£420.00"));
    EXPECT_EQ(text("total-labour-cost"), QStringLiteral("£420.00"));
    // The variance is 1000 - 420, which gives 580.
    EXPECT_EQ(text("variance"), QStringLiteral("£580.00"));
}

// Setting the project aside and taking it back: the button's words follow, each change leaves an audit row.
TEST_F(ProjectDetailTest, TheProjectIsMadeInactiveAndActiveAgainFromItsPage) {
    const qint64 project = addProject(QStringLiteral("Mill Lane"), std::nullopt, QStringLiteral("active"),
                                      QStringLiteral("2024-01-01T09:00:00.000"));
    ProjectDetailScreen* screen = open(project);
    auto* toggle = find<QPushButton>("detail-active-toggle");
    EXPECT_EQ(toggle->text(), QStringLiteral("Make Inactive"));
    // The handler is registered before the click, so it answers the confirmation dialog that the
    // click opens.
    whenModal(
        [](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("confirm-delete"))->click(); });
    toggle->click();
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM projects WHERE id = ? AND is_active = 0"), {project}), 1);
    EXPECT_FALSE(screen->project().isActive);
    // The button is fetched again, as the page may rebuild it after the change.
    EXPECT_EQ(find<QPushButton>("detail-active-toggle")->text(), QStringLiteral("Make Active"));

    // No handler is set here, so any modal dialog would leave the test waiting.
    find<QPushButton>("detail-active-toggle")->click(); // taking it back is not asked
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM projects WHERE id = ? AND is_active = 1"), {project}), 1);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE entity_type = 'project' AND entity_id = "
                             "? AND action IN ('deactivated', 'reactivated')"),
              {project}),
        2);
}

TEST_F(ProjectDetailTest, AnAssignedEmployeeStartsAtNoHoursAndTheEditDialogRefusesBadTerms) {
    const qint64 project = addProject(QStringLiteral("Mill Lane"), std::nullopt, QStringLiteral("active"),
                                      QStringLiteral("2024-01-01T09:00:00.000"));
    const qint64 ada = addEmployee(QStringLiteral("Ada"));
    open(project);
    whenModal([ada](QWidget* dialog) {
        auto* choice = static_cast<WorkerChoiceDialog*>(dialog);
        // The primary button stays disabled until a worker is chosen.
        EXPECT_FALSE(choice->primaryButton()->isEnabled());
        VxDropdown* chooser = choice->chooser();
        chooser->setCurrentIndex(chooser->findData(ada));
        // The index is set in code, so the test emits activated itself, as a user's pick would, to
        // enable the button.
        emit chooser->activated(chooser->currentIndex());
        QTest::mouseClick(choice->primaryButton(), Qt::LeftButton);
    });
    QTest::mouseClick(find<QWidget>("assign-employee"), Qt::LeftButton);
    // The table is looked up until it exists, as the tab is rebuilt after the assignment is
    // written.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return m_window->findChild<QTableView*>(QStringLiteral("employee-labour")); }));
    // With no allocated hours the cell shows a dash, while actual hours show "0.0h" and cost shows
    // £0.00.
    EXPECT_EQ(cell("employee-labour", 0, 2), QStringLiteral("—")); // no hours allocated
    EXPECT_EQ(cell("employee-labour", 0, 3), QStringLiteral("0.0h"));
    EXPECT_EQ(cell("employee-labour", 0, 5), QStringLiteral("£0.00"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE entity_type = 'project' AND "
                                   "action = 'employee_assigned' AND entity_id = ?"),
                    {project}),
              1);

    // The edit dialog: letters never get into hours, and an end before the start stays on the dialog.
    ProjectEmployeeLabour assignment;
    assignment.firstName = QStringLiteral("Ada");
    assignment.assignedFrom = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    int writes = 0;
    // The callback only counts writes, so the dialog's own checks are tested without a database.
    EmployeeAssignmentDialog dialog(assignment, [&writes](const EmployeeAssignmentTerms&) { ++writes; });
    retype(dialog.findChild<VxTextField*>(QStringLiteral("actual-hours"))->lineEdit(),
           QStringLiteral("-1x2.5"));
    // The minus sign and the letter are filtered out, leaving "12.5".
    EXPECT_EQ(dialog.terms().actualHours, 12.5);
    dialog.findChild<VxDateField*>(QStringLiteral("assigned-to"))->setDate(QDate(2024, 2, 1));
    dialog.save();
    // 1 February is before the 1 March start, so the error stays on the dialog and the callback is
    // not run.
    EXPECT_EQ(dialog.errorText(), QStringLiteral("The end date cannot be before the start date."));
    EXPECT_EQ(writes, 0);
    dialog.findChild<VxDateField*>(QStringLiteral("assigned-to"))->setDate(QDate(2024, 3, 31));
    dialog.save();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace vexlow::test

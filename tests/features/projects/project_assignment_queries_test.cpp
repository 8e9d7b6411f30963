/*
 * Tests for the functions that add, edit and remove employee and subcontractor assignments on a
 * project. Each case reads the results back through the project labour report, and reads the
 * project's audit trail in insertion order. The fixture creates one project quoted at 1000 and one
 * employee before each test. Refused terms and calls made against the wrong project must leave the
 * hours and the audit rows unchanged.
 */
#include "project_fixture.h"

#include "core/database/active_flag.h"
#include "core/errors.h"
#include "core/reporting/project_labour_report_data.h"
#include "features/projects/project_assignment_queries.h"

namespace vexlow::test {
namespace {

using namespace project_assignment_queries;

class ProjectAssignmentQueriesTest : public ProjectFixture {
protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        m_project = addProject(QStringLiteral("Mill Lane"), std::nullopt, QStringLiteral("active"),
                               QStringLiteral("2024-01-01T09:00:00.000"), 1000);
        m_ada = addEmployee(QStringLiteral("Ada"));
    }

    // Builds the labour report with the company's defaults, which supply the overtime multiplier
    // used in cost().
    ProjectLabourReportData labour() const {
        return *projectLabourReportData(db(), m_companyId, m_project, state.getCompanyDefaults(m_companyId));
    }

    // Each entry reads "action: notes", in id order, so both the order of events and the wording
    // of the notes are checked.
    QStringList auditTrail() const {
        QStringList trail;
        for (const Row& row :
             db().query(QStringLiteral("SELECT action, notes FROM audit_log WHERE entity_type = "
                                       "'project' AND entity_id = ? ORDER BY id"),
                        {m_project}))
            trail.append(row.value(QStringLiteral("action")).toString() + QStringLiteral(": ") +
                         row.value(QStringLiteral("notes")).toString());
        return trail;
    }

    qint64 m_project = 0;
    qint64 m_ada = 0;
};

TEST_F(ProjectAssignmentQueriesTest, EmployeeAssignmentsAreRecordedEditedAndRemovedWithTheirAuditRows) {
    // A fresh assignment starts at zero actual hours.
    project_assignment_queries::assignEmployee(db(), m_project, m_companyId, m_ada);
    const ProjectEmployeeLabour assigned = labour().employees.value(0);
    EXPECT_EQ(assigned.actualHours, 0);

    // The terms are role, allocated, actual and overtime hours, then the from and to dates.
    updateEmployeeAssignment(db(), m_project, assigned.assignmentId,
                             {QStringLiteral("Joiner"), 80, 37.5, 4, QDate(2024, 3, 1), QDate(2024, 3, 29)});
    const ProjectEmployeeLabour edited = labour().employees.value(0);
    EXPECT_EQ(edited.roleOnProject, QStringLiteral("Joiner"));
    EXPECT_EQ(edited.allocatedHours, 80);
    EXPECT_EQ(edited.actualHours, 37.5);
    EXPECT_EQ(edited.overtimeHours, 4);
    EXPECT_EQ(edited.assignedTo->date(), QDate(2024, 3, 29));
    // 37.5 x 12 = 450 for normal hours, plus 4 x 1.5 x 12 = 72 for overtime, gives 522.
    EXPECT_DOUBLE_EQ(edited.cost(), 37.5 * 12 + 4 * 1.5 * 12); // overtime at the default 1.5

    removeEmployeeAssignment(db(), m_project, assigned.assignmentId);
    EXPECT_TRUE(labour().employees.isEmpty());
    // Each of the three changes writes one row whose notes name the employee in full.
    EXPECT_EQ(auditTrail(),
              (QStringList{
                  QStringLiteral("employee_assigned: Employee assigned to project: Ada Stone"),
                  QStringLiteral("employee_assignment_updated: Employee assignment updated: Ada Stone"),
                  QStringLiteral("employee_assignment_removed: Employee removed from project: Ada Stone")}));
}

TEST_F(ProjectAssignmentQueriesTest, SubcontractorAssignmentsOfferOnlyCurrentLinksAndKeepTheirTerms) {
    const qint64 brick = addSubcontractor(QStringLiteral("Brick Ltd"));
    // This subcontractor is added with the extra argument false, and the one after it is set
    // inactive, so only Brick Ltd should be offered.
    addSubcontractor(QStringLiteral("Former Ltd"), false);
    // Set aside from its detail page: engaged, but no longer offered.
    setActive(db(), ActiveFlagOwner::Subcontractor, addSubcontractor(QStringLiteral("Idle Ltd")), m_companyId,
              false);
    const QList<AssignableWorker> offered = assignableSubcontractors(db(), m_companyId);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.first().name, QStringLiteral("Brick Ltd"));

    // The terms are role, quoted 900, actual 0, from, and an open end date.
    project_assignment_queries::assignSubcontractor(
        db(), m_project, m_companyId, brick,
        {QStringLiteral("Brickwork"), 900, 0, QDate(2024, 4, 1), std::nullopt});
    const qint64 assignment = labour().subcontractors.value(0).assignmentId;
    updateSubcontractorAssignment(
        db(), m_project, assignment,
        {QStringLiteral("Brickwork"), 900, 1150, QDate(2024, 4, 1), QDate(2024, 5, 1)});
    // The total follows the updated actual of 1150, not the quote of 900.
    EXPECT_DOUBLE_EQ(labour().subcontractorTotal, 1150);
    // The variance is the project's quoted 1000 minus 1150, which gives -150.
    EXPECT_DOUBLE_EQ(labour().variance().value_or(0), -150);
    removeSubcontractorAssignment(db(), m_project, assignment);
    EXPECT_TRUE(labour().subcontractors.isEmpty());
    // The assign, update and remove calls leave three rows, with the removal last.
    EXPECT_EQ(auditTrail().size(), 3);
    EXPECT_TRUE(auditTrail().last().startsWith(QStringLiteral("subcontractor_assignment_removed: ")));
}

TEST_F(ProjectAssignmentQueriesTest, BadTermsAndAnotherProjectsAssignmentChangeNothing) {
    project_assignment_queries::assignEmployee(db(), m_project, m_companyId, m_ada);
    const qint64 assignment = labour().employees.value(0).assignmentId;
    const qint64 other = addProject(QStringLiteral("Quay Street"), std::nullopt, QStringLiteral("active"),
                                    QStringLiteral("2024-01-01T09:00:00.000"));
    const qint64 auditRows = rowsIn("audit_log");
    // Each entry pairs terms that must be refused with the exact message of the
    // InvalidArgumentError they should raise.
    const struct {
        EmployeeAssignmentTerms terms;
        const char* message;
    } refused[] = {
        {{std::nullopt, std::nullopt, -1, 0, QDate(2024, 3, 1), std::nullopt}, "Hours cannot be negative."},
        {{std::nullopt, -5, 1, 0, QDate(2024, 3, 1), std::nullopt}, "Hours cannot be negative."},
        {{std::nullopt, std::nullopt, 1, 0, QDate(2024, 3, 1), QDate(2024, 2, 28)},
         "The end date cannot be before the start date."},
        {{std::nullopt, std::nullopt, 1, 0, QDate(), std::nullopt}, "Choose the date the assignment starts."},
    };
    for (const auto& c : refused) {
        try {
            updateEmployeeAssignment(db(), m_project, assignment, c.terms);
            // The call is expected to throw. Reaching this line means the terms were accepted, and
            // the case's message names which rule let them through.
            ADD_FAILURE() << c.message;
        } catch (const InvalidArgumentError& error) {
            EXPECT_EQ(error.message(), QLatin1String(c.message));
        }
    }
    // The terms are valid, but the assignment belongs to the first project, so the call must raise
    // a StateError and not edit across projects.
    EXPECT_THROW(
        updateEmployeeAssignment(db(), other, assignment,
                                 {std::nullopt, std::nullopt, 8, 0, QDate(2024, 3, 1), std::nullopt}),
        StateError);
    EXPECT_THROW(removeEmployeeAssignment(db(), other, assignment), StateError);
    // None of the refused calls wrote anything: the hours are still zero and the audit count is as
    // it was before them.
    EXPECT_EQ(labour().employees.value(0).actualHours, 0);
    EXPECT_EQ(rowsIn("audit_log"), auditRows);
}

} // namespace
} // namespace vexlow::test

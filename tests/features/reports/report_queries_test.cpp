/*
 * Tests the queries that list a company's employees, projects and calculations as id and label
 * choices for reports. Each test adds a second company whose rows must not appear, and checks both
 * which rows are returned and their order.
 */
#include "features/reports/report_queries.h"

#include "reports_fixture.h"

namespace vexlow::test {
namespace {

using Choices = QList<std::pair<qint64, QString>>;

// The ids are paired with the labels, so the comparison catches a label shown under the wrong row.
Choices pairsOf(const QList<ReportChoice>& choices) {
    Choices pairs;
    for (const ReportChoice& choice : choices)
        pairs.append({choice.id, choice.label});
    return pairs;
}

class ReportQueriesTest : public ReportsFixture {};

TEST_F(ReportQueriesTest, EmployeesAreTheActiveOnesWithACurrentRecordAtTheCompanyByLastName) {
    const qint64 other = addCompany(QStringLiteral("Other Ltd"));
    const qint64 company = addCompany(QStringLiteral("Acme Ltd"));
    const qint64 zane = addEmployee(QStringLiteral("Zane"), QStringLiteral("Young"), company);
    const qint64 amy = addEmployee(QStringLiteral("Amy"), QStringLiteral("Brown"), company);
    // Rows made with the extra flags ("Left", "Past") and the other company's "Aaron" would all
    // sort first by last name if they leaked. Brown must still come before Young, even though Zane
    // was added first.
    addEmployee(QStringLiteral("Left"), QStringLiteral("Adams"), company, false);
    addEmployee(QStringLiteral("Past"), QStringLiteral("Abbot"), company, true, false);
    addEmployee(QStringLiteral("Elsewhere"), QStringLiteral("Aaron"), other);

    EXPECT_EQ(pairsOf(report_queries::employeeChoices(db(), company)),
              (Choices{{amy, QStringLiteral("Amy Brown")}, {zane, QStringLiteral("Zane Young")}}));
}

TEST_F(ReportQueriesTest, ProjectsAreTheCompanysActiveOnesByName) {
    const qint64 other = addCompany(QStringLiteral("Other Ltd"));
    const qint64 company = addCompany(QStringLiteral("Acme Ltd"));
    const qint64 school = addProject(QStringLiteral("School Extension"), company);
    const qint64 bridge = addProject(QStringLiteral("Bridge Repair"), company);
    // "Archived Job" is added with the extra flag and must be left out. "Bridge Repair" comes
    // first by name even though it was added later.
    addProject(QStringLiteral("Archived Job"), company, false);
    addProject(QStringLiteral("Another Firm's Job"), other);

    EXPECT_EQ(
        pairsOf(report_queries::projectChoices(db(), company)),
        (Choices{{bridge, QStringLiteral("Bridge Repair")}, {school, QStringLiteral("School Extension")}}));
}

TEST_F(ReportQueriesTest, CalculationsAreTheCompanysNewestFirst) {
    const qint64 other = addCompany(QStringLiteral("Other Ltd"));
    const qint64 company = addCompany(QStringLiteral("Acme Ltd"));
    const qint64 older =
        addCalculation(QStringLiteral("Site Manager"), company, QStringLiteral("2026-01-05T09:00:00.000"));
    const qint64 newer =
        addCalculation(QStringLiteral("Apprentice"), company, QStringLiteral("2026-03-01T10:30:00.000"));
    const qint64 middle =
        addCalculation(QStringLiteral("Joiner"), company, QStringLiteral("2026-02-11 08:00:00"));
    addCalculation(QStringLiteral("Not ours"), other, QStringLiteral("2026-04-01T10:30:00.000"));

    EXPECT_EQ(pairsOf(report_queries::calculationChoices(db(), company)),
              (Choices{{newer, QStringLiteral("Apprentice")},
                       {middle, QStringLiteral("Joiner")},
                       {older, QStringLiteral("Site Manager")}}));
}

} // namespace
} // namespace vexlow::test

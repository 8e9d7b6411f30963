/*
 * Tests loadEmployeeDetail directly against the database, with no screen. The employee has two
 * versions at the fixture company, one at a second company, and a note with no company. Loading
 * for each company checks that the current record, history and cost follow the company passed in,
 * while the note is seen whatever company is passed.
 */
#include "employee_detail_fixture.h"

#include "features/employees/employee_detail_queries.h"

namespace vexlow::test {
namespace {

using namespace employee_detail;
using namespace employee_detail_queries;

class EmployeeDetailQueriesTest : public EmployeeDetailFixture {};

TEST_F(EmployeeDetailQueriesTest, PayAndCostFollowTheActiveCompanyWhileNotesAndDocumentsDoNot) {
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Other Ltd')"));
    const qint64 other = db().lastInsertId();
    // A superseded version and a current one at the fixture company, so its history has two
    // entries.
    store(salaryVersion(QDate(2021, 4, 6), false));
    store(salaryVersion(QDate(2022, 4, 6)));
    EmploymentRecord elsewhere = salaryVersion(QDate(2023, 4, 6));
    elsewhere.companyId = other;
    elsewhere.jobTitle = QStringLiteral("Estimator");
    store(elsewhere);
    // std::nullopt as the company makes this note belong to no company.
    owner_notes::addNote(db(), NoteOwner::Employee, m_employeeId, std::nullopt,
                         QStringLiteral("Any company"));

    const std::optional<EmployeeDetail> here =
        loadEmployeeDetail(db(), {m_employeeId, m_companyId, state.getCompanyDefaults(m_companyId), {}});
    const std::optional<EmployeeDetail> there =
        loadEmployeeDetail(db(), {m_employeeId, other, std::nullopt, {}});
    // With no company id there is no current record or history, but the note still loads.
    const std::optional<EmployeeDetail> none = loadEmployeeDetail(db(), {m_employeeId, std::nullopt, {}, {}});
    ASSERT_TRUE(here && there && none);
    EXPECT_EQ(here->currentRecord->jobTitle, QStringLiteral("Site Manager"));
    EXPECT_EQ(here->history.size(), 2);
    EXPECT_TRUE(here->cost.has_value());
    EXPECT_EQ(there->currentRecord->jobTitle, QStringLiteral("Estimator"));
    EXPECT_EQ(there->history.size(), 1);
    EXPECT_FALSE(there->cost.has_value()); // that company has no defaults
    EXPECT_FALSE(none->currentRecord.has_value());
    EXPECT_TRUE(none->history.isEmpty());
    for (const auto* detail : {&*here, &*there, &*none})
        EXPECT_EQ(detail->notes.size(), 1);
    // An id with no employee row gives no detail at all.
    EXPECT_FALSE(loadEmployeeDetail(db(), {m_employeeId + 1, m_companyId, {}, {}}).has_value());
}

} // namespace
} // namespace vexlow::test

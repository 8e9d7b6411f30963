// The employee screens over a demo company holding values no reader accepts, and over a file whose
// employment records cannot be read at all.
#include "employee_list_fixture.h"

#include "core/database/record_queries.h"
#include "core/models/employee.h"
#include "features/employees/employee_detail_personal_tab.h"
#include "features/employees/employee_list_model.h"
#include "features/employees/employee_list_screen.h"
#include "features/employees/employee_list_view.h"
#include "shared/controls/detail_row.h"
#include "support/table_moved_aside.h"
#include "support/unreadable_values.h"
#include "support/widgets/load_error_checks.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace vexlow::test {
namespace {

class EmployeeScreensDamagedDataTest : public EmployeeListFixture {
protected:
    void SetUp() override {
        EmployeeListFixture::SetUp();
        // installDamagedDemoCompany fills the state with a demo company holding unreadable values
        // and returns which rows it damaged. The screen is built afterwards so its first load
        // meets them.
        m_damaged = installDamagedDemoCompany(state);
        screen = std::make_unique<EmployeeListScreen>(context());
        screen->resize(900, 500);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        QCoreApplication::processEvents();
    }

    QStringList listedNames() const {
        const QAbstractItemModel* rows = screen->findChild<EmployeeListView*>()->model();
        QStringList names;
        for (int row = 0; row < rows->rowCount(); ++row)
            names.append(rows->index(row, EmployeeListModel::NameColumn).data().toString());
        return names;
    }

    qint64 activeStaff() const {
        // Counts distinct active employees with a current record at the active company directly in
        // the database. The screen's row count is compared with this figure rather than a fixed
        // number.
        return count(QStringLiteral("SELECT COUNT(DISTINCT e.id) FROM employees e JOIN employment_records r "
                                    "ON r.employee_id = e.id WHERE r.company_id = ? AND r.is_current = 1 "
                                    "AND e.is_active = 1"),
                     {*state.activeCompany()->id});
    }

    DamagedRows m_damaged;
    std::unique_ptr<EmployeeListScreen> screen;
};

TEST_F(EmployeeScreensDamagedDataTest, TheListShowsEveryoneAndTheDetailSaysWhichDateCannotBeRead) {
    const std::optional<Employee> damaged = record_queries::first<Employee>(
        db(), QStringLiteral("SELECT * FROM employees WHERE id = ?"), {m_damaged.employeeId});
    ASSERT_TRUE(damaged.has_value());

    // No load error may appear despite the unreadable values, and every active employee must still
    // be listed.
    EXPECT_EQ(shownLoadError(screen.get()), QString());
    EXPECT_EQ(listedNames().size(), activeStaff());
    EXPECT_TRUE(listedNames().contains(damaged->fullName())) << damaged->fullName().toStdString();

    // Builds the personal tab from the damaged record and reads its rows by label. The date of
    // birth must read as unreadable, and no Age row may be derived from it.
    const employee_detail::PersonalTab tab(*damaged, state);
    QMap<QString, QString> rows;
    for (const DetailRow* row : tab.findChildren<DetailRow*>())
        rows.insert(row->label(), row->value());
    EXPECT_EQ(rows.value(QStringLiteral("Date of birth")), QStringLiteral("Unreadable date"));
    EXPECT_FALSE(rows.contains(QStringLiteral("Age")));
}

TEST_F(EmployeeScreensDamagedDataTest, AListThatCannotBeReadSaysWhyAndRetries) {
    ASSERT_GT(listedNames().size(), 0);
    // Moves employment_records aside until restore, so the reload fails with the database's "no
    // such table" error.
    TableMovedAside records(db(), QStringLiteral("employment_records"));
    screen->reload();

    EXPECT_TRUE(shownLoadError(screen.get()).contains(QStringLiteral("no such table"))) << "no error shown";
    EXPECT_TRUE(listedNames().isEmpty());
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("employees-empty")), nullptr)
        << "a failed load passed off as a company without employees";

    // Once the table is back, pressing retry must clear the error and list everyone again.
    records.restore();
    pressRetry(screen.get());
    EXPECT_EQ(shownLoadError(screen.get()), QString());
    EXPECT_EQ(listedNames().size(), activeStaff());
}

} // namespace
} // namespace vexlow::test

/*
 * Exercises the Employment tab of the detail screen over three stored pay versions: historical
 * ones from 2021 and 2022 and the current one from 2023. A bonus is attached to the 2022 version.
 * Each test sets the steps to run inside a dialog with whenModal before making the click that
 * opens it. It then checks the database, the audit log and the history table. Actions are clicked
 * at the centre of the delegate's edit or delete button rectangle inside the Actions cell.
 */
#include "employee_detail_fixture.h"

#include "features/employees/employee_detail_history_table.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_text_field.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace vexlow::test {
namespace {

using employee_detail::HistoryActionsDelegate;
using employee_detail::HistoryTableModel;
using employee_detail_support::opensModal;
using employee_detail_support::whenModal;

class EmployeeDetailEmploymentTest : public EmployeeDetailFixture {
protected:
    void SetUp() override {
        EmployeeDetailFixture::SetUp();
        EmploymentRecord older = salaryVersion(QDate(2021, 4, 6), false);
        older.payRate = 26000;
        older.regularOvertimeHoursPerWeek = 2;
        older.overtimeRateMultiplier = 2;
        // The false argument keeps the first two versions non-current; only the 2023 version is
        // current.
        m_older = store(older);
        EmploymentRecord old = salaryVersion(QDate(2022, 4, 6), false);
        old.payRate = 28000;
        m_old = store(old);
        m_current = store(salaryVersion(QDate(2023, 4, 6)));
        // The bonus belongs to the 2022 version, so deleting that version must remove it too.
        db().execute(
            QStringLiteral("INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, "
                           "bonus_amount, effective_date) VALUES (?, ?, ?, 500, '2022-04-06')"),
            {*m_old.id, m_employeeId, m_companyId});
        // The screen is opened here, so a test that changes the database afterwards still sees the
        // table as loaded at this point.
        openScreen();
        openTab(EmployeeDetailScreen::Employment);
    }

    QTableView* table() const { return find<QTableView>("history-table"); }
    QString cell(int row, int column) const { return table()->model()->index(row, column).data().toString(); }
    // Clicks the edit or delete button of a row, taking the button's rectangle from the Actions
    // cell in viewport coordinates.
    void clickAction(int row, bool edit) {
        const QRect cellRect = table()->visualRect(table()->model()->index(row, HistoryTableModel::Actions));
        const QRect button = edit ? HistoryActionsDelegate::editButtonRect(cellRect)
                                  : HistoryActionsDelegate::deleteButtonRect(cellRect);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, button.center());
    }
    static void setText(QWidget* dialog, const char* name, const QString& text) {
        dialog->findChild<VxTextField*>(QString::fromLatin1(name))->setText(text);
    }
    static void clickIn(QWidget* dialog, const char* name) {
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    EmploymentRecord m_older;
    EmploymentRecord m_old;
    EmploymentRecord m_current;
};

TEST_F(EmployeeDetailEmploymentTest, HistoryListsNewestFirstAndOnlyHistoricalRowsHaveActions) {
    ASSERT_EQ(table()->model()->rowCount(), 3);
    // Rows run newest first: row 0 is the current 2023 version, row 1 is the 2022 version at
    // 28,000, and row 2 is the 2021 version with 2 hours at 2x.
    EXPECT_EQ(cell(0, HistoryTableModel::EffectiveFrom), QStringLiteral("06/04/2023"));
    EXPECT_EQ(cell(1, HistoryTableModel::PayRate), QStringLiteral("£28,000.00"));
    EXPECT_EQ(cell(1, HistoryTableModel::RegularOvertime), QStringLiteral("—"));
    EXPECT_EQ(cell(2, HistoryTableModel::RegularOvertime), QStringLiteral("2.0 hrs @ 2.0x"));
    EXPECT_EQ(cell(0, HistoryTableModel::Period), QStringLiteral("annual"));
    const QList<bool> current{true, false, false};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(table()->model()->index(row, 0).data(HistoryTableModel::IsCurrentRole).toBool(),
                  current[row]);

    // The current row has no buttons; a historical row has both.
    EXPECT_FALSE(opensModal([this] { clickAction(0, true); }));
    EXPECT_FALSE(opensModal([this] { clickAction(0, false); }));
    EXPECT_TRUE(opensModal([this] { clickAction(2, true); }));
    EXPECT_TRUE(opensModal([this] { clickAction(2, false); }));
}

TEST_F(EmployeeDetailEmploymentTest, AddingABackFilledVersionStoresItWithAnAuditRow) {
    // The dialog steps are set before the click because the click is what opens the modal dialog.
    whenModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Historical Pay Record"));
        setText(dialog, "pay-rate", QStringLiteral("24000"));
        dialog->findChild<VxDateField*>(QStringLiteral("effective-date"))->setDate(QDate(2020, 4, 6));
        clickIn(dialog, "dialog-save");
    });
    click("add-historical-record");
    // The back-filled version takes the current job title, stays non-current and has no end date
    // because none was entered.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records WHERE is_current = 0 AND "
                                   "pay_rate = 24000 AND end_date IS NULL AND job_title = 'Site Manager'")),
              1);
    const Rows audit =
        db().query(QStringLiteral("SELECT * FROM audit_log WHERE action = 'historical_record_added'"));
    ASSERT_EQ(audit.size(), 1);
    EXPECT_EQ(audit[0].value(QStringLiteral("entity_type")), QStringLiteral("employee"));
    EXPECT_EQ(audit[0].value(QStringLiteral("company_id")).toLongLong(), m_companyId);
    // The note writes the rate without thousands separators and the date as dd/MM/yyyy.
    EXPECT_EQ(audit[0].value(QStringLiteral("notes")),
              QStringLiteral("Historical pay record added: Site Manager @ £24000.00 from 06/04/2020"));
    // The table reloads to four rows, and the screen stays on the Employment tab.
    EXPECT_EQ(table()->model()->rowCount(), 4);
    EXPECT_EQ(m_screen->selectedTab(), EmployeeDetailScreen::Employment);
}

TEST_F(EmployeeDetailEmploymentTest, AFailedBackFilledInsertIsReportedAndChangesNothing) {
    // The trigger aborts every insert into employment_records with the message disk is full, so
    // the save fails inside the database.
    db().executeScript(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON employment_records "
                                      "BEGIN SELECT RAISE(ABORT, 'disk is full'); END;"));
    whenModal([](QWidget* dialog) {
        setText(dialog, "pay-rate", QStringLiteral("24000"));
        dialog->findChild<VxDateField*>(QStringLiteral("effective-date"))->setDate(QDate(2020, 4, 6));
        clickIn(dialog, "dialog-save");
    });
    click("add-historical-record");
    EXPECT_TRUE(notice().startsWith(QStringLiteral("Could not add historical record: ")))
        << notice().toStdString();
    EXPECT_TRUE(notice().contains(QStringLiteral("disk is full")));
    // When the insert fails, no audit row is written and the table keeps its three rows.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE entity_type = 'employee'")), 0);
    EXPECT_EQ(table()->model()->rowCount(), 3);
}

TEST_F(EmployeeDetailEmploymentTest, EditingAHistoricalRowWritesThroughTheHistoryService) {
    whenModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Historical Pay Record"));
        setText(dialog, "pay-rate", QStringLiteral("28500"));
        clickIn(dialog, "dialog-save");
    });
    // Row 1 is the 2022 version, m_old.
    clickAction(1, true);
    // count returns the single number the query selects, here the pay rate rather than a row
    // count.
    EXPECT_EQ(count(QStringLiteral("SELECT pay_rate FROM employment_records WHERE id = %1").arg(*m_old.id)),
              28500);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE action = 'historical_record_updated'")),
        1);
    EXPECT_EQ(cell(1, HistoryTableModel::PayRate), QStringLiteral("£28,500.00"));
}

TEST_F(EmployeeDetailEmploymentTest, AVersionRemovedMeanwhileReportsTheServiceMessage) {
    // The bonus is deleted first because it points at m_old by id. The table still lists the
    // deleted version because it was loaded in SetUp.
    db().execute(QStringLiteral("DELETE FROM employee_bonuses"));
    db().execute(QStringLiteral("DELETE FROM employment_records WHERE id = ?"), {*m_old.id});
    whenModal([](QWidget* dialog) { clickIn(dialog, "dialog-save"); });
    // Saving the unchanged form reaches the service, which finds no row to update; its message is
    // shown in the notice.
    clickAction(1, true);
    EXPECT_EQ(notice(), QStringLiteral("Could not update historical record: Historical employment record was "
                                       "not updated."));
}

TEST_F(EmployeeDetailEmploymentTest, DeletingAfterConfirmationRemovesTheVersionAndItsBonuses) {
    whenModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("dialog-message"))->text(),
                  QStringLiteral(
                      "Delete the historical pay record effective 06/04/2022? Any bonus entries attached "
                      "to this historical record will also be deleted. This cannot be undone."));
        EXPECT_EQ(dialog->findChild<QAbstractButton*>(QStringLiteral("confirm-delete"))->text(),
                  QStringLiteral("Delete Record"));
        clickIn(dialog, "confirm-delete");
    });
    // Row 1 is m_old, the only version with a bonus, so the bonus count falls to zero.
    clickAction(1, false);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records WHERE id = %1").arg(*m_old.id)),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_bonuses")), 0);
    EXPECT_EQ(table()->model()->rowCount(), 2);
    // The delete is the only audit entry for this employee, and it is shown on the AuditLog tab.
    openTab(EmployeeDetailScreen::AuditLog);
    const auto* audit = find<QAbstractItemView>("audit-list");
    ASSERT_NE(audit, nullptr);
    ASSERT_EQ(audit->model()->rowCount(), 1);
    EXPECT_EQ(audit->model()->index(0, 0).data().toString(), QStringLiteral("historical_record_deleted"));
}

TEST_F(EmployeeDetailEmploymentTest, CancellingTheDeleteKeepsTheVersion) {
    whenModal([](QWidget* dialog) { clickIn(dialog, "confirm-cancel"); });
    // Row 2 is the 2021 version; cancelling leaves all three versions stored.
    clickAction(2, false);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records")), 3);
}

} // namespace
} // namespace vexlow::test

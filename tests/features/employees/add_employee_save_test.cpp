/*
 * Drives the add/edit employee wizard through its widgets and checks what saving writes to the
 * database. Fixture helpers type into named fields, pick dates and click named buttons. Here count
 * reads the first value of a query, whether that is a row count, an amount or an id. The tests
 * cover a full new save that closes the page, a photo copy that holds the save in a "Saving…"
 * state, an empty bonus line that blocks saving, a pay edit that keeps history, stored amounts
 * that survive editing, and a database error that rolls back.
 */
#include "add_employee_fixture.h"

#include "core/files/photo_store.h"
#include "shared/controls/bonus_entry_row.h"
#include "shared/controls/vx_text_field.h"
#include "shared/navigation/page_stack.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

namespace vexlow::test {
namespace {

class AddEmployeeSaveTest : public AddEmployeeFixture {
protected:
    // The wizard on a page stack, as the application opens it; `closed` turns true when it closes itself.
    AddEmployeeScreen* openOnStack(PageStack& stack, bool& closed) {
        auto* screen = new AddEmployeeScreen(context());
        // The callback captures closed by reference; both the bool and the stack live in the
        // calling test, so the flag outlives the page.
        stack.push(screen, [&closed] { closed = true; });
        // Stored in the fixture so that field, button and click look up widgets on this screen.
        m_screen = screen;
        stack.show();
        // Waits before any typing, so that prefilled values are in place before the user-style
        // edits begin.
        waitUntilInitialised();
        return screen;
    }
    // Fills what a new employee at the active company needs, as a user would.
    void fillNewEmployee() {
        type("first_name", QStringLiteral("Ada"));
        type("last_name", QStringLiteral("Stone"));
        pickDate("start_date", QDate(2025, 4, 1));
        click("wizard-next");
        type("job_title", QStringLiteral("Joiner"));
        type("pay_rate", QStringLiteral("12.50"));
        pickDate("pay_effective_from", QDate(2025, 4, 6));
    }
    void addBonusLine(const QString& amount) {
        // Step 3 is the bonuses step, matching the step that validateAll reports for bonus lines.
        click("wizard-step-3");
        click("bonus-add");
        // Types into the last row, which is the one that "bonus-add" just appended.
        QTest::keyClicks(
            m_screen->findChildren<BonusEntryRow*>().last()->findChild<VxTextField*>()->lineEdit(), amount);
    }
};

TEST_F(AddEmployeeSaveTest, SavingANewEmployeeWritesEverythingAndClosesThePage) {
    addCompany(QStringLiteral("Acme Builders"));
    PageStack stack;
    bool closed = false;
    openOnStack(stack, closed);

    fillNewEmployee();
    addBonusLine(QStringLiteral("250"));
    click("wizard-save");

    // The page closing itself through the stack callback is the sign that the save succeeded.
    EXPECT_TRUE(closed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employees WHERE first_name = 'Ada'")), 1);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM employment_records WHERE pay_rate = 12.5 AND is_current = 1")),
              1);
    // The single bonus line's amount, 250, is read back directly.
    EXPECT_EQ(count(QStringLiteral("SELECT bonus_amount FROM employee_bonuses")), 250);
    // Two audit rows: one for the employee and one for its employment record.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE action = 'created' AND entity_type IN "
                             "('employee', 'employment_record')")),
        2);
}

TEST_F(AddEmployeeSaveTest, SavingIsShownWhileTheChosenPhotoIsCopiedAndTheRowsCommitAfterTheCopy) {
    addCompany(QStringLiteral("Acme Builders"));
    PageStack stack;
    bool closed = false;
    AddEmployeeScreen* screen = openOnStack(stack, closed);
    QTemporaryDir files;
    const QString photo = files.filePath(QStringLiteral("me.png"));
    QImage(8, 10, QImage::Format_RGB32).save(photo);
    // The chooser returns one path, so no file dialog opens.
    screen->setPhotoChooser([photo](QWidget*) { return QStringList{photo}; });
    // The copy waits for the test, standing in for a large photo; a copy made on the interface thread
    // gives up after a while instead of hanging the test.
    QSemaphore copyMayFinish;
    screen->setPhotoCopier([&copyMayFinish](const QString& source) {
        // Blocks until the test releases the semaphore, or for at most 2000 ms.
        copyMayFinish.tryAcquire(1, 2000);
        return PhotoStore::stagePhoto(source);
    });
    click("photo-pick");
    fillNewEmployee();
    click("wizard-save");

    // Lets the event loop run so the save can start. While the copy is held, the button reads
    // "Saving…" and is disabled, the page stays open, and no employee row exists yet.
    QTest::qWait(50);
    EXPECT_EQ(button("wizard-save")->text(), QStringLiteral("Saving…"));
    EXPECT_FALSE(button("wizard-save")->isEnabled());
    EXPECT_FALSE(closed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employees")), 0);

    copyMayFinish.release();
    // qWaitFor polls until the page has closed, up to its default timeout.
    ASSERT_TRUE(QTest::qWaitFor([&closed] { return closed; }));
    const qint64 id = count(QStringLiteral("SELECT id FROM employees WHERE first_name = 'Ada'"));
    const QString stored = db().query(QStringLiteral("SELECT photo_path FROM employees"))
                               .constFirst()
                               .value(QStringLiteral("photo_path"))
                               .toString();
    // The stored path lies under the directory for the new employee's id and ends with "_me.png",
    // after a prefix, so it can only be built once the employee row exists.
    EXPECT_TRUE(stored.startsWith(PhotoStore::employeeDirectory(id) + QLatin1Char('/')))
        << stored.toStdString();
    EXPECT_TRUE(stored.endsWith(QStringLiteral("_me.png"))) << stored.toStdString();
    EXPECT_TRUE(QFile::exists(stored));
}

TEST_F(AddEmployeeSaveTest, AnEmptyBonusLineBlocksTheSaveOnTheBonusesStep) {
    addCompany(QStringLiteral("Acme Builders"));
    AddEmployeeScreen& screen = open();
    fillNewEmployee();
    addBonusLine(QString());
    // Saving from step 0 is meant to show that a failed save moves the wizard to the step with the
    // problem, here 3.
    click("wizard-step-0");
    click("wizard-save");
    EXPECT_EQ(screen.currentStep(), 3);
    EXPECT_EQ(notice(), QStringLiteral("Enter a positive amount for each bonus, or remove the empty line."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employees")), 0);

    // Once the empty line is removed, the same save goes through and writes one employee.
    click("bonus-remove");
    EXPECT_TRUE(m_screen->findChildren<BonusEntryRow*>().isEmpty());
    click("wizard-save");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employees")), 1);
}

TEST_F(AddEmployeeSaveTest, EditingThePayFromADateKeepsTheOldRecordAsHistory) {
    const qint64 companyId = addCompany(QStringLiteral("Acme Builders"));
    const qint64 employeeId = addEmployee(companyId);
    open(employeeId);
    click("wizard-step-1");
    // The field is cleared first so that "14" replaces the rate instead of being appended to it.
    erase("pay_rate");
    type("pay_rate", QStringLiteral("14"));
    pickDate("pay_effective_from", QDate(2025, 9, 1));
    click("wizard-save");

    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM employment_records WHERE employee_id = ?"), {employeeId}),
        2);
    // The new current record carries 14, while the earlier record stays as history, which makes
    // two records and one rate_change audit entry.
    EXPECT_EQ(count(QStringLiteral("SELECT pay_rate FROM employment_records WHERE is_current = 1")), 14);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_bonuses WHERE is_current = 1")), 4)
        << "the old record keeps its two lines and the new one gets the two on screen";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE action = 'rate_change'")), 1);
}

// A rate stored with more decimals than can be typed (an imported bundle) is no pay change when left alone.
TEST_F(AddEmployeeSaveTest, AnUntouchedStoredPayRateIsSavedUnchangedWithoutANewRecord) {
    const qint64 companyId = addCompany(QStringLiteral("Acme Builders"));
    const qint64 employeeId = addEmployee(companyId);
    db().execute(QStringLiteral("UPDATE employment_records SET pay_rate = 12.3456"));
    open(employeeId);
    erase("town");
    type("town", QStringLiteral("York"));
    click("wizard-step-1");
    // The field shows all four decimals, so the value compared at save time matches what was
    // loaded.
    EXPECT_EQ(field("pay_rate")->text(), QStringLiteral("12.3456"));
    click("wizard-save");

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employees WHERE town = 'York'")), 1);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM employment_records WHERE employee_id = ?"), {employeeId}),
        1);
    // The rate is kept exactly as stored, with no second record and no rate_change audit entry.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records WHERE pay_rate = 12.3456")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE action = 'rate_change'")), 0);
}

// Six-figure amounts load in plain digits: in exponent form ("1e+05") the first keystroke cut them to "1".
TEST_F(AddEmployeeSaveTest, SixFigureStoredAmountsKeepTheirValueWhenTypedInto) {
    const qint64 companyId = addCompany(QStringLiteral("Acme Builders"));
    const qint64 employeeId = addEmployee(companyId);
    // Six- and seven-figure values in several columns, set straight in the database.
    db().execute(QStringLiteral("UPDATE employment_records SET pay_type = 'salary', pay_period = 'annual', "
                                "pay_rate = 100000, training = 200000, recruitment_cost = 1000000"));
    open(employeeId);
    click("wizard-step-1");
    // The large rate loads in plain digits with one decimal.
    EXPECT_EQ(field("pay_rate")->text(), QStringLiteral("100000.0"));
    type("pay_rate", QStringLiteral("0"));
    type("recruitment_cost", QStringLiteral("0"));
    click("wizard-step-2");
    type("training", QStringLiteral("0"));
    // After typing into three of these fields, every saved amount still equals its stored value,
    // and no rate_change is logged.
    click("wizard-save");

    const Row record = onlyRow(QStringLiteral("SELECT * FROM employment_records WHERE is_current = 1"));
    EXPECT_EQ(record.value(QStringLiteral("pay_rate")).toDouble(), 100000);
    EXPECT_EQ(record.value(QStringLiteral("training")).toDouble(), 200000);
    EXPECT_EQ(record.value(QStringLiteral("recruitment_cost")).toDouble(), 1000000);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE action = 'rate_change'")), 0);
}

TEST_F(AddEmployeeSaveTest, AFailedSaveRollsBackAndKeepsEverythingTyped) {
    addCompany(QStringLiteral("Acme Builders"));
    // The trigger aborts every insert into employment_records with its own message, so the save
    // fails after the employee insert would have run.
    db().executeScript(QStringLiteral("CREATE TRIGGER refuse_record BEFORE INSERT ON employment_records "
                                      "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;"));
    AddEmployeeScreen& screen = open();
    fillNewEmployee();
    click("wizard-save");

    // The notice is "Error saving: " followed by the database's message.
    EXPECT_EQ(notice(), QStringLiteral("Error saving: disk says no"));
    // No employee row and no employee audit rows remain, so the whole save is undone together.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employees")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE entity_type LIKE 'employ%'")), 0);
    // After the failure the screen leaves the saving state: typed values remain and Save is
    // enabled again with its normal label.
    EXPECT_FALSE(screen.isSaving());
    EXPECT_EQ(field("first_name")->text(), QStringLiteral("Ada"));
    EXPECT_EQ(field("pay_rate")->text(), QStringLiteral("12.50"));
    EXPECT_TRUE(button("wizard-save")->isEnabled());
    EXPECT_EQ(button("wizard-save")->text(), QStringLiteral("Save Employee"));
}

} // namespace
} // namespace vexlow::test

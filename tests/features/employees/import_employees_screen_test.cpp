/*
 * Runs ImportEmployeesScreen on files written into a temporary folder. openFile starts work that
 * the tests wait out with waitIdle, which polls isBusy, before reading the counts label, the
 * import button and the plan. Each mapping change is made with the keyboard on the mapping panel's
 * drop-downs and needs another wait. Saving the rows in error goes through a replaced file
 * chooser, and the import result arrives through the imported signal.
 */
#include "employee_list_fixture.h"

#include "features/employees/import_employees_screen.h"
#include "features/employees/import_mapping_panel.h"
#include "shared/controls/vx_dropdown.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace vexlow::test {
namespace {

class ImportEmployeesScreenTest : public EmployeeListFixture {
protected:
    void SetUp() override {
        EmployeeListFixture::SetUp();
        addCompany(QStringLiteral("Import Ltd"));
        screen = std::make_unique<ImportEmployeesScreen>(context());
        screen->resize(1200, 700);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    }

    QString writeFile(const QString& name, const QByteArray& bytes) const {
        const QString path = folder.filePath(name);
        // The file closes when QFile goes out of scope, so the bytes are written before the path
        // is used.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    void waitIdle() const {
        // Polls isBusy for up to 10 seconds and fails the test if the work has not finished by
        // then.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !screen->isBusy(); }, 10000));
    }

    template <typename T> T* child(const char* name) const {
        return screen->findChild<T*>(QLatin1String(name));
    }

    QString counts() const { return child<QLabel>("import-counts")->text(); }
    QPushButton* importButton() const { return child<QPushButton>("import-run"); }

    // Picks an item of a drop-down with the keyboard, as a user tabbing to it would.
    static void chooseWithKeys(VxDropdown* dropdown, const QString& label) {
        // Steps down first, then up, stopping at either end, so the label is found from any
        // starting index. If no item has that label, the drop-down ends on the first item.
        dropdown->setFocus();
        while (dropdown->currentText() != label && dropdown->currentIndex() < dropdown->count() - 1)
            QTest::keyClick(dropdown, Qt::Key_Down);
        while (dropdown->currentText() != label && dropdown->currentIndex() > 0)
            QTest::keyClick(dropdown, Qt::Key_Up);
    }

    QTemporaryDir folder;
    std::unique_ptr<ImportEmployeesScreen> screen;
};

TEST_F(ImportEmployeesScreenTest, PreviewCountsOutcomesFollowsTheMappingAndImportsTheGoodRows) {
    // Three rows: Ada and Bo make the two new employees. Cy's row, with an empty NI number and a
    // rate written as £15.00, is the one counted as an error.
    screen->openFile(writeFile(QStringLiteral("staff.csv"),
                               "Forename,Surname,Role,Start date,NI number,Hourly rate\n"
                               "Ada,Stone,Joiner,06/01/2020,AB123456C,12.50\n"
                               "Bo,Reed,Labourer,01/02/2021,QQ123456C,11\n"
                               "Cy,Ward,Foreman,03/04/2022,,£15.00\n"));
    waitIdle();
    EXPECT_EQ(counts(), QStringLiteral("New: 2 · Update: 0 · Unchanged: 0 · Skipped: 0 · Error: 1"));
    EXPECT_EQ(importButton()->text(), QStringLiteral("Import 2 Employees"));
    EXPECT_TRUE(importButton()->isEnabled());

    // Ignoring the job title column leaves a required field unmapped: no rows, no import.
    chooseWithKeys(screen->mappingPanel()->fieldChoice(2), QStringLiteral("Ignore"));
    waitIdle();
    EXPECT_TRUE(child<QLabel>("import-missing-fields")->text().contains(QLatin1String("Job title")));
    EXPECT_FALSE(importButton()->isEnabled());
    chooseWithKeys(screen->mappingPanel()->fieldChoice(2), QStringLiteral("Job title"));
    waitIdle();
    // Mapping the column back restores the two rows to write.
    EXPECT_EQ(screen->plan().toWrite(), 2);

    const QString errors = folder.filePath(QStringLiteral("errors.csv"));
    // The second chooser is replaced by one that returns errors.csv, so saveRowsInError writes
    // there without a dialog. Two line breaks fit a header plus the single row in error.
    screen->setFileChoosers({}, [errors](QWidget*, const QString&, const QString&) { return errors; });
    screen->saveRowsInError();
    QFile saved(errors);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().count('\n'), 2);

    QSignalSpy imported(screen.get(), &ImportEmployeesScreen::imported);
    // Space on the button starts the import. Waiting on the spy allows for the work to finish
    // later, and the signal carries the number written, 2.
    QTest::keyClick(importButton(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&imported] { return imported.count() == 1; }, 10000));
    EXPECT_EQ(imported.first().at(0).toInt(), 2);
    EXPECT_EQ(rowsIn("employees"), 2);
}

TEST_F(ImportEmployeesScreenTest, UnreadableFileIsExplainedAndNothingCanBeImported) {
    // Sixteen bytes of a PNG header. The explicit length keeps the embedded zero bytes that would
    // otherwise end the literal.
    screen->openFile(writeFile(QStringLiteral("photo.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
    waitIdle();
    EXPECT_EQ(screen->message(),
              QStringLiteral("The file is neither a CSV file nor an Excel workbook (.xlsx)."));
    EXPECT_FALSE(importButton()->isEnabled());
}

} // namespace
} // namespace vexlow::test

/*
 * Implements the data management fixture's helpers. showTab installs file-chooser callbacks on the
 * tab, so that each save or open question is recorded and answered from the fixture's saveAnswer
 * and openAnswer fields instead of a real dialog. The other helpers write rows directly, build
 * paths in the home folder, and wait for a bundle dialog's background work.
 */
#include "data_management_fixture.h"

#include "features/settings/bundle_dialog.h"
#include "features/settings/data_management_tab.h"

#include <QDir>
#include <QTest>

namespace vexlow::test {

DataManagementTab* DataManagementFixture::showTab() {
    auto* tab = push(new DataManagementTab(context()));
    // The callbacks capture this, so the fixture must outlive any call the tab makes; the parent
    // widget argument is ignored.
    tab->setSaveFileChooser([this](QWidget*, const QString& title, const QString& suggested) {
        return answerSave(title, suggested);
    });
    tab->setOpenFileChooser([this](QWidget*, const QString& title) { return answerOpen(title); });
    return tab;
}

QString DataManagementFixture::answerSave(const QString& title, const QString& suggestedName) {
    saveTitles.append(title);
    suggestedNames.append(suggestedName);
    return saveAnswer;
}

QString DataManagementFixture::answerOpen(const QString& title) {
    openTitles.append(title);
    return openAnswer;
}

qint64 DataManagementFixture::addEmployee(qint64 companyId, const QString& firstName,
                                          const QString& lastName) {
    // The employee is inserted first so that its new id, read right away with lastInsertId, can
    // become the employment record's employee_id.
    db().execute(QStringLiteral("INSERT INTO employees (first_name, last_name) VALUES (?, ?)"),
                 {firstName, lastName});
    const qint64 employeeId = db().lastInsertId();
    // Every record gets the same job title, pay rate and dates; only the employee and the company
    // vary.
    db().execute(QStringLiteral(
                     "INSERT INTO employment_records (employee_id, company_id, job_title, pay_rate, "
                     "start_date, effective_date) VALUES (?, ?, 'Joiner', 15.5, '2024-01-08', '2024-01-08')"),
                 {QVariant::fromValue(employeeId), QVariant::fromValue(companyId)});
    return employeeId;
}

QString DataManagementFixture::homeFile(const QString& name) {
    return QDir::home().filePath(name);
}

bool DataManagementFixture::waitUntilIdle(const BundleDialog* dialog) {
    // Runs the event loop while polling, for up to 20 seconds, and returns false if the dialog is
    // still busy at the end.
    return QTest::qWaitFor([dialog] { return !dialog->isBusy(); }, 20000);
}

int DataManagementFixture::countWhere(const QString& table, const QString& column, qint64 id) {
    // Test-only: `table` and `column` are always literals of the test.
    return int(
        DatabaseFixture::count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column),
                               {QVariant::fromValue(id)}));
}

} // namespace vexlow::test

#pragma once

#include "settings_fixture.h"

#include <QStringList>

namespace vexlow {
class BundleDialog;
class DataManagementTab;
} // namespace vexlow

namespace vexlow::test {

// The settings fixture with file dialogs replaced by answers the test sets, and small data helpers.
class DataManagementFixture : public SettingsFixture {
protected:
    // The tab, on the stack, asking this fixture instead of file dialogs.
    DataManagementTab* showTab();

    // The answer of the next file dialogs; empty means cancelled. Each question is recorded.
    QString saveAnswer;
    QString openAnswer;
    QStringList saveTitles;
    QStringList suggestedNames;
    QStringList openTitles;
    QString answerSave(const QString& title, const QString& suggestedName);
    QString answerOpen(const QString& title);

    // An active employee with a current employment record at the company; returns the employee's id.
    qint64 addEmployee(qint64 companyId, const QString& firstName, const QString& lastName);
    // A path in the test's temporary home folder.
    static QString homeFile(const QString& name);
    // Lets the event loop run until the dialog's background work has reported back.
    static bool waitUntilIdle(const BundleDialog* dialog);
    int countWhere(const QString& table, const QString& column, qint64 id);
};

} // namespace vexlow::test

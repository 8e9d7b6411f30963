#pragma once

#include "support/database_fixture.h"
#include "support/error_of.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace vexlow::test {

// A person with something in every place the application keeps personal data: every personal field, pay
// versions at two companies, a bonus, sickness with notes, notes, two documents and a photo stored as the
// screens store them, a project assignment and audit rows naming them.
struct SeededPerson {
    qint64 id = 0;
    qint64 companyId = 0; // where they worked last
    qint64 otherCompanyId = 0;
    QString documentPath; // the stored copy of the first document
    QString photoPath;
};

class PersonalDataFixture : public DatabaseFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static qint64 insertCompany(const QString& name);
    // An employee "Harriet Quennell" (preferred name "Hattie") with every personal field set.
    static qint64 insertEmployee(const QString& firstName = QStringLiteral("Harriet"),
                                 const QString& lastName = QStringLiteral("Quennell"));
    // A current hourly version from 6 January 2020, ending on `end` when given.
    static qint64 insertCurrentVersion(qint64 employeeId, qint64 companyId, std::optional<QDate> end = {},
                                       const QDate& effective = QDate(2020, 1, 6), bool apprentice = false);
    // Everything of SeededPerson; the person left on `leftOn` at both companies.
    SeededPerson seedPerson(const QDate& leftOn = QDate(2016, 3, 31));
    // Gives a person with a current version at `person.companyId` the rest of what seedPerson() makes: an
    // earlier version there, a version at `person.otherCompanyId`, and every other kind of row and file.
    void giveEverything(SeededPerson& person, const std::optional<QDate>& leftOn);
    // Backdates the last change of the employee's details.
    static void setLastChange(qint64 employeeId, const QDate& day);

    // A file outside the application's folders, as a user would pick it.
    QString sourceFile(const QString& name, const QByteArray& bytes);

    QTemporaryDir m_outside;
};

// The file's bytes; empty when it cannot be read.
QByteArray bytesOf(const QString& path);

} // namespace vexlow::test

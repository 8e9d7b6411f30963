#pragma once

#include "support/database_fixture.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vexlow::test {

using Json = nlohmann::ordered_json;

// A fresh application database per test and a temporary folder for bundle files.
class BundleFixture : public DatabaseFixture {
protected:
    void SetUp() override;

    // Alder (7, a logo and a trading name) with Ann (two pay versions, a bonus on the older one, sickness,
    // a note, a document, a photo), Ben, the subcontractor Sparks, a project with both kinds of assignment
    // and a note, defaults and a quick calculation; Birch (9) with Cara; Cedar (11) with nothing.
    static void seedCompanies();
    // Closes the application database, keeps it as "source.db" in the temporary folder and starts an
    // empty one in its place; returns the kept file's path.
    QString moveDatabaseAside();

    // Notes of the newest audit row of the action, empty when there is none.
    static QString lastAuditNotes(const QString& action);

    QString filePath(const QString& name) const;
    QByteArray readFile(const QString& path) const;
    void writeFile(const QString& path, const QByteArray& bytes) const;

    QTemporaryDir m_dir;
};

// The message of the exception the call raises, or "(no error)".
QString messageOf(const std::function<void()>& call);

// A document of the export's shape with one company entry per given company object, all lists empty.
Json documentWith(const Json& companyEntries);
Json emptyCompanyEntry(const Json& company);

// The same document with what an import renews left out: ids and links, paths, the export time and the
// main rows' own time stamps. Two such forms are equal when every row and value came across.
Json comparableForm(Json document);

} // namespace vexlow::test

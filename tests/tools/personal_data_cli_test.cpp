/*
 * Runs vexlow-cli's personal-data export and erase-personal-data commands on a newly installed
 * demo database. The export writes a new folder under --out holding a PDF report and a JSON file,
 * and both are read back here. The erase refuses a current employee, a limited company, and a
 * person still inside the retention period unless --before-retention-end is given. After an erase,
 * the erased values must be gone from the raw bytes of the database file. leaves() backdates an
 * employee's pay versions and last change so that an erase can be reached.
 */
#include "cli_run.h"
#include "core/database/sqlite_connection.h"
#include "support/pdf_read_back.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vexlow {
namespace {

using test::CliRun;
using test::expectRefusal;
using test::pdfText;
using test::runCli;
using Json = nlohmann::ordered_json;

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a later check on its contents fails instead
    // of the test stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PersonalDataCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(
            runCli({QStringLiteral("demo"), QStringLiteral("install"), QStringLiteral("--db"), database()},
                   "")
                .exitCode,
            0);
    }

    QString database() const { return m_folder.filePath(QStringLiteral("demo.db")); }
    QString folder() const { return m_folder.path(); }

    // The employee's pay versions end on `end`, and their details were last changed then.
    void leaves(int employeeId, const QString& end) {
        SqliteConnection connection = SqliteConnection::open(database());
        connection.execute(QStringLiteral("UPDATE employment_records SET end_date = ? WHERE employee_id = ?"),
                           {end, employeeId});
        connection.execute(QStringLiteral("UPDATE employees SET updated_at = ? WHERE id = ?"),
                           {end, employeeId});
    }

    CliRun exportOf(const QString& option, const QString& id, const QString& out) {
        return runCli({QStringLiteral("personal-data"), QStringLiteral("--db"), database(), option, id,
                       QStringLiteral("--out"), out},
                      "");
    }

    CliRun erase(const QString& option, const QString& id, const QStringList& flags = {}) {
        return runCli(QStringList{QStringLiteral("erase-personal-data"), QStringLiteral("--db"), database(),
                                  option, id} +
                          flags,
                      "");
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(PersonalDataCliTest, ExportWritesTheReportAsPdfAndJsonIntoANewFolder) {
    const CliRun run = exportOf(QStringLiteral("--employee"), QStringLiteral("1"), folder());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Json result = Json::parse(run.output);
    const QString written = QString::fromStdString(result["folder"]);
    // The folder name starts with the kind of person and the id. Only that prefix is compared,
    // because the rest of the name is not fixed.
    EXPECT_TRUE(written.startsWith(folder() + QStringLiteral("/personal_data_employee_1_")));
    EXPECT_EQ(result["copied_files"], 0);

    const QString pdf =
        pdfText(bytesOf(QDir(written).filePath(QStringLiteral("personal_data_report.pdf"))), false);
    test::expectInOrder(pdf,
                        {"Daniel Ashworth", "Personal Data Report", "Personal details", "NI number",
                         "AB000001C", "Pay versions (1)", "1 of 1 · Apexline Roofing Ltd", "Audit entries"});
    const Json json =
        Json::parse(bytesOf(QDir(written).filePath(QStringLiteral("personal_data.json"))).toStdString());
    EXPECT_EQ(json["records"]["employees"][0]["ni_number"], "AB000001C");
    EXPECT_EQ(json["records"]["employment_records"][0]["job_title"], "Contracts Manager");

    // With a --out folder that does not exist, an unknown id, or neither of --employee and
    // --subcontractor, the command exits 2 with nothing on standard output.
    expectRefusal(
        exportOf(QStringLiteral("--employee"), QStringLiteral("1"), folder() + QStringLiteral("/none")),
        "The folder " + folder().toStdString() + "/none does not exist.");
    expectRefusal(exportOf(QStringLiteral("--employee"), QStringLiteral("999"), folder()),
                  "there is no employee with id 999");
    expectRefusal(runCli({QStringLiteral("personal-data"), QStringLiteral("--db"), database(),
                          QStringLiteral("--out"), folder()},
                         ""),
                  "give exactly one of --employee and --subcontractor for personal-data");
}

TEST_F(PersonalDataCliTest, EraseRefusesWhoMayNotBeErasedAndLeavesNoTraceOfWhoMay) {
    // Employee 1 is current in the demo data, so the first refusal needs no setup. Subcontractor 2
    // is refused because it is a limited company.
    expectRefusal(
        erase(QStringLiteral("--employee"), QStringLiteral("1")),
        "Daniel Ashworth still works at Apexline Roofing Ltd. Personal data can be erased only once an "
        "employee has left: an end date that has passed, or made inactive.");
    expectRefusal(
        erase(QStringLiteral("--subcontractor"), QStringLiteral("2")),
        "Hollins Plant Hire Ltd is a limited company: its details are the business's own, not a person's. "
        "Only sole traders' and partnerships' personal data is erased.");
    // Leaving last month puts the end date inside the retention period. The message gives that end
    // as the leaving date plus six years, in dd/MM/yyyy.
    const QString lastMonth = QDate::currentDate().addMonths(-1).toString(Qt::ISODate);
    leaves(1, lastMonth);
    expectRefusal(
        erase(QStringLiteral("--employee"), QStringLiteral("1")),
        "Daniel Ashworth left on " +
            QDate::currentDate().addMonths(-1).toString(QStringLiteral("dd/MM/yyyy")).toStdString() +
            "; the retention period ends on " +
            QDate::currentDate()
                .addMonths(-1)
                .addYears(6)
                .toString(QStringLiteral("dd/MM/yyyy"))
                .toStdString() +
            ". Add --before-retention-end to erase their personal data now.");
    // The raw bytes still hold employee 1's NI number after the refusals. That makes its absence
    // after the erase the erase's own doing.
    ASSERT_TRUE(bytesOf(database()).contains("AB000001C"));

    // A leaving date in 2015 is more than six years ago, so employee 2 is erased without the flag.
    leaves(2, QStringLiteral("2015-01-31"));
    const CliRun due = erase(QStringLiteral("--employee"), QStringLiteral("2"));
    ASSERT_EQ(due.exitCode, 0) << due.errors;
    const CliRun early =
        erase(QStringLiteral("--employee"), QStringLiteral("1"), {QStringLiteral("--before-retention-end")});
    ASSERT_EQ(early.exitCode, 0) << early.errors;
    // The reply names the person only by id, Former employee 1, reports nothing else deleted, and
    // says the database was compacted.
    EXPECT_EQ(Json::parse(early.output), Json({{"erased", "employee"},
                                               {"id", 1},
                                               {"name", "Former employee 1"},
                                               {"notes_deleted", 0},
                                               {"documents_deleted", 0},
                                               {"photo_deleted", false},
                                               {"date_of_birth_kept", nullptr},
                                               {"files_left_in_place", Json::array()},
                                               {"database_compacted", true}}));
    const QByteArray bytes = bytesOf(database());
    // The search covers the whole file, not only the tables, for the NI numbers of both erased
    // employees.
    for (const char* erased : {"AB000001C", "AB000002C"})
        EXPECT_FALSE(bytes.contains(erased)) << erased;
    // A second erase of the same employee is refused, and the message uses the name the erase gave
    // them.
    expectRefusal(erase(QStringLiteral("--employee"), QStringLiteral("1")),
                  "The personal data of Former employee 1 has been erased already.");
}

} // namespace
} // namespace vexlow

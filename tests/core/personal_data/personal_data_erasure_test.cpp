/*
 * Tests for personal_data_erasure::erase and erasure_plan::plan. Erasing an employee renames them
 * to "Former employee <id>", nulls the personal columns, and deletes their notes and documents. It
 * also clears sickness notes and writes one audit row naming what went without the values. Pay,
 * bonus, sickness and assignment figures stay untouched. erase only returns the folders to delete,
 * which removeFiles then deletes. Further tests check the raw bytes of the database and its
 * journal before and after compaction, and the refusals for people who cannot be erased. They also
 * check that a date of birth is kept only while a past employer NI relief depends on it.
 */
#include "personal_data_fixture.h"

#include "support/text_lists.h"

#include "core/data_management/database_compaction.h"
#include "core/database/database_helper.h"
#include "core/database/row_cursor.h"
#include "core/demo_data/demo_data_service.h"
#include "core/personal_data/erasure_plan.h"
#include "core/personal_data/personal_data_erasure.h"
#include "core/reporting/team_cost_report_data.h"
#include "core/state/company_defaults_versions.h"

#include <QDir>
#include <QFileInfo>

namespace vexlow::test {
namespace {

const PersonalDataSubject::Kind kEmployee = PersonalDataSubject::Kind::Employee;
const PersonalDataSubject::Kind kSubcontractor = PersonalDataSubject::Kind::Subcontractor;

// Every row the query gives, all columns as text, to compare a table before and after.
QStringList rowsAsText(const QString& sql, const QVariantList& params = {}) {
    QStringList rows;
    RowCursor cursor(DatabaseFixture::db(), sql, params);
    while (cursor.next()) {
        QStringList cells;
        for (int column = 0; column < cursor.columnCount(); ++column)
            cells << cursor.cell(column).text;
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// What the person's cost figures rest on: none of it may change.
QStringList costRows(qint64 employeeId) {
    QStringList rows;
    for (const char* sql :
         {"SELECT * FROM employment_records WHERE employee_id = ? ORDER BY id",
          "SELECT * FROM employee_bonuses WHERE employee_id = ? ORDER BY id",
          "SELECT id, company_id, start_date, end_date, qualifying_weekdays, qualifying_days, "
          "average_weekly_earnings, ssp_dates, calculation_basis, amount, status "
          "FROM employee_sickness WHERE employee_id = ? ORDER BY id",
          "SELECT * FROM project_employee_assignments WHERE employee_id = ? ORDER BY id"})
        rows << rowsAsText(QLatin1String(sql), {employeeId});
    return rows;
}

// The whole database file as bytes, to search for leftover text outside what SQL can see.
QByteArray databaseBytes() {
    return bytesOf(DatabaseHelper::instance().getDatabasePath());
}

// The rollback journal next to the database file; in PERSIST mode it stays on disk after commit
// and can still hold old rows.
QByteArray journalBytes() {
    return bytesOf(DatabaseHelper::instance().getDatabasePath() + QStringLiteral("-journal"));
}

// Every audit text, for looking for erased values in it.
QString auditText() {
    // Notes, old and new values of every audit row, one row per line.
    return rowsAsText(QStringLiteral("SELECT notes, old_value, new_value FROM audit_log"))
        .join(QLatin1Char('\n'));
}

using PersonalDataErasureTest = PersonalDataFixture;

TEST_F(PersonalDataErasureTest, PersonalValuesGoWhileEveryCostFigureStays) {
    const SeededPerson person = seedPerson();
    const QStringList costsBefore = costRows(person.id);
    ASSERT_EQ(costsBefore.size(), 6); // three pay versions, a bonus, a sickness record, an assignment
    const QString documentFolder = QFileInfo(person.documentPath).absolutePath();
    // The folders are taken before erasure, because the stored paths are cleared by it.
    const QString photoFolder = QFileInfo(person.photoPath).absolutePath();

    // erase removes database values only; the files stay until removeFiles is called, so the two
    // steps can run separately.
    const ErasedFiles erased = personal_data_erasure::erase(db(), {kEmployee, person.id});

    EXPECT_EQ(costRows(person.id), costsBefore);
    const Row row = onlyRow(QStringLiteral("SELECT * FROM employees WHERE id = ?"), {person.id});
    // The name becomes "Former" plus "employee <id>", which lets older audit rows be rewritten to
    // the same neutral name.
    EXPECT_EQ(row.value(QStringLiteral("first_name")), QStringLiteral("Former"));
    EXPECT_EQ(row.value(QStringLiteral("last_name")), QStringLiteral("employee %1").arg(person.id));
    // The employee number is not personal data here and stays.
    EXPECT_EQ(row.value(QStringLiteral("employee_number")), QStringLiteral("HQ042"));
    for (const char* column :
         {"preferred_name", "date_of_birth", "ni_number", "address_line1", "address_line2", "town", "county",
          "postcode", "phone", "email", "emergency_contact_name", "emergency_contact_phone", "photo_path"})
        EXPECT_TRUE(row.value(QLatin1String(column)).isNull()) << column;
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_notes")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_documents")), 0);
    // The sickness record itself stays for its costs, with its notes emptied.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_sickness WHERE notes = ''")), 1);
    // The document folder comes before the photo folder, and nothing was left in place.
    EXPECT_EQ(erased.folders, (QStringList{documentFolder, photoFolder}));
    EXPECT_TRUE(erased.leftInPlace.isEmpty());

    // One row says what went, without the values; older rows keep their history under the new name.
    const Row audit =
        onlyRow(QStringLiteral("SELECT * FROM audit_log WHERE action = 'personal_data_erased'"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_id")).toLongLong(), person.id);
    // Fields are listed in a fixed order, then counts of what was deleted: one note, two documents
    // and the photo.
    EXPECT_EQ(
        audit.value(QStringLiteral("notes")),
        QStringLiteral("Personal data erased: name, preferred name, NI number, address line 1, address line "
                       "2, town, county, postcode, phone, email, emergency contact name, emergency contact "
                       "phone, date of birth, 1 note, 2 documents, photo"));
    // The creation row was rewritten under the new name, so the person's history stays attached
    // without the real name.
    EXPECT_EQ(count(QStringLiteral(
                        "SELECT COUNT(*) FROM audit_log WHERE notes = 'Employee created: Former employee "
                        "%1'")
                        .arg(person.id)),
              1);
    const QString texts = auditText();
    // None of the original values, the preferred name "Harriet" or the document names may appear
    // in any audit text, in any letter case.
    for (const char* value : {"Quennell", "Hattie", "Harriet", "QQ123456C", "passport", "contract", "1981"})
        EXPECT_FALSE(texts.contains(QLatin1String(value), Qt::CaseInsensitive)) << value;

    personal_data_erasure::removeFiles(erased);
    EXPECT_FALSE(QFileInfo::exists(documentFolder));
    EXPECT_FALSE(QFileInfo::exists(photoFolder));
}

TEST_F(PersonalDataErasureTest, NoErasedTextIsLeftInTheFileOrItsJournal) {
    const SeededPerson person = seedPerson();
    // secure_delete makes SQLite overwrite freed content with zeros, which the byte checks below
    // depend on.
    EXPECT_EQ(count(QStringLiteral("PRAGMA secure_delete")), 1);
    // A journal kept after commit would still hold the rows as they were.
    db().query(QStringLiteral("PRAGMA journal_mode = PERSIST"));
    // An update after switching mode leaves a persisted journal, so the values are now in one file
    // or the other.
    db().execute(QStringLiteral("UPDATE employees SET town = 'Bridport' WHERE id = ?"), {person.id});
    const QList<QByteArray> erasedTexts{"Quennell",     "QQ123456C",   "Marrowbone",  "hattie@quennell",
                                        "Back surgery", "Fridays off", "passport.png"};
    // Each text must be found before erasure, or its absence afterwards would prove nothing.
    for (const QByteArray& text : erasedTexts)
        ASSERT_TRUE(databaseBytes().contains(text) || journalBytes().contains(text)) << text.constData();

    personal_data_erasure::erase(db(), {kEmployee, person.id});
    for (const QByteArray& text : erasedTexts) {
        EXPECT_FALSE(databaseBytes().contains(text)) << text.constData();
        EXPECT_FALSE(journalBytes().contains(text)) << text.constData();
    }

    const qint64 sizeBefore = databaseBytes().size();
    // A separately opened connection also reports secure_delete on, so compaction through it
    // cannot reintroduce old pages.
    SqliteConnection worker = SqliteConnection::open(DatabaseHelper::instance().getDatabasePath());
    EXPECT_EQ(firstIntValue(worker.query(QStringLiteral("PRAGMA secure_delete"))), 1);
    // Compaction must not grow the file or bring back erased text, and must leave no journal file
    // behind.
    database_compaction::compact(worker);
    EXPECT_LE(databaseBytes().size(), sizeBefore);
    for (const QByteArray& text : erasedTexts)
        EXPECT_FALSE(databaseBytes().contains(text)) << text.constData();
    EXPECT_FALSE(
        QFileInfo::exists(DatabaseHelper::instance().getDatabasePath() + QStringLiteral("-journal")));
}

TEST_F(PersonalDataErasureTest, ErasedDemoEmployeesLeaveNoTraceWhileLastYearsTeamCostsStayTheSame) {
    DemoDataService::install(db());
    // Everyone named Daniel Ashworth (one per three companies) and an apprentice who was under 21 last year.
    const QList<qint64> leavers{1, 31, 61, 91, 9};
    const int lastYear = QDate::currentDate().year() - 1;
    // Ending their records on 30 September last year makes them leavers, while most of last year's
    // pay still counts in the report.
    for (const qint64 id : leavers)
        db().execute(QStringLiteral("UPDATE employment_records SET end_date = ? WHERE employee_id = ?"),
                     {QStringLiteral("%1-09-30T00:00:00.000").arg(lastYear), id});
    ReportConfig lastYearsRange;
    lastYearsRange.from = QDate(lastYear, 1, 1);
    lastYearsRange.to = QDate(lastYear, 12, 31);
    // Last year's team cost totals for companies 1, 4, 7 and 10, read from the reports before and
    // after erasure.
    const auto totals = [&] {
        QList<double> sums;
        for (const qint64 company : {1, 4, 7, 10})
            sums << report_data::teamCost(db(), company, *companyDefaultsInForce(db(), company),
                                          lastYearsRange, QDateTime::currentDateTime())
                        .total.totalCost();
        return sums;
    };
    const QList<double> before = totals();

    // The plan is taken before erasure; for employee 9 it keeps the date of birth and gives the
    // under-21 relief as the reason.
    const ErasurePlan apprentice = erasure_plan::plan(db(), {kEmployee, 9}, QDate::currentDate());
    ASSERT_TRUE(apprentice.dateOfBirthKeptBecause);
    EXPECT_TRUE(
        apprentice.dateOfBirthKeptBecause->startsWith(QLatin1String("the under-21 employer NI relief")));
    for (const qint64 id : leavers)
        personal_data_erasure::erase(db(), {kEmployee, id});
    SqliteConnection worker = SqliteConnection::open(DatabaseHelper::instance().getDatabasePath());
    database_compaction::compact(worker);

    const QList<double> after = totals();
    ASSERT_EQ(after.size(), before.size());
    // Each total must be above zero and unchanged to within 1e-6, so the erased people's costs are
    // still counted.
    for (int company = 0; company < before.size(); ++company) {
        EXPECT_GT(before[company], 0);
        EXPECT_NEAR(after[company], before[company], 1e-6) << company;
    }
    // The apprentice's date of birth survives, as the plan said.
    EXPECT_FALSE(onlyRow(QStringLiteral("SELECT date_of_birth FROM employees WHERE id = 9"))
                     .value(QStringLiteral("date_of_birth"))
                     .isNull());
    // After compaction, neither name spelling nor any of the five NI numbers is left anywhere in
    // the file.
    const QByteArray bytes = databaseBytes();
    for (const char* text :
         {"Ashworth", "ashworth", "AB000001C", "AB000031C", "AB000061C", "AB000091C", "AB000009C"})
        EXPECT_FALSE(bytes.contains(text)) << text;
}

TEST_F(PersonalDataErasureTest, RefusesPeopleWhoStillWorkLimitedCompaniesAndSecondErasures) {
    const qint64 company = insertCompany(QStringLiteral("Quarrymoor Builders Ltd"));
    const qint64 working = insertEmployee();
    insertCurrentVersion(working, company);
    const qint64 left = insertEmployee(QStringLiteral("Owain"), QStringLiteral("Trevithick"));
    insertCurrentVersion(left, company, QDate(2018, 1, 31));
    // Subcontractor 1 is an inactive limited company and 2 an active sole trader, covering both
    // subcontractor refusals.
    db().execute(QStringLiteral("INSERT INTO subcontractors (entity_type, business_name, is_active) VALUES "
                                "('limited_company', 'Kestle Plant Hire Ltd', 0), ('sole_trader', NULL, 1)"));
    // Erasing one leaver first sets up the "erased already" case, and the audit text captured
    // afterwards must stay the same through every refusal.
    personal_data_erasure::erase(db(), {kEmployee, left});
    const QString textsBefore = auditText();

    const struct {
        PersonalDataSubject subject;
        const char* refusal;
    } cases[] = {
        {{kEmployee, working},
         "Hattie Quennell still works at Quarrymoor Builders Ltd. Personal data can be erased only once an "
         "employee "
         "has left: an end date that has passed, or made inactive."},
        {{kEmployee, left}, "The personal data of Former employee 2 has been erased already."},
        {{kSubcontractor, 1},
         "Kestle Plant Hire Ltd is a limited company: its details are the business's own, not a person's. "
         "Only sole "
         "traders' and partnerships' personal data is erased."},
        {{kSubcontractor, 2},
         "Hattie Quennell is still active. Make the subcontractor inactive before erasing their "
         "personal data."},
        {{kEmployee, 99}, "There is no employee with id 99."},
    };
    // The sole trader is given a name so their refusal can name them.
    db().execute(QStringLiteral(
        "UPDATE subcontractors SET first_name = 'Hattie', last_name = 'Quennell' WHERE id = 2"));
    // Every case must be refused with its exact message.
    for (const auto& item : cases)
        EXPECT_EQ(errorOf([&] { personal_data_erasure::erase(db(), item.subject); }),
                  QString::fromUtf8(item.refusal));
    // The still-working employee keeps their NI number, so a refusal changes nothing.
    EXPECT_EQ(onlyRow(QStringLiteral("SELECT ni_number FROM employees WHERE id = ?"), {working})
                  .value(QStringLiteral("ni_number")),
              QStringLiteral("QQ123456C"));
    // No refused attempt adds or rewrites any audit text.
    EXPECT_EQ(auditText(), textsBefore);
}

TEST_F(PersonalDataErasureTest, DateOfBirthStaysOnlyWhileAPastCostDependsOnIt) {
    const qint64 company = insertCompany(QStringLiteral("Quarrymoor Builders Ltd"));
    const struct {
        const char* born;
        bool apprentice;
        // Each version runs 06/01/2014 to 31/03/2016. Born 1995 means under 21 throughout, so the
        // date is kept; born 1992 is 22 at the start, so it is kept only for an apprentice; 1981
        // and non-apprentices over 21 lose it.
        const char* keptBecause;
    } cases[] = {
        {"1981-05-17", false, nullptr},
        {"1995-06-01", false,
         "the under-21 employer NI relief applies to the pay version from 06/01/2014 at Quarrymoor Builders "
         "Ltd"},
        {"1992-01-01", true,
         "the apprentice employer NI relief applies to the pay version from 06/01/2014 at Quarrymoor "
         "Builders Ltd"},
        {"1992-01-01", false, nullptr},
        {"1989-01-05", true, nullptr}, // 25 on the version's first day
    };
    for (const auto& item : cases) {
        const qint64 id = insertEmployee();
        db().execute(QStringLiteral("UPDATE employees SET date_of_birth = ? WHERE id = ?"),
                     {QLatin1String(item.born), id});
        insertCurrentVersion(id, company, QDate(2016, 3, 31), QDate(2014, 1, 6), item.apprentice);
        // The plan's reason, or none, is checked against the table, and erasure then has to follow
        // the same decision.
        const ErasurePlan plan = erasure_plan::plan(db(), {kEmployee, id}, QDate(2026, 6, 15));
        EXPECT_EQ(plan.dateOfBirthKeptBecause.value_or(QString()),
                  QString::fromUtf8(item.keptBecause ? item.keptBecause : ""))
            << item.born;
        // Erasure is given the same day as the plan so both judge the same ages.
        personal_data_erasure::erase(db(), {kEmployee, id}, QDate(2026, 6, 15));
        EXPECT_EQ(onlyRow(QStringLiteral("SELECT date_of_birth FROM employees WHERE id = ?"), {id})
                      .value(QStringLiteral("date_of_birth"))
                      .isNull(),
                  item.keptBecause == nullptr)
            << item.born;
    }
}

} // namespace
} // namespace vexlow::test

/*
 * Tests for personal_data_report::gather followed by personal_data_export::write. Together they
 * write a folder holding a JSON file of every stored row about a person, copies of their files,
 * and a PDF from a renderer the caller supplies. The JSON is compared with rows read straight from
 * the database by storedRows. The tables to check are found from the schema by tablesWithColumn.
 * Further tests cover a sole trader whose file is gone, refusals that must leave the target folder
 * empty, and personal_data_format labels and display values.
 */
#include "personal_data_fixture.h"

#include "support/text_lists.h"

#include "core/database/row_cursor.h"
#include "core/demo_data/demo_data_service.h"
#include "core/errors.h"
#include "core/personal_data/personal_data_export.h"
#include "core/personal_data/personal_data_format.h"

#include <QDir>
#include <QFile>
#include <nlohmann/json.hpp>

namespace vexlow::test {
namespace {

using Json = nlohmann::ordered_json;

// The PDF is laid out by the documents layer, tested apart; here its input is what counts.
QByteArray plainRenderer(const PersonalDataReport& report) {
    // Returns "report of <name>", so the PDF's bytes show which report reached the renderer.
    return QStringLiteral("report of %1").arg(report.name).toUtf8();
}

// Maps a cell to JSON by kind: integers and reals as numbers, NULL as null, anything else as its
// text, the form the export's records are expected to take.
Json storedValue(const Cell& cell) {
    switch (cell.kind) {
    case Cell::Kind::Integer:
        return cell.integer;
    case Cell::Kind::Real:
        return cell.real;
    case Cell::Kind::Null:
        return nullptr;
    default:
        return cell.text.toStdString();
    }
}

// Every row the query gives, read from the database as stored, column by column.
Json storedRows(const QString& sql, const QVariantList& params) {
    // Each row becomes an object keyed by column name, read without any formatting so the export
    // must hold stored values.
    Json rows = Json::array();
    RowCursor cursor(DatabaseFixture::db(), sql, params);
    while (cursor.next()) {
        Json row = Json::object();
        for (int column = 0; column < cursor.columnCount(); ++column)
            row[cursor.columnName(column)] = storedValue(cursor.cell(column));
        rows.push_back(row);
    }
    return rows;
}

// Every table that names employees, straight from the file's schema: a table added later is checked too.
QStringList tablesWithColumn(const QString& column) {
    QStringList tables;
    for (const Row& table : DatabaseFixture::db().query(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))) {
        const QString name = table.value(QStringLiteral("name")).toString();
        for (const Row& info : DatabaseFixture::db().query(QStringLiteral("PRAGMA table_info(%1)").arg(name)))
            if (info.value(QStringLiteral("name")).toString() == column)
                tables << name;
    }
    return tables;
}

Json exportedJson(const QString& folder) {
    // Parses the JSON file the export wrote under its fixed name in the folder.
    return Json::parse(bytesOf(QDir(folder).filePath(personal_data_export::kJsonName)).toStdString());
}

class PersonalDataExportTest : public PersonalDataFixture {
protected:
    // Gathers the report, then writes it into the temporary directory, returning the folder write
    // reports.
    QString exportOf(const PersonalDataSubject& subject) {
        PersonalDataReport report = personal_data_report::gather(db(), subject);
        return personal_data_export::write(m_target.path(), report, plainRenderer);
    }

    // Deleted with the fixture, so no export outlives its test.
    QTemporaryDir m_target;
};

TEST_F(PersonalDataExportTest, DemoEmployeesExportHoldsEveryStoredRowAndFileAboutThemAcrossCompanies) {
    DemoDataService::install(db());
    SeededPerson person{1, 1, 2, {}, {}};
    // Demo employee 1 is given rows and files in every personal table, which is what the non-empty
    // check per table relies on.
    giveEverything(person, std::nullopt);
    const QString folder = exportOf({PersonalDataSubject::Kind::Employee, person.id});
    const Json json = exportedJson(folder);
    const Json& records = json["records"];

    EXPECT_EQ(records["employees"],
              storedRows(QStringLiteral("SELECT * FROM employees WHERE id = ?"), {person.id}));
    const QStringList tables = tablesWithColumn(QStringLiteral("employee_id"));
    // Each table naming employees must hold at least one row for this person and appear in the
    // export exactly, in rowid order.
    ASSERT_GE(tables.size(), 6);
    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        const Json stored = storedRows(
            QStringLiteral("SELECT * FROM %1 WHERE employee_id = ? ORDER BY rowid").arg(table), {person.id});
        EXPECT_FALSE(stored.empty());
        EXPECT_EQ(records[table.toStdString()], stored);
    }
    // Audit rows about the employee and about their employment records, ordered by time then id,
    // must match the export's audit list.
    const Json audit = storedRows(
        QStringLiteral(
            "SELECT * FROM audit_log WHERE (entity_type = 'employee' AND entity_id = ?) OR (entity_type = "
            "'employment_record' AND entity_id IN (SELECT id FROM employment_records WHERE employee_id = ?)) "
            "ORDER BY created_at, id"),
        {person.id, person.id});
    EXPECT_GE(audit.size(), 2u); // the two uploads at least
    EXPECT_EQ(records["audit_log"], audit);

    // Sensitive values are in full: the export is for the person themselves.
    EXPECT_EQ(records["employees"][0]["ni_number"], "AB000001C");
    // Three files are expected, and each copy must match the stored file byte for byte.
    ASSERT_EQ(json["files"].size(), 3u);
    for (const Json& file : json["files"]) {
        SCOPED_TRACE(file.dump());
        ASSERT_TRUE(file["copied_as"].is_string());
        EXPECT_EQ(bytesOf(QDir(folder).filePath(QString::fromStdString(file["copied_as"]))),
                  bytesOf(QString::fromStdString(file["stored_path"])));
    }
    // The PDF holds exactly what the renderer returned, named after the demo employee.
    EXPECT_EQ(bytesOf(QDir(folder).filePath(personal_data_export::kPdfName)),
              QByteArray("report of Daniel Ashworth"));
}

TEST_F(PersonalDataExportTest, SoleTraderExportHoldsTheirRowsAndNamesAFileThatIsGone) {
    const qint64 company = insertCompany(QStringLiteral("Quarrymoor Builders Ltd"));
    // A sole trader with an NI number and a UTR, one company link, one note and one document whose
    // path does not exist.
    db().execute(QStringLiteral(
        "INSERT INTO subcontractors (entity_type, first_name, last_name, ni_number, utr_number) "
        "VALUES ('sole_trader', 'Idris', 'Penberthy', 'QQ654321A', '1234567890')"));
    const qint64 id = db().lastInsertId();
    db().execute(
        QStringLiteral("INSERT INTO subcontractor_company_links (subcontractor_id, company_id, rate_amount, "
                       "effective_date) VALUES (?, ?, 210, '2020-01-01')"),
        {id, company});
    db().execute(
        QStringLiteral("INSERT INTO subcontractor_notes (subcontractor_id, note_text) VALUES (?, 'Van "
                       "registration KX19 ABC')"),
        {id});
    db().execute(
        QStringLiteral("INSERT INTO subcontractor_documents (subcontractor_id, document_name, file_path) "
                       "VALUES (?, 'insurance.pdf', '/nowhere/insurance.pdf')"),
        {id});
    const QString folder = exportOf({PersonalDataSubject::Kind::Subcontractor, id});
    const Json json = exportedJson(folder);

    // The subject block gives the kind, the id and the full name built from first and last names.
    EXPECT_EQ(json["subject"], Json({{"kind", "subcontractor"}, {"id", id}, {"name", "Idris Penberthy"}}));
    EXPECT_EQ(json["records"]["subcontractors"][0]["utr_number"], "1234567890");
    for (const char* table :
         {"subcontractor_company_links", "subcontractor_notes", "subcontractor_documents"})
        EXPECT_EQ(json["records"][table].size(), 1u) << table;
    // The missing file is listed with a problem instead of a copy, and no copy is made.
    EXPECT_EQ(json["files"][0]["problem"], "The stored file no longer exists.");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2); // the PDF and the JSON, no copy
}

TEST_F(PersonalDataExportTest, RefusesAFolderItCannotWriteAndLeavesNothingBehind) {
    const SeededPerson person = seedPerson();
    const PersonalDataSubject subject{PersonalDataSubject::Kind::Employee, person.id};
    PersonalDataReport report = personal_data_report::gather(db(), subject);
    const QString locked = m_target.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // Owner read and execute only, so creating the export inside it fails for an ordinary account.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // An account that may write anywhere (root) cannot be refused by a folder's mode.
    if (!QFileInfo(locked).isWritable()) {
        // A folder that cannot be written to is refused with its path in the message.
        EXPECT_EQ(errorOf([&] { personal_data_export::write(locked, report, plainRenderer); }),
                  QStringLiteral("The folder %1 cannot be written to.").arg(locked));
    }
    EXPECT_EQ(
        errorOf([&] {
            // A missing folder is refused rather than created.
            personal_data_export::write(m_target.filePath(QStringLiteral("missing")), report, plainRenderer);
        }),
        QStringLiteral("The folder %1 does not exist.").arg(m_target.filePath(QStringLiteral("missing"))));
    // A renderer that throws has its error passed through unchanged.
    const auto failingRenderer = [](const PersonalDataReport&) -> QByteArray {
        throw StateError(QStringLiteral("The page could not be built."));
    };
    EXPECT_EQ(errorOf([&] { personal_data_export::write(m_target.path(), report, failingRenderer); }),
              QStringLiteral("The page could not be built."));
    // After all three failures, only the locked folder remains, so no failed export leaves partial
    // files.
    EXPECT_EQ(QDir(m_target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), strings({"locked"}));
}

TEST(PersonalDataFormatTest, LabelsAndValuesReadAsThePersonWouldExpect) {
    using personal_data_format::displayValue;
    using personal_data_format::fieldLabel;
    // Labels expand abbreviations, number address lines, drop the is_ prefix and turn pw and pct
    // into words and "%".
    EXPECT_EQ(fieldLabel(QStringLiteral("ni_number")), QStringLiteral("NI number"));
    EXPECT_EQ(fieldLabel(QStringLiteral("address_line1")), QStringLiteral("Address line 1"));
    EXPECT_EQ(fieldLabel(QStringLiteral("is_ni_exempt")), QStringLiteral("NI exempt"));
    EXPECT_EQ(fieldLabel(QStringLiteral("regular_overtime_hours_pw")),
              QStringLiteral("Regular overtime hours per week"));
    EXPECT_EQ(fieldLabel(QStringLiteral("employer_pension_pct")), QStringLiteral("Employer pension %"));
    // NULL shows as a dash and flag columns as Yes or No; reals keep a decimal (40.0), ISO dates
    // show as day/month/year, timestamps add the time, and a date inside note text stays as
    // written.
    const struct {
        const char* column;
        QVariant value;
        const char* shown;
    } cases[] = {
        {"ni_number", QVariant(), "—"},
        {"is_apprentice", QVariant(qint64(1)), "Yes"},
        {"vat_registered", QVariant(qint64(0)), "No"},
        {"qualifying_days", QVariant(qint64(10)), "10"},
        {"pay_rate", QVariant(17.5), "17.5"},
        {"contracted_hours_per_week", QVariant(40.0), "40.0"},
        {"start_date", QVariant(QStringLiteral("2014-01-06T00:00:00.000")), "06/01/2014"},
        // A sickness day is stored at UTC midnight; it stays the same calendar day in summer time.
        {"start_date", QVariant(QStringLiteral("2015-06-02T00:00:00.000Z")), "02/06/2015"},
        {"created_at", QVariant(QStringLiteral("2024-03-05T14:07:00.000")), "05/03/2024 14:07"},
        {"note_text", QVariant(QStringLiteral("Back 2015-06-02")), "Back 2015-06-02"},
    };
    // Each case reports its column on failure, since several share a column name.
    for (const auto& item : cases)
        EXPECT_EQ(displayValue(QLatin1String(item.column), item.value), QString::fromUtf8(item.shown))
            << item.column;
}

} // namespace
} // namespace vexlow::test

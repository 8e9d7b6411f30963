/*
 * Test fixture that builds on the database fixture to seed one employee with rows and stored files
 * in many personal-data tables, and wipes the application's document and data folders around each
 * test. seedPerson sets the order: two companies, an employee, a creation audit row and a current
 * version at the first company. giveEverything then adds an earlier version, a version at the
 * second company, a bonus, sickness, a note, a project assignment, two stored documents and a
 * photo, and setLastChange finally backdates the employee row. Source files are written into the
 * temporary m_outside folder, and bytesOf reads a stored copy back.
 */
#include "personal_data_fixture.h"

#include "core/database/audit_writer.h"
#include "core/files/document_records.h"
#include "core/files/document_store.h"
#include "core/files/photo_store.h"
#include "core/utils/date_time.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace vexlow::test {
namespace {

// Removes the whole "vexlow" folder under both the documents and the app-data writable locations,
// so files stored during one test cannot be found by the next.
void clearStores() {
    QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/vexlow"))
        .removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/vexlow"))
        .removeRecursively();
}

} // namespace

// The base SetUp runs first so the database exists; clearing here as well as in TearDown also
// removes anything a run that never reached TearDown left behind.
void PersonalDataFixture::SetUp() {
    DatabaseFixture::SetUp();
    clearStores();
}

void PersonalDataFixture::TearDown() {
    DatabaseFixture::TearDown();
    clearStores();
}

// lastInsertId is read straight after the companies insert, before the company_defaults insert
// replaces it; every company gets exactly one defaults row with the same fixed effective date.
qint64 PersonalDataFixture::insertCompany(const QString& name) {
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES (?)"), {name});
    const qint64 id = db().lastInsertId();
    db().execute(QStringLiteral("INSERT INTO company_defaults (company_id, effective_date) VALUES (?, ?)"),
                 {id, QStringLiteral("2019-04-06T00:00:00.000")});
    return id;
}

// Only the two names are parameters; every other field, the employee number included, is a fixed
// literal, so two calls give rows that differ only in their names.
qint64 PersonalDataFixture::insertEmployee(const QString& firstName, const QString& lastName) {
    db().execute(QStringLiteral(
                     "INSERT INTO employees (employee_number, first_name, last_name, preferred_name, "
                     "date_of_birth, ni_number, address_line1, address_line2, town, county, postcode, phone, "
                     "email, emergency_contact_name, emergency_contact_phone) "
                     "VALUES ('HQ042', ?, ?, 'Hattie', '1981-05-17T00:00:00.000', 'QQ123456C', "
                     "'17 Marrowbone Walk', 'Flat 3', 'Bridport', 'Dorset', 'DT6 4XZ', '07700 900417', "
                     "'hattie@quennell.example', 'Bartholomew Quennell', '07700 900418')"),
                 {firstName, lastName});
    return db().lastInsertId();
}

// start_date and effective_date both take `effective`, and end_date is NULL when `end` is empty;
// with the defaults the row starts 2020-01-06, has no end, and is_current is 1.
qint64 PersonalDataFixture::insertCurrentVersion(qint64 employeeId, qint64 companyId,
                                                 std::optional<QDate> end, const QDate& effective,
                                                 bool apprentice) {
    db().execute(
        QStringLiteral("INSERT INTO employment_records (employee_id, company_id, job_title, pay_rate, "
                       "pay_period, start_date, end_date, effective_date, is_current, is_apprentice) "
                       "VALUES (?, ?, 'Site Carpenter', 17.5, 'weekly', ?, ?, ?, 1, ?)"),
        {employeeId, companyId, toIsoLocal(effective), end ? QVariant(toIsoLocal(*end)) : QVariant(),
         toIsoLocal(effective), apprentice ? 1 : 0});
    return db().lastInsertId();
}

// Writes updated_at directly; seedPerson calls this after giveEverything's own update of the
// employees row so that this date is the one that stays.
void PersonalDataFixture::setLastChange(qint64 employeeId, const QDate& day) {
    db().execute(QStringLiteral("UPDATE employees SET updated_at = ? WHERE id = ?"),
                 {toIsoLocal(day), employeeId});
}

// A failed open is recorded as a test failure but the path is still returned; the QFile closes
// when it goes out of scope, so the bytes are on disk before the caller uses the path.
QString PersonalDataFixture::sourceFile(const QString& name, const QByteArray& bytes) {
    const QString path = m_outside.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The current version at companyId must exist before giveEverything, which looks it up to link the
// bonus; both companies' versions end on leftOn.
SeededPerson PersonalDataFixture::seedPerson(const QDate& leftOn) {
    SeededPerson person;
    person.companyId = insertCompany(QStringLiteral("Quarrymoor Builders Ltd"));
    person.otherCompanyId = insertCompany(QStringLiteral("Lydwell Joinery Ltd"));
    person.id = insertEmployee();
    writeAudit(db(), {QStringLiteral("created"), QStringLiteral("employee"), person.id, person.companyId,
                      QStringLiteral("Employee created: Harriet Quennell")});
    insertCurrentVersion(person.id, person.companyId, leftOn, QDate(2014, 1, 6));
    giveEverything(person, leftOn);
    setLastChange(person.id, leftOn);
    return person;
}

void PersonalDataFixture::giveEverything(SeededPerson& person, const std::optional<QDate>& leftOn) {
    SqliteConnection& connection = db();
    // When no current version matches, value_or gives 0 and the bonus is linked to employment
    // record 0.
    const qint64 current =
        firstIntValue(
            connection.query(QStringLiteral("SELECT id FROM employment_records WHERE employee_id = ? "
                                            "AND company_id = ? AND is_current = 1"),
                             {person.id, person.companyId}))
            .value_or(0);
    // A closed earlier version, 2012-09-01 to 2013-12-31 with is_current 0, ending before the
    // current version starting 2014-01-06.
    connection.execute(
        QStringLiteral("INSERT INTO employment_records (employee_id, company_id, job_title, pay_rate, "
                       "start_date, effective_date, end_date, is_current) VALUES (?, ?, "
                       "'Apprentice Carpenter', 9.5, '2012-09-01', '2012-09-01', '2013-12-31', 0)"),
        {person.id, person.companyId});
    // The second company's version starts 2015-02-02 and also ends on leftOn.
    insertCurrentVersion(person.id, person.otherCompanyId, leftOn, QDate(2015, 2, 2));
    connection.execute(
        QStringLiteral("INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, "
                       "bonus_type, bonus_amount, bonus_frequency, notes, effective_date) VALUES (?, ?, "
                       "?, 'fixed', 750, 'annual', 'Christmas', '2014-01-06')"),
        {current, person.id, person.companyId});
    // 2 March to 13 March 2015 is Monday to Friday over two weeks, giving the 10 qualifying days
    // on weekdays 1 to 5.
    connection.execute(
        QStringLiteral("INSERT INTO employee_sickness (employee_id, company_id, start_date, end_date, "
                       "qualifying_weekdays, qualifying_days, amount, status, notes) VALUES (?, ?, "
                       "'2015-03-02T00:00:00.000Z', '2015-03-13T00:00:00.000Z', '1,2,3,4,5', 10, "
                       "176.4, 'paid', 'Back surgery at Dorchester')"),
        {person.id, person.companyId});
    // The doubled apostrophe is the SQL escape for a quote inside the literal.
    connection.execute(
        QStringLiteral("INSERT INTO employee_notes (employee_id, company_id, note_text) VALUES (?, ?, "
                       "'Asked for Fridays off for her mother''s care')"),
        {person.id, person.companyId});
    connection.execute(
        QStringLiteral("INSERT INTO projects (company_id, project_name) VALUES (?, 'Harbour Quay')"),
        {person.companyId});
    // lastInsertId is read in the argument list, so it is the project inserted just before;
    // nothing may be inserted between the two.
    connection.execute(
        QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, company_id, "
                       "role_on_project, assigned_from, actual_hours) VALUES (?, ?, ?, 'Second fix', "
                       "'2015-05-01', 320)"),
        {connection.lastInsertId(), person.id, person.companyId});
    // The contract's stored copy is kept so its path can go into documentPath; the passport's
    // stored result is only recorded, not kept.
    const StoredDocument contract = DocumentStore::store(
        DocumentOwner::Employee, person.id,
        sourceFile(QStringLiteral("Quennell contract.pdf"), "%PDF-1.4 contract of H Quennell"));
    document_records::add(connection, DocumentOwner::Employee, person.id, contract);
    document_records::add(
        connection, DocumentOwner::Employee, person.id,
        DocumentStore::store(DocumentOwner::Employee, person.id,
                             sourceFile(QStringLiteral("passport.png"), "PNG passport scan")));
    person.documentPath = contract.path;
    // The photo is stored at the current time, and its returned path is written back onto the
    // employee row.
    person.photoPath = PhotoStore::storePhoto(
        person.id, sourceFile(QStringLiteral("hattie.jpg"), "JPEG of Hattie"), QDateTime::currentDateTime());
    connection.execute(QStringLiteral("UPDATE employees SET photo_path = ? WHERE id = ?"),
                       {person.photoPath, person.id});
}

// An unreadable or missing file yields an empty array, so a deleted file compares equal to empty
// bytes.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vexlow::test

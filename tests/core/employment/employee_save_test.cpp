/*
 * Tests the employee save, both through the fixture's add and edit helpers and through direct
 * calls to EmployeeSaveService::save, by reading back the rows in employees, employment_records,
 * employee_bonuses and audit_log. Adding writes the employee, one current employment record, its
 * non-zero bonus lines and two audit rows. Editing starts a new record only when a pay term
 * changes, and otherwise corrects the current record in place. When the draft has no company, an
 * edit leaves the record alone. A failing write rolls back the whole save, photo copy included,
 * and editing an employee that is not stored fails.
 */
#include "support/employee_save_fixture.h"

#include "core/errors.h"
#include "core/files/photo_store.h"

#include <QDir>
#include <QTemporaryFile>
#include <functional>

namespace vexlow::test {
namespace {

// Reads only the audit rows about employment records. This lets tests check creations and rate
// changes without the employee's own audit rows getting in the way.
const QString kEmploymentAudit =
    QStringLiteral("SELECT action, notes, company_id FROM audit_log WHERE entity_type = 'employment_record'");

TEST_F(EmployeeSaveFixture, AddingWritesEmployeeRecordBonusesAndAuditRows) {
    EmployeeDraft draft = validDraft();
    // Text that is only blanks is stored as null, and other text is trimmed, as the email and town
    // assertions below check.
    draft.text(EmployeeText::Email) = QStringLiteral("  ");
    draft.text(EmployeeText::Town) = QStringLiteral(" Leeds ");
    draft.dateOfBirth = QDate(1990, 3, 14);
    draft.bonuses.append({QStringLiteral("percentage"), QStringLiteral("10"), QStringLiteral("quarterly")});
    // A fixed line of 0 produces no row. Only the draft's existing line and the percentage line
    // are expected in employee_bonuses.
    draft.bonuses.append({QStringLiteral("fixed"), QStringLiteral("0"), QStringLiteral("monthly")});
    const EmployeeSaveResult saved = add(draft);

    const Row employee = onlyRow(QStringLiteral("SELECT * FROM employees"));
    EXPECT_EQ(employee.value(QStringLiteral("id")).toLongLong(), saved.employeeId);
    EXPECT_EQ(employee.value(QStringLiteral("first_name")), QStringLiteral("Ada"));
    EXPECT_EQ(employee.value(QStringLiteral("town")), QStringLiteral("Leeds"));
    EXPECT_TRUE(employee.value(QStringLiteral("email")).isNull());
    EXPECT_TRUE(employee.value(QStringLiteral("photo_path")).isNull());
    // Dates are stored as local ISO strings with milliseconds; a date alone is stored at midnight.
    EXPECT_EQ(employee.value(QStringLiteral("date_of_birth")), QStringLiteral("1990-03-14T00:00:00.000"));
    EXPECT_EQ(employee.value(QStringLiteral("is_active")).toInt(), 1);

    const Row record = onlyRow(QStringLiteral("SELECT * FROM employment_records"));
    EXPECT_EQ(record.value(QStringLiteral("id")).toLongLong(), *saved.employmentRecordId);
    EXPECT_EQ(record.value(QStringLiteral("pay_rate")).toDouble(), 12.5);
    EXPECT_EQ(record.value(QStringLiteral("contracted_hours_per_week")).toDouble(), 37.5);
    EXPECT_EQ(record.value(QStringLiteral("overtime_rate_multiplier")).toDouble(), 1.5);
    EXPECT_EQ(record.value(QStringLiteral("effective_date")), QStringLiteral("2025-04-06T00:00:00.000"));
    EXPECT_EQ(record.value(QStringLiteral("start_date")), QStringLiteral("2024-09-02T00:00:00.000"));
    EXPECT_TRUE(record.value(QStringLiteral("recruitment_source")).isNull());
    EXPECT_TRUE(record.value(QStringLiteral("recruitment_cost")).isNull());
    EXPECT_TRUE(record.value(QStringLiteral("other_overhead_notes")).isNull());
    EXPECT_EQ(record.value(QStringLiteral("is_current")).toInt(), 1);

    const Rows bonuses = db().query(QStringLiteral(
        "SELECT bonus_type, bonus_amount, bonus_percentage, bonus_frequency, effective_date, company_id "
        "FROM employee_bonuses ORDER BY id"));
    ASSERT_EQ(bonuses.size(), 2) << "a line of 0 is skipped";
    // The first row, 500, is the draft's existing fixed line. A fixed line fills bonus_amount and
    // leaves bonus_percentage null, and a percentage line does the reverse.
    EXPECT_EQ(bonuses[0].value(QStringLiteral("bonus_amount")).toDouble(), 500);
    EXPECT_TRUE(bonuses[0].value(QStringLiteral("bonus_percentage")).isNull());
    EXPECT_TRUE(bonuses[1].value(QStringLiteral("bonus_amount")).isNull());
    EXPECT_EQ(bonuses[1].value(QStringLiteral("bonus_percentage")).toDouble(), 10);
    EXPECT_EQ(bonuses[1].value(QStringLiteral("bonus_frequency")), QStringLiteral("quarterly"));
    // Each bonus row takes the record's effective date and the draft's company.
    EXPECT_EQ(bonuses[1].value(QStringLiteral("effective_date")), QStringLiteral("2025-04-06T00:00:00.000"));
    EXPECT_EQ(bonuses[1].value(QStringLiteral("company_id")).toLongLong(), m_companyId);

    const Rows audit = db().query(QStringLiteral("SELECT action, entity_type, entity_id, notes, company_id "
                                                 "FROM audit_log ORDER BY id"));
    ASSERT_EQ(audit.size(), 2);
    // The employee's audit row comes first and the employment record's second, both with action
    // "created".
    EXPECT_EQ(audit[0].value(QStringLiteral("action")), QStringLiteral("created"));
    EXPECT_EQ(audit[0].value(QStringLiteral("entity_type")), QStringLiteral("employee"));
    EXPECT_EQ(audit[0].value(QStringLiteral("entity_id")).toLongLong(), saved.employeeId);
    EXPECT_EQ(audit[0].value(QStringLiteral("notes")), QStringLiteral("Employee created: Ada Stone"));
    EXPECT_EQ(audit[1].value(QStringLiteral("action")), QStringLiteral("created"));
    EXPECT_EQ(audit[1].value(QStringLiteral("entity_id")).toLongLong(), *saved.employmentRecordId);
    EXPECT_EQ(audit[1].value(QStringLiteral("notes")),
              QStringLiteral("Employment record created. Effective: 2025-04-06T00:00:00.000"));
    EXPECT_EQ(audit[1].value(QStringLiteral("company_id")).toLongLong(), m_companyId);
}

TEST_F(EmployeeSaveFixture, EffectiveDateFallsBackToStartDateThenNow) {
    EmployeeDraft draft = validDraft();
    // With no pay effective date, the first add uses the start date as its effective date. The
    // second add clears the start date too, so both effective_date and start_date fall back to
    // kNow, the time passed to the save.
    draft.payEffectiveFrom.reset();
    add(draft);
    draft.startDate.reset();
    add(draft);
    const Rows rows =
        db().query(QStringLiteral("SELECT effective_date, start_date FROM employment_records ORDER BY id"));
    EXPECT_EQ(rows[0].value(QStringLiteral("effective_date")), QStringLiteral("2024-09-02T00:00:00.000"));
    EXPECT_EQ(rows[1].value(QStringLiteral("effective_date")), QStringLiteral("2025-05-01T09:30:00.000"));
    EXPECT_EQ(rows[1].value(QStringLiteral("start_date")), QStringLiteral("2025-05-01T09:30:00.000"));
}

TEST_F(EmployeeSaveFixture, PayChangeFromADateReplacesTheCurrentRecord) {
    const EmployeeSaveResult first = add(validDraft());
    EmployeeDraft draft = validDraft();
    // Moving the rate from 12.5 to 13.75 with an effective date is a pay change. The edit
    // therefore inserts a new current record instead of updating the first one.
    draft.text(EmployeeText::PayRate) = QStringLiteral("13.75");
    draft.payEffectiveFrom = QDate(2025, 6, 1);
    draft.bonuses = {BonusEntry{QStringLiteral("fixed"), QStringLiteral("750"), QStringLiteral("one_off")}};
    const EmployeeSaveResult second = edit(first.employeeId, draft);

    ASSERT_NE(second.employmentRecordId, first.employmentRecordId);
    // count returns the first column of the single matching row, so here it reads the old record's
    // is_current flag, which must now be 0.
    EXPECT_EQ(count(QStringLiteral("SELECT is_current FROM employment_records WHERE id = ?"),
                    {*first.employmentRecordId}),
              0);
    EXPECT_EQ(currentRecord(first.employeeId)->payRate, 13.75);
    EXPECT_EQ(currentRecord(first.employeeId)->effectiveDate, QDateTime(QDate(2025, 6, 1), QTime(0, 0)));
    // This reads an amount the same way: the old record keeps its 500 bonus row, while the new
    // record gets the draft's single 750 line.
    EXPECT_EQ(
        count(QStringLiteral("SELECT bonus_amount FROM employee_bonuses WHERE employment_record_id = ?"),
              {*first.employmentRecordId}),
        500)
        << "the old record keeps its bonus rows";
    EXPECT_EQ(
        count(QStringLiteral("SELECT bonus_amount FROM employee_bonuses WHERE employment_record_id = ?"),
              {*second.employmentRecordId}),
        750);

    const Rows audit = db().query(kEmploymentAudit + QStringLiteral(" ORDER BY id"));
    ASSERT_EQ(audit.size(), 2);
    // The new record is audited as a rate_change. The employee's own edit writes a separate
    // "updated" row, checked just below.
    EXPECT_EQ(audit[1].value(QStringLiteral("action")), QStringLiteral("rate_change"));
    EXPECT_EQ(audit[1].value(QStringLiteral("notes")),
              QStringLiteral("Employment record updated. Effective: 2025-06-01T00:00:00.000"));
    EXPECT_EQ(onlyRow(QStringLiteral("SELECT notes FROM audit_log WHERE action = 'updated'"))
                  .value(QStringLiteral("notes")),
              QStringLiteral("Employee details updated"));
}

// One edit to apply to a freshly added employee, and whether that edit should produce a new
// employment record.
struct EditCase {
    const char* name;
    std::function<void(EmployeeDraft&)> change;
    bool newRecord;
};

TEST_F(EmployeeSaveFixture, OnlyPayTermChangesStartANewRecord) {
    // Pay rate, employer pension, pay type and pay period count as pay terms. Job title, hours and
    // overheads do not, and "12.50" equals the stored 12.5, so it is no change.
    const EditCase cases[] = {
        {"pay rate", [](EmployeeDraft& d) { d.text(EmployeeText::PayRate) = QStringLiteral("13"); }, true},
        {"pension", [](EmployeeDraft& d) { d.text(EmployeeText::EmployerPension) = QStringLiteral("5"); },
         true},
        {"pay type", [](EmployeeDraft& d) { d.payType = QStringLiteral("salary"); }, true},
        {"pay period", [](EmployeeDraft& d) { d.payPeriod = QStringLiteral("weekly"); }, true},
        {"job title", [](EmployeeDraft& d) { d.text(EmployeeText::JobTitle) = QStringLiteral("Site lead"); },
         false},
        {"same rate written differently",
         [](EmployeeDraft& d) { d.text(EmployeeText::PayRate) = QStringLiteral("12.50"); }, false},
        {"hours and overheads",
         [](EmployeeDraft& d) {
             d.text(EmployeeText::HoursPerWeek) = QStringLiteral("40");
             d.text(EmployeeText::Tools) = QStringLiteral("99");
         },
         false},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds its own employee, so records and audit rows from earlier cases do not
        // affect its counts.
        const EmployeeSaveResult first = add(validDraft());
        EmployeeDraft draft = validDraft();
        c.change(draft);
        const EmployeeSaveResult second = edit(first.employeeId, draft);

        // A correction in place keeps the record id; a pay change returns a new one.
        EXPECT_EQ(second.employmentRecordId != first.employmentRecordId, c.newRecord);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records WHERE employee_id = ?"),
                        {first.employeeId}),
                  c.newRecord ? 2 : 1);
        // Only an edit that starts a new record writes a rate_change audit row for it.
        EXPECT_EQ(count(QStringLiteral(
                            "SELECT COUNT(*) FROM audit_log WHERE action = 'rate_change' AND entity_id = ?"),
                        {*second.employmentRecordId}),
                  c.newRecord ? 1 : 0);
        // Either way, the current record ends up with exactly the draft's one bonus line.
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM employee_bonuses WHERE employment_record_id = ?"),
                  {*second.employmentRecordId}),
            1)
            << "the current record's bonus rows are rewritten, not added to";
    }
}

TEST_F(EmployeeSaveFixture, CorrectionInPlaceWritesTheTypedValuesAndKeepsPayTerms) {
    const EmployeeSaveResult first = add(validDraft());
    EmployeeDraft draft = validDraft();
    // A correction writes the draft's trimmed job title, hours and end date straight onto the
    // existing record.
    draft.text(EmployeeText::JobTitle) = QStringLiteral(" Site lead ");
    draft.text(EmployeeText::HoursPerWeek) = QStringLiteral("40");
    draft.lastDayOfEmployment = QDate(2026, 1, 31);
    draft.payEffectiveFrom.reset();
    draft.bonuses = {BonusEntry{QStringLiteral("percentage"), QStringLiteral("5"), QStringLiteral("annual")}};
    edit(first.employeeId, draft);

    const Row record = onlyRow(QStringLiteral("SELECT * FROM employment_records"));
    EXPECT_EQ(record.value(QStringLiteral("job_title")), QStringLiteral("Site lead"));
    EXPECT_EQ(record.value(QStringLiteral("contracted_hours_per_week")).toDouble(), 40);
    EXPECT_EQ(record.value(QStringLiteral("end_date")), QStringLiteral("2026-01-31T00:00:00.000"));
    EXPECT_EQ(record.value(QStringLiteral("effective_date")), QStringLiteral("2025-04-06T00:00:00.000"))
        << "without a pay effective date the record keeps its own";
    // On a correction, blank optional text is stored as an empty string, not null, whereas an add
    // stores null for the same fields.
    EXPECT_EQ(record.value(QStringLiteral("recruitment_source")), QString());
    EXPECT_FALSE(record.value(QStringLiteral("recruitment_source")).isNull());
    EXPECT_EQ(record.value(QStringLiteral("other_overhead_notes")), QString());
    EXPECT_EQ(onlyRow(QStringLiteral("SELECT bonus_type, bonus_percentage FROM employee_bonuses"))
                  .value(QStringLiteral("bonus_percentage"))
                  .toDouble(),
              5);
    // The count of 1 is the creation row from the add; the edit adds no employment-record audit
    // row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE entity_type = 'employment_record'")),
              1)
        << "only the creation; a correction writes no employment_record audit row";
}

TEST_F(EmployeeSaveFixture, NoCompanyLeavesTheCurrentRecordAndItsBonusesAlone) {
    const EmployeeSaveResult first = add(validDraft());
    EmployeeDraft draft = validDraft();
    // With no company, the edit returns no record id, ignores the pay rate of 99, keeps the one
    // bonus row, and writes its employee audit row with a null company.
    draft.companyId.reset();
    draft.text(EmployeeText::PayRate) = QStringLiteral("99");
    const EmployeeSaveResult second = edit(first.employeeId, draft);

    EXPECT_FALSE(second.employmentRecordId);
    EXPECT_EQ(currentRecord(first.employeeId)->payRate, 12.5);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_bonuses")), 1);
    EXPECT_TRUE(onlyRow(QStringLiteral("SELECT company_id FROM audit_log WHERE action = 'updated'"))
                    .value(QStringLiteral("company_id"))
                    .isNull());
}

TEST_F(EmployeeSaveFixture, EditingWithoutACurrentRecordInsertsOneAsARateChange) {
    EmployeeDraft draft = validDraft();
    // Adding without a company writes no employment record. The later edit, which has a company,
    // then has no current record to compare with, so it inserts one and audits it as a rate
    // change.
    draft.companyId.reset();
    const EmployeeSaveResult first = add(draft);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records")), 0);

    const EmployeeSaveResult second = edit(first.employeeId, validDraft());
    ASSERT_TRUE(second.employmentRecordId);
    EXPECT_EQ(onlyRow(kEmploymentAudit).value(QStringLiteral("action")), QStringLiteral("rate_change"));
}

TEST_F(EmployeeSaveFixture, AFailingWriteRollsBackEveryRowAndCopiesNoPhoto) {
    // The trigger makes any insert into employee_bonuses abort, so the save fails partway with a
    // database error.
    db().executeScript(QStringLiteral("CREATE TRIGGER refuse_bonus BEFORE INSERT ON employee_bonuses "
                                      "BEGIN SELECT RAISE(ABORT, 'bonus refused'); END;"));
    EmployeeDraft draft = validDraft();
    QTemporaryFile photo;
    ASSERT_TRUE(photo.open());
    // The photo is a real file, so the copy could succeed if the save ever reached it.
    draft.pendingPhoto = photo.fileName();

    // Only a DatabaseError carrying the trigger's message counts. A save that returns normally
    // fails the test.
    try {
        add(draft);
        FAIL() << "the save should fail";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("bonus refused")))
            << error.message().toStdString();
    }
    // Every table the save writes to must be empty after the rollback.
    for (const char* table : {"employees", "employment_records", "employee_bonuses", "audit_log"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)), 0) << table;
    // No folder exists for id 1, the first employee id, so no photo copy was left behind.
    EXPECT_FALSE(QDir(PhotoStore::employeeDirectory(1)).exists());
}

TEST_F(EmployeeSaveFixture, EditingAnEmployeeThatNoLongerExistsFailsInsteadOfAddingOne) {
    // An Employee with an id makes the save an edit. Id 42 has no row, so the save throws
    // StateError instead of inserting, and writes no audit row.
    Employee gone;
    gone.id = 42;
    EXPECT_THROW(EmployeeSaveService::save(db(), validDraft(), gone, std::nullopt, kNow), StateError);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employees")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log")), 0);
}

} // namespace
} // namespace vexlow::test

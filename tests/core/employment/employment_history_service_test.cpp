/*
 * Tests EmploymentHistoryService, which lists an employee's pay versions at one company and edits
 * or deletes versions that are not current. Guards run before any write: they refuse unsaved
 * versions, the current version and changes of ownership. A change also fails when the stored row
 * has gone or been made current since the caller read it. An update rewrites the version, moves
 * its bonus rows to the new effective date and writes one audit row. A delete removes the version
 * with its bonus rows and audits that. A failing audit write rolls either change back.
 */
#include "history_fixture.h"

#include "core/employment/employment_history_service.h"
#include "core/errors.h"

#include <functional>

namespace vexlow::test {
namespace {

using Service = EmploymentHistoryService;

class EmploymentHistoryServiceTest : public HistoryFixture {
protected:
    // Counts every audit row. Refused changes must leave 0, and a successful change writes exactly
    // 1.
    qint64 auditRows() { return count(QStringLiteral("SELECT COUNT(*) FROM audit_log")); }
    Row storedRow(qint64 id) {
        return onlyRow(QStringLiteral("SELECT * FROM employment_records WHERE id = ?"), {id});
    }
    // Returns the effective dates of a record's bonus rows in insert order, used to see whether an
    // update moved them.
    QStringList bonusDates(qint64 recordId) {
        QStringList dates;
        for (const Row& row : db().query(QStringLiteral("SELECT effective_date FROM employee_bonuses "
                                                        "WHERE employment_record_id = ? ORDER BY id"),
                                         {recordId}))
            dates.append(row.value(QStringLiteral("effective_date")).toString());
        return dates;
    }
};

// Runs the operation and expects it to throw Error with exactly this message. Returning normally
// adds a failure, and an exception of another type is not caught here, so it also fails the test.
template <typename Error> void expectFailure(const std::function<void()>& operation, const QString& message) {
    try {
        operation();
        ADD_FAILURE() << "expected: " << message.toStdString();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), message);
    }
}

TEST_F(EmploymentHistoryServiceTest, VersionsListsOnlyThisEmployeeAtThisCompanyOldestFirst) {
    // The later version is stored first, so id order and date order differ. The check below
    // therefore shows the list is ordered by effective date.
    const EmploymentRecord later = store(version(13, QDate(2024, 7, 1), true));
    const EmploymentRecord earlier = store(version(12, QDate(2024, 1, 1)));
    // A version for the same employee under a second company must not appear in the list.
    EmploymentRecord elsewhere = version(20, QDate(2023, 1, 1));
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Other Ltd')"));
    elsewhere.companyId = db().lastInsertId();
    store(elsewhere);

    const QList<EmploymentRecord> versions = Service::versions(db(), m_employeeId, m_companyId);
    ASSERT_EQ(versions.size(), 2);
    EXPECT_EQ(versions[0].id, earlier.id);
    EXPECT_EQ(versions[1].id, later.id);
}

TEST_F(EmploymentHistoryServiceTest, GuardsRefuseUnsavedAndCurrentVersionsBeforeAnyWrite) {
    const EmploymentRecord current = store(version(13, QDate(2024, 7, 1), true));
    addBonus(*current.id);
    EmploymentRecord edited = current;
    edited.payRate = 99;
    // This version is never stored, so it has no id.
    const EmploymentRecord unsaved = version(12, QDate(2024, 1, 1));
    const QString notSaved = QStringLiteral("Employment record has not been saved.");
    const QString isCurrent = QStringLiteral("The current employment record cannot be changed here.");

    // Each call must throw before writing. The checks below confirm the pay rate, bonus rows,
    // record count and audit log are unchanged.
    expectFailure<StateError>([&] { Service::updateHistoricalRecord(db(), unsaved, unsaved); }, notSaved);
    expectFailure<StateError>([&] { Service::deleteHistoricalRecord(db(), unsaved); }, notSaved);
    expectFailure<StateError>([&] { Service::updateHistoricalRecord(db(), current, edited); }, isCurrent);
    expectFailure<StateError>([&] { Service::deleteHistoricalRecord(db(), current); }, isCurrent);

    EXPECT_EQ(storedRow(*current.id).value(QStringLiteral("pay_rate")).toDouble(), 13);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_bonuses")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records")), 1);
    EXPECT_EQ(auditRows(), 0);
}

TEST_F(EmploymentHistoryServiceTest, UpdateRefusesToMoveAVersionToAnotherOwner) {
    const EmploymentRecord stored = store(version(12, QDate(2024, 1, 1)));
    EmploymentRecord otherEmployee = stored;
    // Changing either owner id by one is refused as an invalid argument, and the stored row keeps
    // its employee.
    otherEmployee.employeeId += 1;
    EmploymentRecord otherCompany = stored;
    otherCompany.companyId += 1;

    for (const EmploymentRecord& edited : {otherEmployee, otherCompany})
        expectFailure<InvalidArgumentError>([&] { Service::updateHistoricalRecord(db(), stored, edited); },
                                            QStringLiteral("Employment record ownership cannot be changed."));
    EXPECT_EQ(storedRow(*stored.id).value(QStringLiteral("employee_id")).toLongLong(), m_employeeId);
    EXPECT_EQ(auditRows(), 0);
}

TEST_F(EmploymentHistoryServiceTest, UpdateReplacesTheVersionMovesItsBonusesAndAudits) {
    const EmploymentRecord stored = store(version(12.5, QDate(2024, 4, 6)));
    const EmploymentRecord current = store(version(15, QDate(2025, 4, 6), true));
    // The historical version gets two bonus rows, one current and one not. The current version
    // gets one, which must be left exactly as it was.
    addBonus(*stored.id, true);
    addBonus(*stored.id, false);
    addBonus(*current.id);
    const QStringList currentBonusDates = bonusDates(*current.id);

    EmploymentRecord edited = stored;
    edited.jobTitle = QStringLiteral("Site Manager");
    edited.payRate = 14;
    edited.regularOvertimeHoursPerWeek = 2.5;
    edited.effectiveDate = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    edited.isCurrent = true; // a historical version stays historical whatever the edit says
    Service::updateHistoricalRecord(db(), stored, edited);

    const Row row = storedRow(*stored.id);
    EXPECT_EQ(row.value(QStringLiteral("job_title")).toString(), QStringLiteral("Site Manager"));
    EXPECT_EQ(row.value(QStringLiteral("pay_rate")).toDouble(), 14);
    EXPECT_EQ(row.value(QStringLiteral("regular_overtime_hours_pw")).toDouble(), 2.5);
    EXPECT_EQ(row.value(QStringLiteral("effective_date")).toString(),
              QStringLiteral("2024-05-01T00:00:00.000"));
    EXPECT_EQ(row.value(QStringLiteral("is_current")).toLongLong(), 0);
    // Both bonus rows of the edited version take its new effective date, whatever their own
    // current flag, replacing the fixture's 2020-01-06.
    EXPECT_EQ(bonusDates(*stored.id), QStringList({QStringLiteral("2024-05-01T00:00:00.000"),
                                                   QStringLiteral("2024-05-01T00:00:00.000")}));
    EXPECT_EQ(bonusDates(*current.id), currentBonusDates);

    // The single audit row is filed against the employee rather than the record, and carries the
    // company id.
    const Row audit = onlyRow(QStringLiteral("SELECT * FROM audit_log"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_type")).toString(), QStringLiteral("employee"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_id")).toLongLong(), m_employeeId);
    EXPECT_EQ(audit.value(QStringLiteral("company_id")).toLongLong(), m_companyId);
    EXPECT_EQ(audit.value(QStringLiteral("action")).toString(), QStringLiteral("historical_record_updated"));
    // old_value and new_value are the pay rate, regular overtime hours and effective date joined
    // by '|', with each number keeping at least one decimal, so 14 reads "14.0" and 0 reads "0.0".
    EXPECT_EQ(audit.value(QStringLiteral("old_value")).toString(),
              QStringLiteral("12.5|0.0|2024-04-06T00:00:00.000"));
    EXPECT_EQ(audit.value(QStringLiteral("new_value")).toString(),
              QStringLiteral("14.0|2.5|2024-05-01T00:00:00.000"));
    // The notes give the job title, the rate with a pound sign and two decimals, and the new
    // effective date.
    EXPECT_EQ(
        audit.value(QStringLiteral("notes")).toString(),
        QStringLiteral("Historical pay record updated: Site Manager @ £14.00 from 2024-05-01T00:00:00.000"));
    // created_at is stored as an ISO date-time string, shown by its 'T' separator.
    EXPECT_TRUE(audit.value(QStringLiteral("created_at")).toString().contains(QLatin1Char('T')));
}

TEST_F(EmploymentHistoryServiceTest, UpdateOfAVersionGoneOrMadeCurrentMeanwhileChangesNothing) {
    // One version is deleted and another promoted to current directly in the database. The copies
    // the test passes in still look saved and historical.
    const EmploymentRecord deleted = store(version(12, QDate(2024, 1, 1)));
    db().execute(QStringLiteral("DELETE FROM employment_records WHERE id = ?"), {*deleted.id});
    const EmploymentRecord promoted = store(version(13, QDate(2024, 7, 1)));
    addBonus(*promoted.id);
    const QStringList promotedBonusDates = bonusDates(*promoted.id);
    db().execute(QStringLiteral("UPDATE employment_records SET is_current = 1 WHERE id = ?"), {*promoted.id});

    for (const EmploymentRecord& stored : {deleted, promoted}) {
        EmploymentRecord edited = stored;
        edited.payRate = 50;
        edited.effectiveDate = QDateTime(QDate(2024, 9, 1), QTime(0, 0));
        // Both updates fail with the same message even though the passed copies would clear the
        // earlier guards. The promoted row keeps its pay rate and bonus dates.
        expectFailure<StateError>([&] { Service::updateHistoricalRecord(db(), stored, edited); },
                                  QStringLiteral("Historical employment record was not updated."));
    }
    EXPECT_EQ(storedRow(*promoted.id).value(QStringLiteral("pay_rate")).toDouble(), 13);
    EXPECT_EQ(bonusDates(*promoted.id), promotedBonusDates);
    EXPECT_EQ(auditRows(), 0);
}

TEST_F(EmploymentHistoryServiceTest, FailingAuditWriteRollsTheWholeUpdateBack) {
    const EmploymentRecord stored = store(version(12, QDate(2024, 1, 1)));
    addBonus(*stored.id);
    const QStringList bonusDatesBefore = bonusDates(*stored.id);
    // From here on, any audit insert aborts, so both the update and the delete fail when they
    // reach their audit write.
    db().executeScript(QStringLiteral("CREATE TRIGGER refuse_audit BEFORE INSERT ON audit_log "
                                      "BEGIN SELECT RAISE(ABORT, 'audit refused'); END;"));
    EmploymentRecord edited = stored;
    edited.payRate = 18;
    edited.effectiveDate = QDateTime(QDate(2024, 2, 1), QTime(0, 0));

    EXPECT_THROW(Service::updateHistoricalRecord(db(), stored, edited), DatabaseError);
    // Neither the record nor its bonus dates keep any of the update's changes.
    EXPECT_EQ(storedRow(*stored.id).value(QStringLiteral("pay_rate")).toDouble(), 12);
    EXPECT_EQ(bonusDates(*stored.id), bonusDatesBefore);
    EXPECT_THROW(Service::deleteHistoricalRecord(db(), stored), DatabaseError);
    // The delete rolls back too: the record and its bonus row remain.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records")), 1);
    EXPECT_EQ(bonusDates(*stored.id), bonusDatesBefore);
}

TEST_F(EmploymentHistoryServiceTest, DeleteRemovesTheVersionWithItsBonusesAndAudits) {
    const EmploymentRecord stored = store(version(12.5, QDate(2024, 4, 6)));
    const EmploymentRecord current = store(version(15, QDate(2025, 4, 6), true));
    addBonus(*stored.id, true);
    addBonus(*stored.id, false);
    addBonus(*current.id);

    Service::deleteHistoricalRecord(db(), stored);

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records WHERE id = ?"), {*stored.id}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_bonuses WHERE employment_record_id = ?"),
                    {*stored.id}),
              0);
    // Only the current version's bonus row is left.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_bonuses")), 1);
    const Row audit = onlyRow(QStringLiteral("SELECT * FROM audit_log"));
    EXPECT_EQ(audit.value(QStringLiteral("action")).toString(), QStringLiteral("historical_record_deleted"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_id")).toLongLong(), m_employeeId);
    EXPECT_EQ(audit.value(QStringLiteral("company_id")).toLongLong(), m_companyId);
    EXPECT_EQ(audit.value(QStringLiteral("old_value")).toString(),
              QStringLiteral("12.5|0.0|2024-04-06T00:00:00.000"));
    // A delete records the old summary and no new_value. Its notes give the deleted version's
    // title, rate and effective date.
    EXPECT_TRUE(audit.value(QStringLiteral("new_value")).isNull());
    EXPECT_EQ(audit.value(QStringLiteral("notes")).toString(),
              QStringLiteral("Historical pay record deleted: Joiner @ £12.50 from 2024-04-06T00:00:00.000"));
}

TEST_F(EmploymentHistoryServiceTest, DeleteOfAVersionMadeCurrentMeanwhileKeepsItsBonuses) {
    const EmploymentRecord stored = store(version(12, QDate(2024, 1, 1)));
    addBonus(*stored.id);
    addBonus(*stored.id);
    // The row is made current directly, while the copy passed to the service still says it is
    // historical.
    db().execute(QStringLiteral("UPDATE employment_records SET is_current = 1 WHERE id = ?"), {*stored.id});

    // The delete is refused with its own message and removes neither the record nor its two bonus
    // rows.
    expectFailure<StateError>([&] { Service::deleteHistoricalRecord(db(), stored); },
                              QStringLiteral("Historical employment record was not deleted."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_bonuses")), 2);
    EXPECT_EQ(auditRows(), 0);
}

} // namespace
} // namespace vexlow::test

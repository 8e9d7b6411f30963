/*
 * Exercises SicknessService against a database seeded with companies 1 and 2 and employees 10 and
 * 20. save validates a record, checks its amount against estimateSelected, refuses dates
 * overlapping another record of the same employee and company, and writes the stored row and an
 * audit row together. Updates and deleteRecord only reach rows matching both employee and company,
 * and list orders by newest start then highest id. Bad input surfaces as InvalidArgumentError and
 * conflicts or missing rows as StateError, both read through messageOf.
 */
#include "core/database/database_helper.h"
#include "core/errors.h"
#include "core/sickness/sickness_service.h"
#include "sickness_fixture.h"
#include "support/database_fixture.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace vexlow {
namespace {

using test::datesBetween;
using test::day;
using test::messageOf;

const Weekdays kMondayToFriday{1, 2, 3, 4, 5};
// The text messageOf returns when the call succeeds, so a case expecting it asserts the save went
// through.
const char* const kNoError = "(no error)";
const char* const kOverlap = "These dates overlap an existing sickness record. Edit that record instead.";
const char* const kGone = "Sickness record no longer exists.";

// Messages are compared as UTF-8 because one contains an en dash between the years.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class SicknessServiceTest : public test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        // Fixed ids let the tests name Ann as employee 10 at Alder, company 1; Birch and Ben give
        // a second company and employee for the scoping checks.
        db().executeScript(
            QStringLiteral("INSERT INTO companies (id, name) VALUES (1, 'Alder'), (2, 'Birch');"
                           "INSERT INTO employees (id, first_name, last_name) VALUES "
                           "(10, 'Ann', 'Ames'), (20, 'Ben', 'Best');"));
    }

    // Ann's absence at Alder on Monday to Friday, every working day chosen, standard basis, no amount yet.
    static SicknessRecord absence(const QDateTime& start, const QDateTime& end) {
        SicknessRecord record;
        record.employeeId = 10;
        record.companyId = 1;
        record.startDate = start;
        record.endDate = end;
        record.qualifyingWeekdays = kMondayToFriday;
        // Every Monday-to-Friday date in the range is chosen; for 6 to 10 April 2026 that is five
        // dates.
        record.sspDates = datesBetween(start, end, kMondayToFriday);
        return record;
    }

    // The same as an unpaid estimate at the current figure; by default Monday 6 to Friday 10 April 2026.
    static SicknessRecord weekEstimate(const QDateTime& start = day(2026, 4, 6),
                                       const QDateTime& end = day(2026, 4, 10)) {
        SicknessRecord record = absence(start, end);
        // The amount comes from the service's own estimate for the same range, weekdays and dates,
        // so save's recalculation matches it unless a case changes one of them.
        record.amount =
            SicknessService::estimateSelected(start, end, kMondayToFriday, *record.sspDates, std::nullopt);
        return record;
    }

    // The employee's sickness rows exactly as stored, in the order the list gives them.
    static Rows storedRows() {
        // Ordered by newest start, then highest id, the order list returns in its own test further
        // down.
        return db().query(
            QStringLiteral("SELECT * FROM employee_sickness WHERE employee_id = 10 AND company_id = 1 "
                           "ORDER BY start_date DESC, id DESC"));
    }

    static Rows auditRows() {
        return db().query(QStringLiteral(
            "SELECT entity_type, entity_id, company_id, action, notes FROM audit_log ORDER BY id"));
    }

    static qint64 savedId() {
        // MAX(id) is the row most recently inserted by save.
        return firstIntValue(db().query(QStringLiteral("SELECT MAX(id) FROM employee_sickness"))).value();
    }
};

TEST_F(SicknessServiceTest, SaveRefusesEachBrokenRuleWithItsMessageAndWritesNothing) {
    // NaN fails every ordered comparison, so a check written only as value < 0 would let it
    // through; the NaN cases make sure it is refused.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case breaks one rule, or two where it shows which message wins, of an otherwise valid
    // five-day estimate.
    const struct {
        const char* name;
        std::function<void(SicknessRecord&)> change;
        const char* message;
    } cases[] = {
        {"end before start", [](SicknessRecord& r) { r.endDate = day(2026, 4, 5); },
         "Enter a valid date range and working days."},
        {"no weekdays, unknown basis",
         [](SicknessRecord& r) {
             // Both the date-range rule and the basis rule are broken here; the date-range message
             // is the one reported.
             r.qualifyingWeekdays = {};
             r.calculationBasis = QStringLiteral("x");
         },
         "Enter a valid date range and working days."},
        {"earnings not a number", [nan](SicknessRecord& r) { r.averageWeeklyEarnings = nan; },
         "Enter valid average weekly earnings."},
        {"negative earnings, negative amount",
         [](SicknessRecord& r) {
             // Earnings and amount are both negative; the earnings message is the one reported.
             r.averageWeeklyEarnings = -1;
             r.amount = -1;
         },
         "Enter valid average weekly earnings."},
        {"negative amount", [](SicknessRecord& r) { r.amount = -0.01; },
         "Enter at least one working day and a valid amount."},
        {"amount not a number", [nan](SicknessRecord& r) { r.amount = nan; },
         "Enter at least one working day and a valid amount."},
        {"unknown status", [](SicknessRecord& r) { r.status = QStringLiteral("pending"); },
         "Enter at least one working day and a valid amount."},
        {"weekend only",
         [](SicknessRecord& r) {
             // 11 and 12 April 2026 are Saturday and Sunday, so with no chosen dates no
             // Monday-to-Friday day falls in the range.
             r.startDate = day(2026, 4, 11);
             r.endDate = day(2026, 4, 12);
             r.sspDates.reset();
         },
         "Enter at least one working day and a valid amount."},
        {"unknown basis", [](SicknessRecord& r) { r.calculationBasis = QStringLiteral("guess"); },
         "Invalid calculation method."},
        {"SSP date twice",
         [](SicknessRecord& r) {
             // A date listed twice is refused even though it lies in the range.
             r.sspDates = QList<QDateTime>{day(2026, 4, 6), day(2026, 4, 6)};
         },
         "Invalid SSP dates."},
        {"SSP date outside", [](SicknessRecord& r) { r.sspDates = QList<QDateTime>{day(2026, 4, 13)}; },
         "Invalid SSP dates."},
        {"amount off by 0.002", [](SicknessRecord& r) { r.amount += 0.002; },
         "Estimate has changed. Please recalculate."},
        {"earnings lower the estimate",
         [](SicknessRecord& r) {
             // Switching to the earnings basis at £100 a week changes the estimate, so the amount
             // worked out on the standard basis no longer matches.
             r.calculationBasis = QStringLiteral("earnings");
             r.averageWeeklyEarnings = 100;
         },
         "Estimate has changed. Please recalculate."},
        {"manual estimate without days",
         [](SicknessRecord& r) {
             // With status still estimate, a manual basis without dates is refused as a changed
             // estimate; the paid manual record further down is accepted.
             r.calculationBasis = QStringLiteral("manual");
             r.sspDates.reset();
         },
         "Estimate has changed. Please recalculate."},
        {"automatic basis outside the rates",
         [](SicknessRecord& r) {
             // 6 April 2027 falls one day after the automatic rates end, and marking it paid does
             // not lift the refusal on the standard basis.
             r.startDate = r.endDate = day(2027, 4, 6);
             r.sspDates = QList<QDateTime>{r.startDate};
             r.status = QStringLiteral("paid");
         },
         "Automatic rates cover 6 April 2025–5 April 2027. Use a payroll-confirmed amount for other dates."},
    };
    for (const auto& c : cases) {
        SicknessRecord record = weekEstimate();
        c.change(record);
        // messageOf catches only InvalidArgumentError; any other error type escapes and fails the
        // test.
        EXPECT_EQ(messageOf<InvalidArgumentError>([&] { SicknessService::save(db(), record); }),
                  text(c.message))
            << c.name;
    }
    // None of the refused saves left a sickness row or an audit row behind.
    EXPECT_EQ(rowsIn("employee_sickness"), 0);
    EXPECT_EQ(rowsIn("audit_log"), 0);
}

TEST_F(SicknessServiceTest, SaveAcceptsAnEstimateWithinATenthOfAPenny) {
    SicknessRecord record = weekEstimate();
    // £0.0005 above the estimate still saves while the £0.002 case above is refused, so the
    // allowed gap lies between the two.
    record.amount += 0.0005;
    SicknessService::save(db(), record);
    EXPECT_EQ(rowsIn("employee_sickness"), 1);
}

TEST_F(SicknessServiceTest, SaveWritesTheStoredFormAndItsAuditRowTogether) {
    // The range takes in the weekend of 11 and 12 April; only two dates, given out of order, are
    // chosen, and the amount is set to the estimate save works out for those two.
    SicknessRecord record = weekEstimate(day(2026, 4, 6), day(2026, 4, 12));
    record.sspDates = QList<QDateTime>{day(2026, 4, 10), day(2026, 4, 9)};
    record.amount = 49.30;
    record.notes = QStringLiteral("  fit note 12 ");
    SicknessService::save(db(), record);

    const Rows saved = storedRows();
    ASSERT_EQ(saved.size(), 1);
    const Row& row = saved.first();
    EXPECT_EQ(row.value(QStringLiteral("start_date")), QStringLiteral("2026-04-06T00:00:00.000Z"));
    EXPECT_EQ(row.value(QStringLiteral("end_date")), QStringLiteral("2026-04-12T00:00:00.000Z"));
    EXPECT_EQ(row.value(QStringLiteral("qualifying_weekdays")), QStringLiteral("1,2,3,4,5"));
    // 5, not the two chosen SSP dates.
    EXPECT_EQ(row.value(QStringLiteral("qualifying_days")).toLongLong(), 5);
    EXPECT_EQ(row.value(QStringLiteral("ssp_dates")),
              QStringLiteral("[\"2026-04-09T00:00:00.000Z\",\"2026-04-10T00:00:00.000Z\"]"));
    // Basis and status were never set on the record, so these are the defaults it is stored with.
    EXPECT_EQ(row.value(QStringLiteral("calculation_basis")), QStringLiteral("standard"));
    EXPECT_EQ(row.value(QStringLiteral("amount")).toDouble(), 49.30);
    EXPECT_EQ(row.value(QStringLiteral("status")), QStringLiteral("estimate"));
    EXPECT_EQ(row.value(QStringLiteral("notes")), QStringLiteral("fit note 12"));
    // Earnings were never given, so the column is null rather than zero.
    EXPECT_TRUE(row.value(QStringLiteral("average_weekly_earnings")).isNull());

    const Rows audit = auditRows();
    ASSERT_EQ(audit.size(), 1);
    // The audit row names the employee as the entity, not the sickness row, and its notes carry
    // the record's status.
    EXPECT_EQ(audit.first(), (Row{{QStringLiteral("entity_type"), QStringLiteral("employee")},
                                  {QStringLiteral("entity_id"), qint64(10)},
                                  {QStringLiteral("company_id"), qint64(1)},
                                  {QStringLiteral("action"), QStringLiteral("sickness_added")},
                                  {QStringLiteral("notes"),
                                   QStringLiteral("Sickness dates and SSP cost recorded (estimate).")}}));
}

TEST_F(SicknessServiceTest, PayrollConfirmedAmountIsStoredAsTypedWithoutDays) {
    // January 2024 is before the automatic rates start, which a manual paid amount is allowed to
    // be.
    SicknessRecord record = absence(day(2024, 1, 8), day(2024, 1, 12)); // before the automatic rates
    record.calculationBasis = QStringLiteral("manual");
    record.status = QStringLiteral("paid");
    record.sspDates.reset();
    record.amount = 87.61;
    SicknessService::save(db(), record);
    const Row row = storedRows().value(0);
    EXPECT_TRUE(row.value(QStringLiteral("ssp_dates")).isNull());
    EXPECT_EQ(row.value(QStringLiteral("amount")).toDouble(), 87.61);
}

TEST_F(SicknessServiceTest, AFailingAuditRowUndoesTheWrite) {
    // Renaming the audit table makes the audit insert fail; with no sickness row left afterwards,
    // the row and its audit entry must share one transaction.
    db().executeScript(QStringLiteral("ALTER TABLE audit_log RENAME TO audit_log_moved;"));
    EXPECT_THROW(SicknessService::save(db(), weekEstimate()), DatabaseError);
    EXPECT_EQ(rowsIn("employee_sickness"), 0);
}

// The existing record runs 6 to 10 April inclusive: sharing a single first or last day counts as
// overlap, the day after or before does not, and another company or employee does not conflict.
TEST_F(SicknessServiceTest, OverlapIsTestedPerEmployeeAndCompanyOnInclusiveDates) {
    const struct {
        const char* name;
        QDateTime start, end;
        qint64 employeeId, companyId;
        const char* message;
    } cases[] = {
        {"shares the last day", day(2026, 4, 10), day(2026, 4, 14), 10, 1, kOverlap},
        {"shares the first day", day(2026, 4, 1), day(2026, 4, 6), 10, 1, kOverlap},
        {"inside", day(2026, 4, 7), day(2026, 4, 8), 10, 1, kOverlap},
        {"starts the day after", day(2026, 4, 11), day(2026, 4, 17), 10, 1, kNoError},
        {"ends the day before", day(2026, 3, 30), day(2026, 4, 5), 10, 1, kNoError},
        {"same days at another company", day(2026, 4, 6), day(2026, 4, 10), 10, 2, kNoError},
        {"same days of another employee", day(2026, 4, 6), day(2026, 4, 10), 20, 1, kNoError},
    };
    SicknessService::save(db(), weekEstimate());
    const qint64 existing = savedId();
    for (const auto& c : cases) {
        SicknessRecord record = weekEstimate(c.start, c.end);
        record.employeeId = c.employeeId;
        record.companyId = c.companyId;
        EXPECT_EQ(messageOf<StateError>([&] { SicknessService::save(db(), record); }), text(c.message))
            << c.name;
        // Removing every row but the first keeps a case that saved from becoming an overlap for
        // the cases after it.
        db().execute(QStringLiteral("DELETE FROM employee_sickness WHERE id <> ?"), {existing});
    }
}

TEST_F(SicknessServiceTest, EditUpdatesItsOwnRowWithoutConflictingWithItself) {
    SicknessService::save(db(), weekEstimate());
    SicknessRecord edited = weekEstimate();
    // Saving with the stored id updates that row, and its own earlier dates are not counted as an
    // overlap.
    edited.id = savedId();
    edited.status = QStringLiteral("paid");
    edited.sspDates = QList<QDateTime>{day(2026, 4, 9), day(2026, 4, 10)};
    edited.amount = 49.30;
    SicknessService::save(db(), edited);

    const Rows saved = storedRows();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().value(QStringLiteral("id")).toLongLong(), *edited.id);
    EXPECT_EQ(saved.first().value(QStringLiteral("status")), QStringLiteral("paid"));
    EXPECT_EQ(saved.first().value(QStringLiteral("amount")).toDouble(), 49.30);
    EXPECT_EQ(auditRows().last().value(QStringLiteral("action")), QStringLiteral("sickness_updated"));
    EXPECT_EQ(auditRows().last().value(QStringLiteral("notes")),
              QStringLiteral("Sickness dates and SSP cost recorded (paid)."));
}

TEST_F(SicknessServiceTest, UpdateAndDeleteAreScopedByEmployeeAndCompany) {
    SicknessService::save(db(), weekEstimate());
    const qint64 id = savedId();
    const Rows before = storedRows();
    // Another employee at the same company, and the same employee at another company.
    const struct { qint64 employeeId, companyId; } strangers[] = {{20, 1}, {10, 2}};
    for (const auto& s : strangers) {
        SicknessRecord moved = weekEstimate();
        moved.id = id;
        moved.employeeId = s.employeeId;
        moved.companyId = s.companyId;
        // A row owned by someone else is reported exactly as if it did not exist.
        EXPECT_EQ(messageOf<StateError>([&] { SicknessService::save(db(), moved); }), text(kGone));
        EXPECT_EQ(messageOf<StateError>(
                      [&] { SicknessService::deleteRecord(db(), id, s.employeeId, s.companyId); }),
                  text(kGone));
    }
    // Neither refused update nor refused delete changed the row, and only the original
    // sickness_added audit row exists.
    EXPECT_EQ(storedRows(), before);
    EXPECT_EQ(rowsIn("audit_log"), 1);

    SicknessService::deleteRecord(db(), id, 10, 1);
    EXPECT_EQ(rowsIn("employee_sickness"), 0);
    EXPECT_EQ(auditRows().last().value(QStringLiteral("action")), QStringLiteral("sickness_deleted"));
    EXPECT_EQ(auditRows().last().value(QStringLiteral("notes")), QStringLiteral("Sickness record removed."));
    // Deleting again gives the same message the strangers got.
    EXPECT_EQ(messageOf<StateError>([&] { SicknessService::deleteRecord(db(), id, 10, 1); }), text(kGone));
}

TEST_F(SicknessServiceTest, ListShowsTheNewestStartFirstThenTheNewestId) {
    // Rows are inserted directly so ids and start dates can be chosen; rows 4 and 5 belong to
    // company 2 and employee 20 and must be left out.
    db().executeScript(QStringLiteral(
        "INSERT INTO employee_sickness (id, employee_id, company_id, start_date, end_date, "
        "qualifying_weekdays, "
        "qualifying_days, amount, status) VALUES "
        "(1, 10, 1, '2026-04-06T00:00:00.000Z', '2026-04-06T00:00:00.000Z', '1', 1, 0, 'paid'),"
        "(2, 10, 1, '2026-05-04T00:00:00.000Z', '2026-05-04T00:00:00.000Z', '1', 1, 0, 'paid'),"
        "(3, 10, 1, '2026-04-06T00:00:00.000Z', '2026-04-06T00:00:00.000Z', '1', 1, 0, 'paid'),"
        "(4, 10, 2, '2026-06-01T00:00:00.000Z', '2026-06-01T00:00:00.000Z', '1', 1, 0, 'paid'),"
        "(5, 20, 1, '2026-06-01T00:00:00.000Z', '2026-06-01T00:00:00.000Z', '1', 1, 0, 'paid'),"
        "(6, 10, 1, '2025-12-01T00:00:00.000Z', '2025-12-01T00:00:00.000Z', '1', 1, 0, 'paid');"));
    QList<qint64> ids;
    for (const SicknessRecord& record : SicknessService::list(db(), 10, 1))
        ids.append(record.id.value_or(0));
    // Rows 3 and 1 share a start date, so the higher id comes first; row 6, with the oldest start,
    // is last.
    EXPECT_EQ(ids, (QList<qint64>{2, 3, 1, 6}));
}

} // namespace
} // namespace vexlow

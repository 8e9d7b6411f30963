/*
 * Checks that each model record's fromMap and toMap keep every column of a fully populated fixture
 * row, that they leave id out when none is set, and that fromMap raises a ConversionError naming
 * the column when a required value is missing, of the wrong kind or unparsable. Most tests are
 * tables of cases. Each case pairs a record name, which SCOPED_TRACE attaches to failures, with a
 * fixture row and a function, and the loop edits a copy of that row before calling it. Further
 * tests check that unreadable optional values read as absent and are listed in the record's
 * unreadable member, that a missing or null regular overtime column reads as zero, and how
 * AuditLogEntry reads its two timestamp forms.
 */
#include "record_rows_fixture.h"

#include "core/errors.h"
#include "core/models/audit_log_entry.h"
#include "core/models/company.h"
#include "core/models/company_defaults.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/models/project.h"
#include "core/models/subcontractor.h"
#include "core/models/subcontractor_company_link.h"
#include "core/utils/date_time.h"

#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// created_at is the one column that is read but never written back, so it is removed from the
// expected row and restored between the two reads.
const QString createdAtKey = QStringLiteral("created_at");
// For records that stamp updated_at, toMap writes the current time here, so the value is checked
// against the clock rather than against the fixture.
const QString updatedAtKey = QStringLiteral("updated_at");

// Stored row -> record -> map -> record -> map, putting created_at back as the database would.
template <typename Record> Row throughRecordTwice(const Row& row) {
    // Putting created_at back is required: the bad-row table shows Employee and EmploymentRecord
    // throw when it is missing, and toMap never writes it.
    Row written = Record::fromMap(row).toMap();
    written.insert(createdAtKey, row.value(createdAtKey));
    return Record::fromMap(written).toMap();
}

// stampsUpdatedAt is true exactly for the records whose toMap writes updated_at. In the table
// below these are Company, Employee, Project and Subcontractor.
struct RoundTripCase {
    const char* record;
    Row row;
    std::function<Row(const Row&)> roundTrip;
    bool stampsUpdatedAt;
};

TEST(RecordConversionTest, EveryColumnSurvivesARoundTripAndCreatedAtIsNeverWritten) {
    const RoundTripCase cases[] = {
        {"Company", companyRow(), throughRecordTwice<Company>, true},
        {"CompanyDefaults", companyDefaultsRow(), throughRecordTwice<CompanyDefaults>, false},
        {"Employee", employeeRow(), throughRecordTwice<Employee>, true},
        {"EmploymentRecord", employmentRecordRow(), throughRecordTwice<EmploymentRecord>, false},
        {"Project", projectRow(), throughRecordTwice<Project>, true},
        {"Subcontractor", subcontractorRow(), throughRecordTwice<Subcontractor>, true},
        {"SubcontractorCompanyLink", subcontractorCompanyLinkRow(),
         throughRecordTwice<SubcontractorCompanyLink>, false},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.record);
        // The expected row is the stored row without created_at, so the key comparison below fails
        // if toMap ever writes that column.
        Row expected = c.row;
        expected.remove(createdAtKey);
        Row written = c.roundTrip(c.row);
        // ASSERT returns from the whole test, so a mismatch here also skips the records later in
        // the table.
        ASSERT_EQ(written.contains(updatedAtKey), c.stampsUpdatedAt);
        if (c.stampsUpdatedAt) {
            // take() removes updated_at from the written row, so that after expected drops it too
            // the two key lists can match.
            const auto stamped = parseIsoDateTime(written.take(updatedAtKey).toString());
            ASSERT_TRUE(stamped.has_value());
            // qAbs allows the stamp to fall up to 60 seconds either side of the current local
            // time.
            EXPECT_LE(qAbs(stamped->secsTo(QDateTime::currentDateTime())), 60);
            expected.remove(updatedAtKey);
        }
        // Comparing whole key lists catches extra columns, which the value loop below would not
        // notice.
        EXPECT_EQ(written.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // Same storage type too: QVariant equality alone would let a bool pass for 0/1.
            const QVariant actual = written.value(it.key());
            EXPECT_TRUE(actual.metaType() == it.value().metaType() && actual == it.value())
                << it.key().toStdString() << ": " << ::testing::PrintToString(actual) << " instead of "
                << ::testing::PrintToString(it.value());
        }
    }
}

// A default-constructed record has no id, and toMap must leave the key out entirely rather than
// write any value for it.
TEST(RecordConversionTest, RecordsWithoutIdWriteNoIdKey) {
    const std::pair<const char*, Row> written[] = {
        {"Company", Company{}.toMap()},
        {"CompanyDefaults", CompanyDefaults{}.toMap()},
        {"Employee", Employee{}.toMap()},
        {"EmploymentRecord", EmploymentRecord{}.toMap()},
        {"Project", Project{}.toMap()},
        {"Subcontractor", Subcontractor{}.toMap()},
        {"SubcontractorCompanyLink", SubcontractorCompanyLink{}.toMap()},
    };
    for (const auto& [record, row] : written)
        EXPECT_FALSE(row.contains(QStringLiteral("id"))) << record;
}

// read wraps each record type's fromMap behind one signature, so different records can share one
// table.
struct BadRowCase {
    const char* record;
    std::function<void(const Row&)> read;
    Row row;
    const char* column;
    std::optional<QVariant> replacement; // none: the column is removed
};

// The result is discarded because only whether fromMap throws matters.
template <typename Record> void readRecord(const Row& row) {
    Record::fromMap(row);
}

TEST(RecordConversionTest, MissingWrongKindOrUnparsableValuesAreConversionErrors) {
    // The replacements cover each kind of fault. text("123.25") is text in a real column, and
    // integer(5) is an integer in a text column. text("3") is text in an id column, and 21.5 is a
    // real where an integer is needed. "2023-02-30" is a date that does not exist, and QVariant()
    // is a stored null in a required column.
    const BadRowCase cases[] = {
        {"Company", readRecord<Company>, companyRow(), "name", {}},
        {"Company", readRecord<Company>, companyRow(), "updated_at", {}},
        {"CompanyDefaults", readRecord<CompanyDefaults>, companyDefaultsRow(), "ssp_weekly_rate",
         text("123.25")},
        {"CompanyDefaults", readRecord<CompanyDefaults>, companyDefaultsRow(), "default_travel", QVariant()},
        {"CompanyDefaults", readRecord<CompanyDefaults>, companyDefaultsRow(), "effective_date", {}},
        {"Employee", readRecord<Employee>, employeeRow(), "last_name", {}},
        {"Employee", readRecord<Employee>, employeeRow(), "first_name", integer(5)},
        {"Employee", readRecord<Employee>, employeeRow(), "created_at", {}},
        {"EmploymentRecord", readRecord<EmploymentRecord>, employmentRecordRow(), "pay_rate", text("12.50")},
        {"EmploymentRecord", readRecord<EmploymentRecord>, employmentRecordRow(), "company_id", text("3")},
        {"EmploymentRecord", readRecord<EmploymentRecord>, employmentRecordRow(), "employee_id", 21.5},
        {"EmploymentRecord", readRecord<EmploymentRecord>, employmentRecordRow(), "start_date",
         text("2023-02-30")},
        {"EmploymentRecord", readRecord<EmploymentRecord>, employmentRecordRow(), "created_at", {}},
        {"Project", readRecord<Project>, projectRow(), "status", {}},
        {"Subcontractor", readRecord<Subcontractor>, subcontractorRow(), "entity_type", {}},
        {"SubcontractorCompanyLink",
         readRecord<SubcontractorCompanyLink>,
         subcontractorCompanyLinkRow(),
         "other_expenses",
         {}},
        {"AuditLogEntry", readRecord<AuditLogEntry>, auditLogRow(), "entity_type", {}},
        {"AuditLogEntry", readRecord<AuditLogEntry>, auditLogRow(), "entity_id", text("21")},
    };
    for (const BadRowCase& c : cases) {
        // The trace reads like "Employee.first_name", so a failure names both the record and the
        // column.
        SCOPED_TRACE(std::string(c.record) + "." + c.column);
        Row row = c.row;
        const QString column = QString::fromLatin1(c.column);
        // insert overwrites the fixture's value, and remove makes the column absent rather than
        // null.
        if (c.replacement)
            row.insert(column, *c.replacement);
        else
            row.remove(column);
        try {
            c.read(row);
            // This line is reached only if nothing was thrown. An exception of any other type
            // escapes the catch and fails the test.
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& error) {
            // The message must contain the column name, for example "pay_rate" when that value is
            // given as text.
            EXPECT_TRUE(error.message().contains(column)) << error.message().toStdString();
        }
    }
}

// Outside data can hold values no reader accepts. Where the record can do without the value, it is read as
// absent and the record notes the column, so that the row and everything else in it are still shown.
TEST(RecordConversionTest, UnreadableOptionalValuesReadAsAbsentAndAreNoted) {
    struct Case {
        const char* column;
        QVariant stored;
    };
    // A day-first date string and a bare integer year are both unreadable, even though the
    // fixture's date is valid.
    const Case employeeCases[] = {{"date_of_birth", text("29/02/1988")}, {"date_of_birth", integer(1988)}};
    for (const Case& c : employeeCases) {
        Row row = employeeRow();
        row.insert(QString::fromLatin1(c.column), c.stored);
        const Employee employee = Employee::fromMap(row);
        EXPECT_FALSE(employee.dateOfBirth.has_value());
        // age() depends on dateOfBirth, so it is absent as well.
        EXPECT_FALSE(employee.age().has_value());
        // The list holds exactly this one column, so no other column of the row was noted.
        EXPECT_EQ(employee.unreadable, QStringList{QStringLiteral("date_of_birth")});
        // The other columns are still read: lastName matches the value read from the untouched
        // row.
        EXPECT_EQ(employee.lastName, Employee::fromMap(employeeRow()).lastName);
    }
    // A fully readable row leaves the unreadable list empty.
    EXPECT_TRUE(Employee::fromMap(employeeRow()).unreadable.isEmpty());

    Row subcontractorValues = subcontractorRow();
    subcontractorValues.insert(QStringLiteral("public_liability_expiry"), text("soon"));
    subcontractorValues.insert(QStringLiteral("professional_indemnity_amount"), text("two million"));
    const Subcontractor subcontractor = Subcontractor::fromMap(subcontractorValues);
    EXPECT_FALSE(subcontractor.publicLiabilityExpiry.has_value());
    // An unreadable expiry gives the same status as no expiry at all.
    EXPECT_EQ(subcontractor.publicLiabilityStatus(), InsuranceStatus::none);
    EXPECT_FALSE(subcontractor.professionalIndemnityAmount.has_value());
    // The QStringList comparison is order-sensitive, so the columns must be noted in this order.
    EXPECT_EQ(subcontractor.unreadable, (QStringList{QStringLiteral("public_liability_expiry"),
                                                     QStringLiteral("professional_indemnity_amount")}));
    // The professional indemnity expiry sits next to the unreadable amount, yet it still reads as
    // in the clean row.
    EXPECT_EQ(subcontractor.professionalIndemnityExpiry,
              Subcontractor::fromMap(subcontractorRow()).professionalIndemnityExpiry);

    Row recordValues = employmentRecordRow();
    recordValues.insert(QStringLiteral("overtime_rate_multiplier"), text("time and a half"));
    recordValues.insert(QStringLiteral("end_date"), text("when the job ends"));
    const EmploymentRecord record = EmploymentRecord::fromMap(recordValues);
    // Both optional EmploymentRecord columns read as absent, and the required payRate is
    // unaffected.
    EXPECT_FALSE(record.overtimeRateMultiplier.has_value());
    EXPECT_FALSE(record.endDate.has_value());
    EXPECT_EQ(record.payRate, EmploymentRecord::fromMap(employmentRecordRow()).payRate);

    // Columns a record does not keep cost nothing at all.
    Row defaultsValues = companyDefaultsRow();
    // CompanyDefaults does not throw on a created_at it cannot parse, and its other values read as
    // before.
    defaultsValues.insert(QStringLiteral("created_at"), text("yesterday"));
    EXPECT_EQ(CompanyDefaults::fromMap(defaultsValues).employerNiRate,
              CompanyDefaults::fromMap(companyDefaultsRow()).employerNiRate);
    Row auditValues = auditLogRow();
    // For EmploymentRecord, text "3" in company_id is an error, yet AuditLogEntry reads the same
    // value without failing.
    auditValues.insert(QStringLiteral("company_id"), text("3"));
    EXPECT_EQ(AuditLogEntry::fromMap(auditValues).action, QStringLiteral("historical_record_updated"));
}

TEST(RecordConversionTest, EmploymentRecordWithoutRegularOvertimeColumnReadsZeroHours) {
    Row missing = employmentRecordRow();
    missing.remove(QStringLiteral("regular_overtime_hours_pw"));
    Row null = employmentRecordRow();
    null.insert(QStringLiteral("regular_overtime_hours_pw"), QVariant());
    // A missing column and a stored null both read as 0.0, and toMap writes it back as a double
    // 0.0 rather than as null.
    for (const Row& row : {missing, null}) {
        const EmploymentRecord record = EmploymentRecord::fromMap(row);
        EXPECT_EQ(record.regularOvertimeHoursPerWeek, 0.0);
        EXPECT_EQ(record.toMap().value(QStringLiteral("regular_overtime_hours_pw")), QVariant(0.0));
    }
}

TEST(RecordConversionTest, AuditLogEntryKeepsItsSixMembers) {
    Row sqliteDefaults = auditLogRow();
    // Nulls in company_id and field_name stand for a row where the table supplied the defaults.
    // fieldName then reads as absent.
    sqliteDefaults.insert(QStringLiteral("company_id"), QVariant());
    sqliteDefaults.insert(QStringLiteral("field_name"), QVariant());
    sqliteDefaults.insert(createdAtKey, text("2025-04-06 09:30:00"));

    const AuditLogEntry full = AuditLogEntry::fromMap(auditLogRow());
    EXPECT_EQ(full.action, QStringLiteral("historical_record_updated"));
    EXPECT_EQ(full.fieldName, QStringLiteral("pay_rate"));
    EXPECT_EQ(full.oldValue, QStringLiteral("12.5"));
    EXPECT_EQ(full.newValue, QStringLiteral("13.0"));
    EXPECT_EQ(full.notes, QStringLiteral("Pay corrected"));
    EXPECT_EQ(full.createdAt, QDateTime(QDate(2025, 4, 6), QTime(9, 30)));

    const AuditLogEntry defaulted = AuditLogEntry::fromMap(sqliteDefaults);
    EXPECT_FALSE(defaulted.fieldName.has_value());
    EXPECT_EQ(defaulted.createdAt, QDateTime(QDate(2025, 4, 6), QTime(9, 30), QTimeZone::utc()));
}

} // namespace
} // namespace vexlow::test

/*
 * Tests the rows:: reader functions. It checks which stored values count as true, that integers
 * pass as numbers but reals do not pass as ids, and that every reader gives the same value or the
 * same error whether its source is a Row map or a live RowCursor. Both sources come from one
 * in-memory SQLite connection and run the same SQL, so each pair of results covers the same stored
 * values. A final test stores fixture rows in a table without column types and checks that each
 * record built with fromCursor writes back the same map as one built with fromMap.
 */
#include "record_rows_fixture.h"

#include "core/database/row_cursor.h"
#include "core/errors.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/models/row_reader.h"
#include "core/models/sickness_record.h"
#include "core/utils/date_time.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Only a stored one, as integer 1 or real 1.0, is true. The values 2, -1.0 and a null are false,
// and so is an absent column.
TEST(RowReaderTest, BooleansAreTrueExactlyForOne) {
    const std::pair<QVariant, bool> cases[] = {
        {integer(1), true},  {1.0, true},         {integer(0), false},
        {QVariant(), false}, {integer(2), false}, {-1.0, false},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(rows::readBool(makeRow({{"flag", stored}}), "flag"), expected)
            << stored.toString().toStdString();
    EXPECT_FALSE(rows::readBool(Row(), "flag"));
}

// Integer 12 reads as the number 12.0, but the whole-valued real 3.0 is still rejected as an
// integer.
TEST(RowReaderTest, IntegersInRealColumnsReadAsNumbersButRealsAreNotIds) {
    const Row row = makeRow({{"pay_rate", integer(12)}, {"company_id", 3.0}});
    EXPECT_EQ(rows::requireNumber(row, "pay_rate"), 12.0);
    EXPECT_THROW(rows::requireInteger(row, "company_id"), ConversionError);
}

// Each reader's result on one stored value: the value as text, or the error it raises.
using Reader = std::function<QString(const rows::Source&)>;

// Writing "(none)" for an absent value lets a value, an absence and an error all compare as plain
// strings.
QString orNone(const std::optional<QString>& value) {
    return value.value_or(QStringLiteral("(none)"));
}

// Only ConversionError is turned into text, prefixed "error: ". Any other exception escapes and
// fails the test.
QString outcomeOf(const Reader& read, const rows::Source& source) {
    try {
        return read(source);
    } catch (const ConversionError& error) {
        return QStringLiteral("error: ") + error.message();
    }
}

// For each SELECT, the map is the first row of query(), and the cursor is stepped once onto the
// same row.
TEST(RowReaderTest, TheCursorReadsEveryStoredValueAsTheMapDoes) {
    const char* const column = "value";
    const std::pair<const char*, Reader> readers[] = {
        {"requireText", [&](const rows::Source& row) { return rows::requireText(row, column); }},
        {"optionalText", [&](const rows::Source& row) { return orNone(rows::optionalText(row, column)); }},
        {"requireNumber",
         [&](const rows::Source& row) { return QString::number(rows::requireNumber(row, column)); }},
        {"optionalNumber",
         [&](const rows::Source& row) {
             const std::optional<double> number = rows::optionalNumber(row, column);
             return orNone(number ? std::optional(QString::number(*number)) : std::nullopt);
         }},
        {"requireInteger",
         [&](const rows::Source& row) { return QString::number(rows::requireInteger(row, column)); }},
        {"optionalInteger",
         [&](const rows::Source& row) {
             const std::optional<qint64> number = rows::optionalInteger(row, column);
             return orNone(number ? std::optional(QString::number(*number)) : std::nullopt);
         }},
        {"readBool", [&](const rows::Source& row) { return QString::number(rows::readBool(row, column)); }},
        {"requireDate", [&](const rows::Source& row) { return toIsoLocal(rows::requireDate(row, column)); }},
        {"optionalDate",
         [&](const rows::Source& row) {
             const std::optional<QDateTime> date = rows::optionalDate(row, column);
             return orNone(date ? std::optional(toIsoLocal(*date)) : std::nullopt);
         }},
    };
    // SQL literals in every storage class, and a statement without the column at all.
    const char* const selects[] = {
        "1 AS value",
        "0 AS value",
        "2 AS value",
        "-7 AS value",
        "1.0 AS value",
        "12.5 AS value",
        "'abc' AS value",
        "'' AS value",
        "'2025-06-01' AS value",
        "'2025-06-01 09:30:00' AS value",
        "'2025-06-01T09:30:00.123456+01:00' AS value",
        "'2025-02-30' AS value",
        "NULL AS value",
        "x'0001' AS value",
        "1 AS other",
    };
    // ":memory:" gives a fresh empty database. The statements select only literals, so no table is
    // needed.
    SqliteConnection connection = SqliteConnection::open(QStringLiteral(":memory:"));
    for (const char* select : selects) {
        const QString sql = QStringLiteral("SELECT ") + QString::fromLatin1(select);
        const Row map = connection.query(sql).value(0);
        RowCursor cursor(connection, sql);
        ASSERT_TRUE(cursor.next());
        for (const auto& [name, read] : readers) {
            const QString fromMap = outcomeOf(read, map);
            EXPECT_EQ(outcomeOf(read, cursor), fromMap) << name << " of " << select;
            // Errors must also share a format that starts with the column name, as in "Column
            // value: ...".
            if (fromMap.startsWith(QStringLiteral("error"))) {
                EXPECT_TRUE(fromMap.startsWith(QStringLiteral("error: Column value: ")))
                    << fromMap.toStdString();
            }
        }
    }
}

// The row stored twice in a table without column types, so that SQLite keeps each value's own kind.
void storeTwice(SqliteConnection& connection, const Row& row) {
    // Columns are declared by name only, so SQLite keeps each value's own storage class. For
    // example, integer(3) stays an integer and 3250.5 stays a real.
    const QStringList columns = row.keys();
    connection.executeScript(
        QStringLiteral("CREATE TABLE stored (%1)").arg(columns.join(QStringLiteral(", "))));
    const QString insert =
        QStringLiteral("INSERT INTO stored VALUES (%1)")
            .arg(QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    // The same values are inserted twice, so the cursor must advance correctly past the first row.
    connection.execute(insert, row.values());
    connection.execute(insert, row.values());
}

// Every row of the table read by the cursor and by the map, written back out for comparison.
template <typename Record>
void expectSameRecords(const Row& row, const std::function<Row(const Record&)>& written) {
    SqliteConnection connection = SqliteConnection::open(QStringLiteral(":memory:"));
    storeTwice(connection, row);
    const QString sql = QStringLiteral("SELECT * FROM stored");
    const Rows maps = connection.query(sql);
    RowCursor cursor(connection, sql);
    // Each map row pairs with the cursor's next row, and after the last one the cursor must report
    // no more rows.
    for (const Row& map : maps) {
        ASSERT_TRUE(cursor.next());
        EXPECT_EQ(written(Record::fromCursor(cursor)), written(Record::fromMap(map)));
    }
    EXPECT_FALSE(cursor.next());
}

// updated_at is dropped because toMap stamps it with the current time, which can differ between
// the two calls being compared.
Row withoutUpdatedAt(Row row) {
    row.remove(QStringLiteral("updated_at"));
    return row;
}

TEST(RowReaderTest, RecordsReadFromTheCursorEqualThoseReadFromTheMap) {
    expectSameRecords<Employee>(employeeRow(), [](const Employee& e) { return withoutUpdatedAt(e.toMap()); });
    expectSameRecords<EmploymentRecord>(employmentRecordRow(),
                                        [](const EmploymentRecord& r) { return r.toMap(); });

    // The sickness row is built from a record's own toMap. id and qualifying_days are then added
    // to the row and also written back out through rows::stored, so that those two members are
    // compared as well.
    SicknessRecord sickness;
    sickness.employeeId = 3;
    sickness.companyId = 4;
    sickness.startDate = QDateTime(QDate(2026, 4, 6), QTime(0, 0));
    sickness.endDate = QDateTime(QDate(2026, 4, 10), QTime(0, 0));
    sickness.qualifyingWeekdays = {1, 3, 5};
    sickness.averageWeeklyEarnings = 350.0;
    sickness.amount = 49.3;
    sickness.sspDates = QList<QDateTime>{QDateTime(QDate(2026, 4, 8), QTime(0, 0))};
    Row sicknessRow = sickness.toMap();
    sicknessRow.insert(QStringLiteral("id"), integer(9));
    sicknessRow.insert(QStringLiteral("qualifying_days"), integer(3));
    expectSameRecords<SicknessRecord>(sicknessRow, [](const SicknessRecord& r) {
        Row written = withoutUpdatedAt(r.toMap());
        written.insert(QStringLiteral("id"), rows::stored(r.id));
        written.insert(QStringLiteral("qualifying_days"), rows::stored(r.qualifyingDays));
        return written;
    });
}

} // namespace
} // namespace vexlow::test

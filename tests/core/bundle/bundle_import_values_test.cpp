/*
 * Checks that an import tests every value against what the application's readers accept before
 * storing anything. These are dates, numbers, whole numbers, known codes, positive working days,
 * sickness spans and weekday lists. A failing value refuses the whole bundle with a message naming
 * the owning entry, table, column and value. secondCompany builds a valid company that each case
 * damages in one place, and rowsWritten snapshots every table an import writes, so a refusal can
 * be shown to change none of them. A second test checks that imported rows get updated_at in the
 * application's local ISO form, so that ordering by the stored text agrees with time.
 */
#include "bundle_fixture.h"

#include "core/bundle/bundle_service.h"
#include "core/database/record_writer.h"
#include "core/models/employee.h"
#include "core/utils/date_time.h"

#include <QRegularExpression>
#include <functional>

namespace vexlow::test {
namespace {

// Second Ltd with Finn Doe (one pay version, one absence), the subcontractor Sub Ltd and a saved calculation.
Json secondCompany() {
    Json entry = emptyCompanyEntry({{"id", 2}, {"name", "Second Ltd"}});
    // This date has milliseconds and no zone, while the sickness dates below end in "Z"; the good
    // document imports, so both forms are accepted.
    entry["defaults"].push_back({{"id", 1}, {"effective_date", "2025-04-06T00:00:00.000"}});
    // Finn's record carries every field a case damages: pay_type, pay_rate and
    // working_days_per_week. The absence runs Monday 6 to Friday 10 January 2025, matching five
    // qualifying days on weekdays 1 to 5.
    entry["employees"].push_back(
        {{"employee",
          {{"id", 1}, {"first_name", "Finn"}, {"last_name", "Doe"}, {"date_of_birth", "1990-05-17"}}},
         {"employment_records", Json::array({{{"id", 10},
                                              {"job_title", "Joiner"},
                                              {"pay_type", "hourly"},
                                              {"pay_rate", 15.5},
                                              {"working_days_per_week", 5},
                                              {"start_date", "2024-01-01"},
                                              {"effective_date", "2024-01-01"}}})},
         {"bonuses", Json::array()},
         {"sickness", Json::array({{{"id", 1},
                                    {"start_date", "2025-01-06T00:00:00.000Z"},
                                    {"end_date", "2025-01-10T00:00:00.000Z"},
                                    {"qualifying_weekdays", "1,2,3,4,5"},
                                    {"qualifying_days", 5},
                                    {"amount", 0},
                                    {"status", "estimate"}}})},
         {"notes", Json::array()},
         {"documents", Json::array()}});
    // The link's rate_type and pay_period are valid codes; two cases swap each one for an unknown
    // code.
    entry["subcontractors"].push_back({{"subcontractor",
                                        {{"id", 3},
                                         {"entity_type", "limited_company"},
                                         {"business_name", "Sub Ltd"},
                                         {"public_liability_expiry", "2026-01-31T00:00:00.000"}}},
                                       {"links", Json::array({{{"id", 4},
                                                               {"rate_type", "day_rate"},
                                                               {"rate_amount", 180},
                                                               {"pay_period", "per_job"},
                                                               {"effective_date", "2025-01-01"}}})},
                                       {"notes", Json::array()},
                                       {"documents", Json::array()}});
    // The label "Second joiner" is how refusals name this saved calculation.
    entry["quick_calculations"].push_back({{"id", 1}, {"label", "Second joiner"}, {"pay_rate", 15.0}});
    return entry;
}

// The rows of every table an import writes to, so that a refused bundle can be shown to leave none behind.
QList<qint64> rowsWritten() {
    // The table order is fixed, so two snapshots compare element by element. audit_log is
    // included, so a refusal that still wrote an audit row would show.
    QList<qint64> counts;
    for (const char* table : {"companies", "company_defaults", "employees", "employment_records",
                              "employee_sickness", "subcontractors", "quick_calculations", "audit_log"})
        counts.append(DatabaseFixture::rowsIn(table));
    return counts;
}

using BundleImportValuesTest = BundleFixture;

// Values that no reader of the application could read back are refused at the door, naming where they are,
// rather than stored for every screen to make do without them.
TEST_F(BundleImportValuesTest, AValueTheReadersCannotReadRefusesTheBundleWithNothingWritten) {
    // Seeding first gives non-empty tables, so an unchanged snapshot means something.
    seedCompanies();
    const Json good =
        documentWith(Json::array({emptyCompanyEntry({{"id", 1}, {"name", "First Ltd"}}), secondCompany()}));
    // Index 1 is Second Ltd, which follows First Ltd in the good document.
    const auto company = [](Json& d) -> Json& { return d["companies"][1]; };
    const auto finn = [&](Json& d) -> Json& { return company(d)["employees"][0]; };
    const auto record = [&](Json& d) -> Json& { return finn(d)["employment_records"][0]; };
    const auto absence = [&](Json& d) -> Json& { return finn(d)["sickness"][0]; };
    // Refusals name an employee by first and last name and by company; the last case shows what
    // happens when there is no name.
    const QString ofFinn = QStringLiteral("employee \"Finn Doe\" of company \"Second Ltd\" has ");

    struct Case {
        const char* name;
        std::function<void(Json&)> damage;
        QString refusal; // after "The bundle cannot be imported: "
    };
    // Refusals quote the value as text, numbers included, e.g. "4.5" and "0". Code refusals list
    // every allowed code in order. The unreadable sickness date wraps the reader's own message in
    // parentheses.
    const Case cases[] = {
        {"date of birth", [&](Json& d) { finn(d)["employee"]["date_of_birth"] = "not a date"; },
         ofFinn + QStringLiteral("employees.date_of_birth \"not a date\", which is not a date.")},
        {"insurance expiry",
         [&](Json& d) {
             // Subcontractors are named by business name, in the same pattern as employees.
             company(d)["subcontractors"][0]["subcontractor"]["public_liability_expiry"] = "garbage";
         },
         QStringLiteral("subcontractor \"Sub Ltd\" of company \"Second Ltd\" has "
                        "subcontractors.public_liability_expiry \"garbage\", which is not a date.")},
        {"defaults date", [&](Json& d) { company(d)["defaults"][0]["effective_date"] = "April"; },
         QStringLiteral(
             "company \"Second Ltd\" has company_defaults.effective_date \"April\", which is not a "
             "date.")},
        {"text in a number column", [&](Json& d) { record(d)["pay_rate"] = "twelve"; },
         ofFinn + QStringLiteral("employment_records.pay_rate \"twelve\", which is not a number.")},
        {"text in a saved calculation's number",
         [&](Json& d) { company(d)["quick_calculations"][0]["pay_rate"] = "lots"; },
         QStringLiteral("saved calculation \"Second joiner\" of company \"Second Ltd\" has "
                        "quick_calculations.pay_rate \"lots\", which is not a number.")},
        {"fraction in a whole-number column", [&](Json& d) { absence(d)["qualifying_days"] = 4.5; },
         ofFinn + QStringLiteral("employee_sickness.qualifying_days \"4.5\", which is not a whole number.")},
        {"unknown code", [&](Json& d) { record(d)["pay_type"] = "piecework"; },
         ofFinn + QStringLiteral("employment_records.pay_type \"piecework\", which is not one of hourly, "
                                 "salary, day_rate, lump_sum.")},
        {"unknown entity type",
         [&](Json& d) { company(d)["subcontractors"][0]["subcontractor"]["entity_type"] = "llp"; },
         QStringLiteral("subcontractor \"Sub Ltd\" of company \"Second Ltd\" has subcontractors.entity_type "
                        "\"llp\", which is not one of sole_trader, limited_company, partnership.")},
        {"unknown link rate type",
         [&](Json& d) { company(d)["subcontractors"][0]["links"][0]["rate_type"] = "daily"; },
         QStringLiteral("subcontractor \"Sub Ltd\" of company \"Second Ltd\" has "
                        "subcontractor_company_links.rate_type \"daily\", which is not one of hourly, "
                        "day_rate, fixed.")},
        {"unknown link pay period",
         [&](Json& d) { company(d)["subcontractors"][0]["links"][0]["pay_period"] = "yearly"; },
         QStringLiteral("subcontractor \"Sub Ltd\" of company \"Second Ltd\" has "
                        "subcontractor_company_links.pay_period \"yearly\", which is not one of weekly, "
                        "fortnightly, monthly, per_job.")},
        {"working days 0", [&](Json& d) { record(d)["working_days_per_week"] = 0; },
         ofFinn + QStringLiteral("employment_records.working_days_per_week \"0\", which must be above 0.")},
        {"defaults working days 0",
         [&](Json& d) { company(d)["defaults"][0]["default_working_days_per_week"] = 0; },
         QStringLiteral("company \"Second Ltd\" has company_defaults.default_working_days_per_week \"0\", "
                        "which must be above 0.")},
        {"absurd sickness span", [&](Json& d) { absence(d)["end_date"] = "2099-01-09T00:00:00.000Z"; },
         ofFinn + QStringLiteral("employee_sickness.end_date \"2099-01-09T00:00:00.000Z\" for an absence "
                                 "starting \"2025-01-06T00:00:00.000Z\", before its start or further from it "
                                 "than the sickness rules allow.")},
        {"sickness weekdays", [&](Json& d) { absence(d)["qualifying_weekdays"] = "0,1"; },
         ofFinn + QStringLiteral("employee_sickness.qualifying_weekdays \"0,1\", which is not a list of "
                                 "weekdays 1 to 7.")},
        {"unreadable sickness date", [&](Json& d) { absence(d)["start_date"] = "Monday"; },
         ofFinn + QStringLiteral("a sickness record that cannot be read (Column start_date: cannot read the "
                                 "date \"Monday\").")},
        {"an entry without a name",
         [&](Json& d) {
             // With an empty first name and a blank last name, the refusal below names the entry
             // by its bundle id, "employee 1", instead of by name.
             finn(d)["employee"]["first_name"] = "";
             finn(d)["employee"]["last_name"] = " ";
             // The bad date still triggers the refusal; the missing name only changes how the
             // entry is named.
             finn(d)["employee"]["date_of_birth"] = "soon";
         },
         QStringLiteral("employee 1 of company \"Second Ltd\" has employees.date_of_birth \"soon\", which is "
                        "not a date.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per case keeps each damage to one value.
        Json document = good;
        c.damage(document);
        // Taken per case, so an earlier case that wrongly wrote rows does not hide a later one.
        const QList<qint64> before = rowsWritten();

        // Every refusal carries the same prefix, followed by the case's own text.
        EXPECT_EQ(messageOf([&] { BundleService::importBundle(db(), document); }),
                  QStringLiteral("The bundle cannot be imported: ") + c.refusal);
        // All eight tables are unchanged, the audit log among them.
        EXPECT_EQ(rowsWritten(), before);
    }
    // The undamaged document imports, so each refusal came from its own damage.
    EXPECT_EQ(BundleService::importBundle(db(), good), 1) << "the undamaged document imports";
}

// "Most recently updated first" compares the stored texts; an imported row must be stamped as the
// application stamps its own, or it sorts among them by the form of its stamp rather than by its time.
TEST_F(BundleImportValuesTest, ImportedRowsAreStampedInTheApplicationsOwnForm) {
    // Eve is written directly with a stamp one minute old, in the toIsoLocal form, standing in the
    // table as a row the application saved itself.
    Employee eve;
    eve.firstName = QStringLiteral("Eve");
    eve.lastName = QStringLiteral("Early");
    Row earlier = eve.toMap();
    earlier.insert(QStringLiteral("updated_at"), toIsoLocal(QDateTime::currentDateTime().addSecs(-60)));
    insertRow(db(), QStringLiteral("employees"), earlier);

    // The bundle's entries carry no updated_at, so any stamp on the new rows is set by the import
    // itself.
    BundleService::importBundle(db(), documentWith(Json::array({secondCompany()})));

    // A date, "T", a time with exactly three fraction digits, and nothing after it: no "Z" and no
    // offset.
    const QRegularExpression localIso(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}$)"));
    // In each table, the row with the highest id is the one the import just wrote.
    for (const char* table : {"companies", "employees", "subcontractors"}) {
        const QString stamp =
            onlyRow(QStringLiteral("SELECT updated_at FROM %1 WHERE id = (SELECT MAX(id) FROM %1)")
                        .arg(QLatin1String(table)))
                .value(QStringLiteral("updated_at"))
                .toString();
        EXPECT_TRUE(localIso.match(stamp).hasMatch()) << table << ": " << stamp.toStdString();
        const std::optional<QDateTime> stamped = parseIsoDateTime(stamp);
        ASSERT_TRUE(stamped.has_value());
        // Within 30 seconds of now shows the stamp is the time of import.
        EXPECT_LE(qAbs(stamped->secsTo(QDateTime::currentDateTime())), 30) << table;
    }
    // Finn, stamped at import, must sort above Eve, stamped a minute earlier, when the stored
    // texts are compared.
    EXPECT_EQ(onlyRow(QStringLiteral("SELECT first_name FROM employees ORDER BY updated_at DESC LIMIT 1"))
                  .value(QStringLiteral("first_name")),
              QStringLiteral("Finn"));
}

} // namespace
} // namespace vexlow::test

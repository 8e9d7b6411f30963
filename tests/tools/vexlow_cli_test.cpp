/*
 * Runs vexlow-cli as a separate process for each case and checks what it prints. It covers the
 * calc command's cost breakdown from JSON on standard input, its periods and its refusals, and the
 * SSP estimate. It also covers the data commands (bundle, backup, export-csv, import employees,
 * restore, upgrade, period-cost, report and minimum-wage) on databases in a temporary folder.
 * Refusals are checked to exit with 2, print nothing on standard output, and write one line on
 * standard error that starts with vexlow-cli:. VexlowCliDataTest gives each test its own folder,
 * and the period-cost, report and damaged-data fixtures build on it in turn, each SetUp installing
 * the demo data and then changing it.
 */
#include "cli_run.h"
#include "core/database/legacy_schema_fixture.h"
#include "core/database/sqlite_connection.h"
#include "core/spreadsheet/xlsx_reader.h"
#include "support/pdf_read_back.h"
#include "support/unreadable_values.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vexlow {
namespace {

using test::CliRun;
using test::expectRefusal;
using test::runCli;
using test::writeLegacyDatabase;

using Json = nlohmann::ordered_json;

// £12 an hour for 40 hours over 5 days, 28 days holiday, 3 % qualifying pension between £6,240 and
// £50,270, NI 15 % above £5,000; no overtime, bonuses or overheads.
Json workedExample() {
    // With these inputs the base pay is 12 x 40 x 52 = 24,960, and the holiday is 28 days of 8
    // hours at 12 = 2,688, as the first calc test expects.
    return {{"payRate", 12},
            {"payType", "hourly"},
            {"payPeriod", "weekly"},
            {"contractedHoursPerWeek", 40},
            {"holidayCalcMethod", "fixed_days"},
            {"pensionBasis", "qualifying"},
            {"employerNiRate", 15},
            {"employerPensionPct", 3},
            {"holidayEntitlement", 28},
            {"niSecondaryThreshold", 5000},
            {"otherOverhead", 0},
            {"pensionLowerThreshold", 6240},
            {"pensionUpperThreshold", 50270},
            {"tools", 0},
            {"training", 0},
            {"travel", 0},
            {"uniformPpe", 0},
            {"workingDaysPerWeek", 5}};
}

// These are the keys calc prints, in the order it prints them. successfulResult compares that
// order too, and the period-cost breakdowns use every key except the last two.
const std::vector<std::string> kOutputKeys = {"basePay",
                                              "overtime",
                                              "employerNi",
                                              "pension",
                                              "holiday",
                                              "bonuses",
                                              "uniformPpe",
                                              "training",
                                              "tools",
                                              "recruitment",
                                              "travel",
                                              "otherOverhead",
                                              "sspCost",
                                              "normalPayReplacedBySsp",
                                              "unpaidSspEstimate",
                                              "unmatchedSspPaid",
                                              "totalCost",
                                              "costAboveBasePay"};

// A successful run: exit 0, nothing on standard error, one JSON object on one line with every key in order.
Json successfulResult(const CliRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    // The one newline must be the final character, so the whole result is a single line.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    const Json result = Json::parse(run.output);
    std::vector<std::string> keys;
    for (const auto& [key, value] : result.items()) {
        // Every value must be a JSON floating-point number, whole amounts included.
        EXPECT_TRUE(value.is_number_float()) << key;
        keys.push_back(key);
    }
    EXPECT_EQ(keys, kOutputKeys);
    return result;
}

TEST(VexlowCliTest, WorkedExamplePrintsTheAnnualBreakdown) {
    const CliRun run = runCli({QStringLiteral("calc")}, workedExample().dump());
    const Json result = successfulResult(run);
    // 24,960 = 12 x 40 x 52. NI is (24,960 - 5,000) x 15 % = 2,994, and pension is (24,960 -
    // 6,240) x 3 % = 561.60. The total of 31,203.60 is 6,243.60 above base pay, about 25.01 %.
    const Json expected = {{"basePay", 24960},     {"employerNi", 2994},
                           {"pension", 561.6},     {"holiday", 2688},
                           {"totalCost", 31203.6}, {"costAboveBasePay", 6243.6 / 24960 * 100}};
    for (const std::string& key : kOutputKeys) {
        // Keys the example leaves out, such as overtime or bonuses, must come out as 0.
        const double wanted = expected.contains(key) ? expected[key].get<double>() : 0.0;
        EXPECT_NEAR(result[key].get<double>(), wanted, 1e-9) << key;
    }
    // Whole amounts stay JSON numbers with a decimal point.
    EXPECT_NE(run.output.find("\"basePay\":24960.0,"), std::string::npos) << run.output;
}

TEST(VexlowCliTest, PeriodOptionRestatesEveryLine) {
    const struct {
        QStringList arguments;
        double basePay;
        double totalCost;
    } cases[] = {
        {{QStringLiteral("calc"), QStringLiteral("--period"), QStringLiteral("monthly")}, 2080, 2600.3},
        {{QStringLiteral("calc"), QStringLiteral("--period=weekly")}, 480, 31203.6 / 52},
        {{QStringLiteral("calc"), QStringLiteral("--period"), QStringLiteral("fortnightly")},
         960,
         31203.6 / 26},
        {{QStringLiteral("calc"), QStringLiteral("--period"), QStringLiteral("annual")}, 24960, 31203.6},
    };
    // Monthly is the annual figure over 12, fortnightly over 26 and weekly over 52, so 24,960 / 12
    // = 2,080 and 31,203.60 / 12 = 2,600.30.
    for (const auto& c : cases) {
        const Json result = successfulResult(runCli(c.arguments, workedExample().dump()));
        EXPECT_NEAR(result["basePay"].get<double>(), c.basePay, 1e-9)
            << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_NEAR(result["totalCost"].get<double>(), c.totalCost, 1e-9);
        // costAboveBasePay is a percentage, so it is the same in every period.
        EXPECT_NEAR(result["costAboveBasePay"].get<double>(), 6243.6 / 24960 * 100, 1e-9);
    }
}

TEST(VexlowCliTest, BonusLinesAndOptionalInputsEnterTheBreakdown) {
    Json input = workedExample();
    input["bonusLines"] = Json::array({
        {{"bonus_type", "fixed"}, {"bonus_amount", 100}, {"frequency", "quarterly"}},
        {{"bonus_type", "percentage"},
         {"bonus_amount", nullptr},
         {"bonus_percentage", 10},
         {"frequency", "monthly"},
         {"notes", "Christmas"}},
        {{"bonus_type", "fixed"}, {"frequency", "one_off"}},
    });
    input["overtimeHoursPerWeek"] = 5;
    input["overtimeRateMultiplier"] = nullptr; // null keeps the default 1.5
    input["isUnder21"] = true;
    input["recruitment"] = 500;
    input["sspCost"] = 100;
    const Json result = successfulResult(runCli({QStringLiteral("calc")}, input.dump()));
    // 5 hours a week at 1.5 x 12 over 52 weeks is 4,680.
    EXPECT_NEAR(result["overtime"].get<double>(), 1.5 * 12 * 5 * 52, 1e-9);
    // The employee is under 21, so no employer NI is charged although pay is above the threshold.
    EXPECT_NEAR(result["employerNi"].get<double>(), 0, 1e-9);
    // Pension now includes overtime: (24,960 + 4,680 - 6,240) x 3 % = 702.
    EXPECT_NEAR(result["pension"].get<double>(), (24960 + 4680 - 6240) * 0.03, 1e-9);
    // 100 a quarter is 400 a year, and 10 % of the 24,960 base pay is 2,496. The one-off line has
    // no amount and adds nothing.
    EXPECT_NEAR(result["bonuses"].get<double>(), 400 + 2496, 1e-9);
    EXPECT_NEAR(result["recruitment"].get<double>(), 500, 1e-9);
    EXPECT_NEAR(result["sspCost"].get<double>(), 100, 1e-9);
    // The total is base pay, overtime, pension 702, holiday 2,688, bonuses 2,896, recruitment 500
    // and SSP 100, which comes to 36,526 with NI at 0.
    EXPECT_NEAR(result["totalCost"].get<double>(), 24960 + 4680 + 702 + 2688 + 2896 + 500 + 100, 1e-9);
}

TEST(VexlowCliTest, HelpPrintsUsage) {
    // Help given on its own, after calc and after bundle prints the same usage to standard output
    // with exit code 0.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("calc"), QStringLiteral("-h")},
          QStringList{QStringLiteral("bundle"), QStringLiteral("--help")}}) {
        const CliRun run = runCli(arguments, "");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output.rfind("Usage: vexlow-cli <command>", 0), 0u) << run.output;
        EXPECT_NE(run.output.find("calc [--period weekly|fortnightly|monthly|annual]"), std::string::npos);
        EXPECT_NE(run.output.find("bundle import --db FILE --in FILE [--password-file FILE]"),
                  std::string::npos);
        EXPECT_NE(run.output.find("period-cost --db FILE --company ID --employee ID [--from yyyy-MM-dd] "
                                  "[--to yyyy-MM-dd]"),
                  std::string::npos);
        EXPECT_NE(run.output.find("report <kind> --db FILE --company ID"), std::string::npos);
        EXPECT_EQ(run.errors, "");
    }
}

// Returns the worked example with one key replaced or added, the starting point of most refusal
// cases.
Json changed(const char* key, Json value) {
    Json input = workedExample();
    input[key] = std::move(value);
    return input;
}

// Returns the worked example with one key removed, to reach the missing-key refusals.
Json without(const char* key) {
    Json input = workedExample();
    input.erase(key);
    return input;
}

TEST(VexlowCliTest, RefusalsExitTwoWithOneLineOnStandardError) {
    const QStringList calc = {QStringLiteral("calc")};
    const std::string example = workedExample().dump();
    // The cases cover the JSON input: missing, mistyped and unknown keys, also inside bonusLines.
    // They cover malformed input (cut short, two objects, empty, an array) and the lower pension
    // threshold above the upper one. With 0 working days the holiday result is not finite, and
    // that is refused too. The rest cover the command line: commands, subcommands, options, bare
    // values, a missing value and a repeated option.
    const struct {
        QStringList arguments;
        std::string input;
        std::string message;
    } cases[] = {
        {calc, without("payRate").dump(), "missing required key \"payRate\""},
        {calc, without("pensionBasis").dump(), "missing required key \"pensionBasis\""},
        {calc, changed("payRate", "12").dump(), "\"payRate\" must be a number, not string"},
        {calc, changed("tools", nullptr).dump(), "\"tools\" must be a number, not null"},
        {calc, changed("payType", 1).dump(), "\"payType\" must be a string, not number"},
        {calc, changed("isUnder21", 1).dump(), "\"isUnder21\" must be true or false, not number"},
        {calc, changed("overtimeHoursPerWeek", true).dump(), "\"overtimeHoursPerWeek\" must be a number"},
        {calc, changed("overtimeHours", 5).dump(), "unknown key \"overtimeHours\""},
        {calc, changed("bonusLines", Json::object()).dump(), "\"bonusLines\" must be an array, not object"},
        {calc, changed("bonusLines", {{{"bonus_type", "fixed"}}}).dump(),
         "missing required key \"bonusLines[0].frequency\""},
        {calc,
         changed("bonusLines", {{{"bonus_type", "fixed"}, {"frequency", "annual"}, {"bonus_amount", "9"}}})
             .dump(),
         "\"bonusLines[0].bonus_amount\" must be a number"},
        {calc,
         changed("bonusLines", {{{"bonus_type", "fixed"}, {"frequency", "annual"}, {"amount", 9}}}).dump(),
         "unknown key \"bonusLines[0].amount\""},
        {calc, example.substr(0, example.size() - 1), "malformed JSON input: parse error"},
        {calc, example + example, "malformed JSON input: parse error"},
        {calc, "", "malformed JSON input: parse error"},
        {calc, "[" + example + "]", "the input must be one JSON object, not array"},
        {calc, changed("pensionLowerThreshold", 50271).dump(),
         "Pension lower threshold must not exceed the upper threshold"},
        {calc, changed("workingDaysPerWeek", 0).dump(), "the result \"holiday\" is not a finite number"},
        {{}, example, "missing command"},
        {{QStringLiteral("estimate")}, example, "unknown command \"estimate\""},
        {{QStringLiteral("--verbose"), QStringLiteral("calc")}, example, "unknown option \"--verbose\""},
        {{QStringLiteral("calc"), QStringLiteral("--periods"), QStringLiteral("weekly")},
         example,
         "unknown option \"--periods\" for calc"},
        {{QStringLiteral("calc"), QStringLiteral("weekly")},
         example,
         "unexpected argument \"weekly\" for calc"},
        {{QStringLiteral("calc"), QStringLiteral("--period"), QStringLiteral("Monthly")},
         example,
         "invalid period \"Monthly\" (expected weekly, fortnightly, monthly or annual)"},
        {{QStringLiteral("calc"), QStringLiteral("--period")}, example, "option --period needs a value"},
        {{QStringLiteral("bundle")}, "", "missing subcommand for bundle (see vexlow-cli --help)"},
        {{QStringLiteral("demo"), QStringLiteral("wipe")}, "", "unknown subcommand \"wipe\" for demo"},
        {{QStringLiteral("calc"), QStringLiteral("--period=weekly"), QStringLiteral("--period=annual")},
         example,
         "option --period given more than once"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments, c.input);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, "");
        // The message only has to appear inside the line. The line itself must start with
        // vexlow-cli: and end with its single newline.
        EXPECT_EQ(run.errors.rfind("vexlow-cli: ", 0), 0u) << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    }
}

TEST(VexlowCliTest, SspEstimateFollowsTheSicknessRules) {
    const QStringList command = {QStringLiteral("ssp-estimate")};
    const Json week = {{"start", "2026-04-13"},
                       {"end", "2026-04-17"},
                       {"weekdays", {1, 2, 3, 4, 5}},
                       {"sspDates", {"2026-04-13", "2026-04-14", "2026-04-15", "2026-04-16", "2026-04-17"}}};
    Json twoDaysLowEarnings = week;
    twoDaysLowEarnings["sspDates"] = {"2026-04-13", "2026-04-14"};
    twoDaysLowEarnings["earnings"] = 100; // capped at 80 % of earnings: £16 a day

    // A full working week, Monday 13 to Friday 17 April 2026, gives 123.25, and two days at 16
    // give 32. Both print their amount with a decimal point. The refusals cover an end before the
    // start, a date outside the absence, missing weekdays, a date not in ISO form, and weekday 8.
    const struct {
        Json input;
        int exitCode;
        std::string output;
        std::string error;
    } cases[] = {
        {week, 0, "{\"amount\":123.25}\n", ""},
        {twoDaysLowEarnings, 0, "{\"amount\":32.0}\n", ""},
        {Json{{"start", "2026-04-17"}, {"end", "2026-04-13"}, {"weekdays", {1}}, {"sspDates", Json::array()}},
         2, "", "Enter a valid date range and working days."},
        {Json{
             {"start", "2026-04-13"}, {"end", "2026-04-17"}, {"weekdays", {1}}, {"sspDates", {"2026-04-20"}}},
         2, "", "Select only qualifying dates within this absence."},
        {Json{{"start", "2026-04-13"}, {"end", "2026-04-17"}, {"sspDates", Json::array()}}, 2, "",
         "missing required key \"weekdays\""},
        {Json{{"start", "13/04/2026"}, {"end", "2026-04-17"}, {"weekdays", {1}}, {"sspDates", Json::array()}},
         2, "", "key \"start\" holds \"13/04/2026\""},
        {Json{{"start", "2026-04-13"}, {"end", "2026-04-17"}, {"weekdays", {8}}, {"sspDates", Json::array()}},
         2, "", "key \"weekdays\" must be an array of weekday numbers 1 to 7"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(command, c.input.dump());
        SCOPED_TRACE(c.input.dump());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.output, c.output);
        EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
    }
}

// The data commands on files of their own temporary folder.
class VexlowCliDataTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_folder.filePath(QLatin1String(name)); }

    // first.db with the demo data set, and its first two companies in a bundle.
    void exportDemoBundle() {
        // demo install prints whether demo data is present. The bundle then holds companies 2 and
        // 1, with the password on standard input ended by a newline.
        ASSERT_EQ(runCli({QStringLiteral("demo"), QStringLiteral("install"), QStringLiteral("--db"),
                          path("first.db")},
                         "")
                      .output,
                  "{\"demoDataPresent\":true}\n");
        const CliRun run = runCli({QStringLiteral("bundle"), QStringLiteral("export"), QStringLiteral("--db"),
                                   path("first.db"), QStringLiteral("--companies"), QStringLiteral("2,1"),
                                   QStringLiteral("--out"), path("two.vxbundle")},
                                  kPassword + "\n");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        // The export's summary is kept so that later tests can compare inspect's output with it.
        m_exportOutput = run.output;
    }
    const std::string& exportOutput() const { return m_exportOutput; }

    static inline const std::string kPassword = "correct horse battery";

private:
    QTemporaryDir m_folder;
    std::string m_exportOutput;
};

// A table name cannot be bound as a query parameter, so it goes into the SQL text. Only the tests'
// fixed names are passed.
qint64 rowCount(const QString& databasePath, const char* table) {
    SqliteConnection connection = SqliteConnection::open(databasePath);
    return connection.query(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QLatin1String(table)))
        .first()
        .value(QStringLiteral("n"))
        .toLongLong();
}

TEST_F(VexlowCliDataTest, BundleCarriesCompaniesFromOneDatabaseFileToAnother) {
    exportDemoBundle();
    const std::string summary =
        "{\"companies\":[{\"displayName\":\"Merrow Electrical Services Ltd\",\"employees\":10,"
        "\"subcontractors\":1,\"projects\":3},{\"displayName\":\"Apexline Roofing Ltd\",\"employees\":10,"
        "\"subcontractors\":2,\"projects\":3}]}\n";
    // The summary lists the companies in the order given to --companies, company 2 before company
    // 1.
    EXPECT_EQ(exportOutput(), summary);

    const CliRun inspected = runCli(
        {QStringLiteral("bundle"), QStringLiteral("inspect"), QStringLiteral("--in"), path("two.vxbundle")},
        kPassword + "\r\n");
    EXPECT_EQ(inspected.exitCode, 0) << inspected.errors;
    EXPECT_EQ(inspected.output, summary);

    const CliRun imported =
        runCli({QStringLiteral("bundle"), QStringLiteral("import"), QStringLiteral("--db"), path("second.db"),
                QStringLiteral("--in"), path("two.vxbundle")},
               kPassword);
    EXPECT_EQ(imported.exitCode, 0) << imported.errors;
    // Both companies arrive in the new second.db: 10 + 10 employees and 3 + 3 projects, matching
    // the summary.
    EXPECT_EQ(imported.output, "{\"companiesImported\":2,\"employeesImported\":20}\n");
    EXPECT_EQ(rowCount(path("second.db"), "companies"), 2);
    EXPECT_EQ(rowCount(path("second.db"), "employees"), 20);
    EXPECT_EQ(rowCount(path("second.db"), "projects"), 6);
}

TEST_F(VexlowCliDataTest, PasswordsComeFromStandardInputOrAFileAndNeverFromTheCommandLine) {
    exportDemoBundle();
    const QStringList inspect = {QStringLiteral("bundle"), QStringLiteral("inspect"), QStringLiteral("--in"),
                                 path("two.vxbundle")};
    QFile passwordFile(path("password.txt"));
    ASSERT_TRUE(passwordFile.open(QIODevice::WriteOnly));
    // Only the first line of the file is the password. The check below gets the summary although
    // standard input holds a wrong password, so the file is the one used.
    passwordFile.write(QByteArray::fromStdString(kPassword + "\nsecond line\n"));
    passwordFile.close();
    EXPECT_EQ(runCli(inspect + QStringList{QStringLiteral("--password-file"), path("password.txt")}, "wrong")
                  .output,
              exportOutput());

    const std::string notAccepted =
        "option --password is not accepted: give the password on standard input or with --password-file";
    // A password that differs only in the case of its first letter is refused, so the comparison
    // is exact.
    expectRefusal(runCli(inspect, "Correct horse battery\n"), "Incorrect password or corrupted bundle file.");
    expectRefusal(runCli(inspect, ""), "Password is required.");
    // --password is refused both with a separate value and in the --password= form, even when
    // standard input holds the right password.
    expectRefusal(
        runCli(inspect + QStringList{QStringLiteral("--password"), QString::fromStdString(kPassword)}, ""),
        notAccepted);
    expectRefusal(
        runCli(inspect + QStringList{QStringLiteral("--password=") + QString::fromStdString(kPassword)},
               kPassword),
        notAccepted);
    expectRefusal(runCli({QStringLiteral("bundle"), QStringLiteral("inspect"), QStringLiteral("--in"),
                          path("first.db")},
                         kPassword),
                  "Not a valid Vexlow bundle file.");
    // seven77 is 7 characters, one short of the 8 required.
    expectRefusal(runCli({QStringLiteral("bundle"), QStringLiteral("export"), QStringLiteral("--db"),
                          path("first.db"), QStringLiteral("--companies"), QStringLiteral("1"),
                          QStringLiteral("--out"), path("short.vxbundle")},
                         "seven77"),
                  "Password must be at least 8 characters.");
    // A refused import creates no database file.
    expectRefusal(runCli({QStringLiteral("bundle"), QStringLiteral("import"), QStringLiteral("--db"),
                          path("new.db"), QStringLiteral("--in"), path("two.vxbundle")},
                         "wrong password"),
                  "Incorrect password or corrupted bundle file.");
    // Neither the refused import's database nor the refused export's bundle exists afterwards.
    EXPECT_FALSE(QFile::exists(path("new.db")));
    EXPECT_FALSE(QFile::exists(path("short.vxbundle")));
}

TEST_F(VexlowCliDataTest, BackupAndCsvExportWriteTheirFiles) {
    exportDemoBundle();
    const CliRun backup = runCli({QStringLiteral("backup"), QStringLiteral("--db"), path("first.db"),
                                  QStringLiteral("--out"), path("first.backup")},
                                 "");
    EXPECT_EQ(backup.exitCode, 0) << backup.errors;
    // The backup reports its size in bytes, which must match the file. The backup is itself an
    // SQLite database holding the demo's 100 employees.
    EXPECT_EQ(Json::parse(backup.output)["bytes"].get<qint64>(), QFile(path("first.backup")).size());
    EXPECT_EQ(rowCount(path("first.backup"), "employees"), 100);

    const CliRun csv = runCli({QStringLiteral("export-csv"), QStringLiteral("--db"), path("first.db"),
                               QStringLiteral("--company"), QStringLiteral("1"), QStringLiteral("--out"),
                               path("apexline.csv")},
                              "");
    EXPECT_EQ(csv.exitCode, 0) << csv.errors;
    EXPECT_EQ(csv.output, "{\"rows\":10}\n");
    QFile written(path("apexline.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    // Split on newlines, the file gives 11 pieces: the header and the 10 rows of the company, with
    // no newline after the last row.
    EXPECT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines.first().startsWith("Employee Number,First Name,")) << lines.first().toStdString();

    expectRefusal(
        runCli({QStringLiteral("export-csv"), QStringLiteral("--db"), path("first.db"),
                QStringLiteral("--company"), QStringLiteral("99"), QStringLiteral("--out"), path("none.csv")},
               ""),
        "there is no company with id 99");
    // A CSV file given as --db is refused as not an SQLite database, and the reason follows the
    // file name.
    expectRefusal(runCli({QStringLiteral("backup"), QStringLiteral("--db"), path("apexline.csv"),
                          QStringLiteral("--out"), path("none.backup")},
                         ""),
                  "cannot use \"" + path("apexline.csv").toStdString() +
                      "\" as the database: The file is not an SQLite database.");
    expectRefusal(runCli({QStringLiteral("backup"), QStringLiteral("--out"), path("none.backup")}, ""),
                  "missing option --db for backup");
}

// Imports the file into company 2, with flags such as --dry-run or --update-existing added at the
// end.
CliRun importEmployees(const QString& database, const QString& file, const QStringList& flags = {}) {
    return runCli(QStringList{QStringLiteral("import"), QStringLiteral("employees"), QStringLiteral("--db"),
                              database, QStringLiteral("--company"), QStringLiteral("2"),
                              QStringLiteral("--in"), file} +
                      flags,
                  "");
}

TEST_F(VexlowCliDataTest, ImportEmployeesPrintsEachRowsOutcomeAndWritesOnlyWhenAsked) {
    exportDemoBundle();
    ASSERT_EQ(runCli({QStringLiteral("export-csv"), QStringLiteral("--db"), path("first.db"),
                      QStringLiteral("--company"), QStringLiteral("1"), QStringLiteral("--out"),
                      path("apexline.csv")},
                     "")
                  .exitCode,
              0);
    // The CSV comes from company 1 and goes into company 2, so every row is new there. The count
    // before is compared after the dry run.
    const qint64 employeesBefore = rowCount(path("first.db"), "employees");

    const CliRun dryRun =
        importEmployees(path("first.db"), path("apexline.csv"), {QStringLiteral("--dry-run")});
    ASSERT_EQ(dryRun.exitCode, 0) << dryRun.errors;
    const Json planned = Json::parse(dryRun.output);
    EXPECT_FALSE(planned["imported"].get<bool>());
    EXPECT_EQ(planned["counts"]["new"], 10);
    // Rows are numbered as in the file with the header as row 1, so the first data row is 2.
    EXPECT_EQ(planned["rows"][0]["row"], 2);
    EXPECT_EQ(planned["rows"][0]["outcome"], "new");
    EXPECT_EQ(rowCount(path("first.db"), "employees"), employeesBefore);

    const CliRun imported = importEmployees(path("first.db"), path("apexline.csv"));
    ASSERT_EQ(imported.exitCode, 0) << imported.errors;
    EXPECT_TRUE(Json::parse(imported.output)["imported"].get<bool>());
    EXPECT_EQ(rowCount(path("first.db"), "employees"), employeesBefore + 10);

    // A second import skips all 10 rows as already present. With --update-existing they count as
    // unchanged, because nothing in them differs.
    EXPECT_EQ(Json::parse(importEmployees(path("first.db"), path("apexline.csv")).output)["counts"]["skip"],
              10);
    const Json again = Json::parse(
        importEmployees(path("first.db"), path("apexline.csv"), {QStringLiteral("--update-existing")})
            .output);
    EXPECT_EQ(again["counts"]["unchanged"], 10);

    QFile bad(path("bad.csv"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(
        "First name,Last name,Job title,Start date,Rate\nAda,Stone,Joiner,01/02/2024,12\nBo,,Joiner,x,12\n");
    bad.close();
    const Json mixed =
        Json::parse(importEmployees(path("first.db"), path("bad.csv"), {QStringLiteral("--dry-run")}).output);
    // Row 3 has two faults, the start date x and the empty last name, and both are reported in one
    // reason. Its name is the first name alone.
    EXPECT_EQ(mixed["rows"][1],
              (Json{{"row", 3},
                    {"outcome", "error"},
                    {"name", "Bo"},
                    {"reason", "Start date: \"x\" is not a date (dd/mm/yyyy); Last name: missing"}}));

    // first.db is an SQLite file, so it is neither CSV nor .xlsx.
    expectRefusal(importEmployees(path("first.db"), path("first.db")),
                  "The file is neither a CSV file nor an Excel workbook (.xlsx).");
    expectRefusal(importEmployees(path("first.db"), path("missing.csv")),
                  "The file cannot be read: No such file or directory.");
    QFile noPay(path("nopay.csv"));
    ASSERT_TRUE(noPay.open(QIODevice::WriteOnly));
    noPay.write("First name,Last name,Job title,Start date\nAda,Stone,Joiner,01/02/2024\n");
    noPay.close();
    // Without any pay column the whole import is refused, not just its rows.
    expectRefusal(importEmployees(path("first.db"), path("nopay.csv")),
                  "No column is chosen for: Pay (a pay rate, annual salary, hourly rate or day rate).");
}

TEST_F(VexlowCliDataTest, RestoreReplacesTheDatabaseAfterKeepingItAndUpgradeBringsOldFilesCurrent) {
    exportDemoBundle();
    ASSERT_EQ(runCli({QStringLiteral("backup"), QStringLiteral("--db"), path("first.db"),
                      QStringLiteral("--out"), path("first.backup")},
                     "")
                  .exitCode,
              0);
    const CliRun removed = runCli(
        {QStringLiteral("demo"), QStringLiteral("remove"), QStringLiteral("--db"), path("first.db")}, "");
    ASSERT_EQ(removed.exitCode, 0) << removed.errors;
    EXPECT_EQ(removed.errors, ""); // no progress line: standard error is not a terminal here

    // A bundle is not a database, so restore refuses it and first.db keeps its 0 employees from
    // demo remove.
    expectRefusal(runCli({QStringLiteral("restore"), QStringLiteral("--db"), path("first.db"),
                          QStringLiteral("--from"), path("two.vxbundle")},
                         ""),
                  "The file is not an SQLite database.");
    EXPECT_EQ(rowCount(path("first.db"), "employees"), 0);

    // This process has the file open, as the application would while a script restores it.
    SqliteConnection open = SqliteConnection::open(path("first.db"));
    const auto employeesSeenByOpen = [&] {
        return open.query(QStringLiteral("SELECT COUNT(*) AS n FROM employees"))
            .first()
            .value(QStringLiteral("n"))
            .toInt();
    };
    ASSERT_EQ(employeesSeenByOpen(), 0);
    // The restore runs while this process holds first.db open. Afterwards the open connection sees
    // the 100 restored employees and can still write.
    const CliRun restored = runCli({QStringLiteral("restore"), QStringLiteral("--db"), path("first.db"),
                                    QStringLiteral("--from"), path("first.backup")},
                                   "");
    ASSERT_EQ(restored.exitCode, 0) << restored.errors;
    EXPECT_EQ(rowCount(path("first.db"), "employees"), 100);
    const QString safetyCopy =
        QString::fromStdString(Json::parse(restored.output)["safetyCopy"].get<std::string>());
    // The safety copy lies beside the database, named after it, and keeps the state from before
    // the restore: 0 employees.
    EXPECT_TRUE(safetyCopy.startsWith(path("first.db") + QStringLiteral(".before-restore-")));
    EXPECT_EQ(rowCount(safetyCopy, "employees"), 0);
    EXPECT_EQ(employeesSeenByOpen(), 100);
    // A row written through the open connection lands in first.db, not in the safety copy.
    open.execute(QStringLiteral("INSERT INTO employees (first_name, last_name) VALUES ('Ada', 'Byron')"));
    EXPECT_EQ(rowCount(path("first.db"), "employees"), 101);
    EXPECT_EQ(rowCount(safetyCopy, "employees"), 0);

    // A schema version 1 database is upgraded to version 6 and ends with an empty
    // employee_sickness table. A file that does not exist is reported as version 0 and brought to
    // 6.
    writeLegacyDatabase(path("old.db"), 1);
    const CliRun upgraded = runCli({QStringLiteral("upgrade"), QStringLiteral("--db"), path("old.db")}, "");
    EXPECT_EQ(upgraded.output, "{\"fromVersion\":1,\"schemaVersion\":6}\n") << upgraded.errors;
    EXPECT_EQ(rowCount(path("old.db"), "employee_sickness"), 0);
    const CliRun created = runCli({QStringLiteral("upgrade"), QStringLiteral("--db"), path("new.db")}, "");
    EXPECT_EQ(created.output, "{\"fromVersion\":0,\"schemaVersion\":6}\n") << created.errors;
}

// ordered_json keeps the insertion order, so the keys come out in the order the command printed
// them.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// The demo's first employee (a salary since 15 January 2023) gets a pay rise to double from 1 July 2025.
class VexlowCliPeriodCostTest : public VexlowCliDataTest {
protected:
    void SetUp() override {
        ASSERT_EQ(runCli({QStringLiteral("demo"), QStringLiteral("install"), QStringLiteral("--db"),
                          path("first.db")},
                         "")
                      .exitCode,
                  0);
        SqliteConnection connection = SqliteConnection::open(path("first.db"));
        // Copies pay version 1 into a temporary table and sets its id to NULL so the insert gives
        // it a fresh one. The copy gets double the pay and starts on 1 July 2025. The old version
        // stops being current and the copy is inserted.
        connection.executeScript(QStringLiteral(
            "CREATE TEMP TABLE rise AS SELECT * FROM employment_records WHERE id = 1;"
            "UPDATE rise SET id = NULL, pay_rate = pay_rate * 2, effective_date = '2025-07-01T00:00:00.000';"
            "UPDATE employment_records SET is_current = 0 WHERE id = 1;"
            "INSERT INTO employment_records SELECT * FROM rise;"));
        // The new version's id is kept so that the second band's recordId can be checked.
        m_riseId = connection.lastInsertId();
    }

    CliRun periodCost(const QStringList& options) {
        return runCli(QStringList{QStringLiteral("period-cost"), QStringLiteral("--db"), path("first.db")} +
                          options,
                      "");
    }

    qint64 m_riseId = 0;
};

TEST_F(VexlowCliPeriodCostTest, PrintsOneBandPerPayVersionAndTheirSum) {
    const CliRun run = periodCost(
        {QStringLiteral("--company"), QStringLiteral("1"), QStringLiteral("--employee"), QStringLiteral("1"),
         QStringLiteral("--from"), QStringLiteral("2025-01-01"), QStringLiteral("--to=2025-12-31")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const Json result = Json::parse(run.output);
    EXPECT_EQ(keysOf(result), (std::vector<std::string>{"bands", "days", "total", "totalCost"}));
    // The breakdowns carry every output key except totalCost and costAboveBasePay.
    const std::vector<std::string> breakdownKeys(kOutputKeys.begin(), kOutputKeys.end() - 2);

    const Json& bands = result["bands"];
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(keysOf(bands[0]),
              (std::vector<std::string>{"recordId", "start", "end", "days", "breakdown", "totalCost"}));
    EXPECT_EQ(bands[0]["recordId"], 1);
    // 1 January to 30 June 2025 is 181 days and 1 July to 31 December is 184, 365 together. The
    // first band ends the day before the rise takes effect.
    EXPECT_EQ(bands[0]["start"], "2025-01-01");
    EXPECT_EQ(bands[0]["end"], "2025-06-30");
    EXPECT_EQ(bands[0]["days"], 181);
    EXPECT_EQ(bands[1]["recordId"], m_riseId);
    EXPECT_EQ(bands[1]["start"], "2025-07-01");
    EXPECT_EQ(bands[1]["end"], "2025-12-31");
    EXPECT_EQ(bands[1]["days"], 184);
    EXPECT_EQ(result["days"], 365);

    // Double the pay, each band for its own days.
    const double firstPerDay = bands[0]["breakdown"]["basePay"].get<double>() / 181;
    EXPECT_GT(firstPerDay, 0);
    EXPECT_NEAR(bands[1]["breakdown"]["basePay"].get<double>() / 184, 2 * firstPerDay, 1e-6);

    EXPECT_EQ(keysOf(result["total"]), breakdownKeys);
    double totalCost = 0;
    for (const Json& band : bands) {
        EXPECT_EQ(keysOf(band["breakdown"]), breakdownKeys);
        totalCost += band["totalCost"].get<double>();
    }
    // Each line of the total is the sum of the same line in the two bands.
    for (const std::string& key : breakdownKeys)
        EXPECT_NEAR(result["total"][key].get<double>(),
                    bands[0]["breakdown"][key].get<double>() + bands[1]["breakdown"][key].get<double>(), 1e-6)
            << key;
    EXPECT_NEAR(result["totalCost"].get<double>(), totalCost, 1e-6);
}

TEST_F(VexlowCliPeriodCostTest, OpenPeriodRunsFromTheFirstVersionToToday) {
    const CliRun run = periodCost({QStringLiteral("--company"), QStringLiteral("1"),
                                   QStringLiteral("--employee"), QStringLiteral("1")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Json bands = Json::parse(run.output)["bands"];
    ASSERT_EQ(bands.size(), 2u);
    // Without --from and --to, the first band starts on the first version's date and the last band
    // ends today.
    EXPECT_EQ(bands[0]["start"], "2023-01-15");
    EXPECT_EQ(bands[1]["end"], QDate::currentDate().toString(Qt::ISODate).toStdString());

    // An employee with no pay version at the company costs nothing over any period.
    const CliRun elsewhere = periodCost({QStringLiteral("--company"), QStringLiteral("2"),
                                         QStringLiteral("--employee"), QStringLiteral("1")});
    ASSERT_EQ(elsewhere.exitCode, 0) << elsewhere.errors;
    EXPECT_EQ(Json::parse(elsewhere.output)["bands"], Json::array());
    EXPECT_EQ(Json::parse(elsewhere.output)["totalCost"], 0.0);
}

TEST_F(VexlowCliPeriodCostTest, RefusesUnknownIdsBadDatesAndCompaniesWithoutDefaults) {
    {
        SqliteConnection connection = SqliteConnection::open(path("first.db"));
        // Company 3 loses its defaults so that the last case is refused.
        connection.execute(QStringLiteral("DELETE FROM company_defaults WHERE company_id = 3"));
    }
    const QString one = QStringLiteral("1");
    // 2025-02-30 is not a real date, and 31/12/2025 is not in ISO form. Both are refused with the
    // option named.
    const struct {
        QStringList options;
        std::string error;
    } cases[] = {
        {{QStringLiteral("--company"), QStringLiteral("99"), QStringLiteral("--employee"), one},
         "there is no company with id 99"},
        {{QStringLiteral("--company"), one, QStringLiteral("--employee"), QStringLiteral("9999")},
         "there is no employee with id 9999"},
        {{QStringLiteral("--company"), one, QStringLiteral("--employee"), QStringLiteral("x")},
         "\"x\" is not an employee id"},
        {{QStringLiteral("--company"), one}, "missing option --employee for period-cost"},
        {{QStringLiteral("--company"), one, QStringLiteral("--employee"), one, QStringLiteral("--from"),
          QStringLiteral("2025-02-30")},
         "\"2025-02-30\" for --from is not a date \"YYYY-MM-DD\""},
        {{QStringLiteral("--company"), one, QStringLiteral("--employee"), one, QStringLiteral("--to"),
          QStringLiteral("31/12/2025")},
         "\"31/12/2025\" for --to is not a date \"YYYY-MM-DD\""},
        {{QStringLiteral("--company"), one, QStringLiteral("--employee"), one, QStringLiteral("--from"),
          QStringLiteral("2025-06-02"), QStringLiteral("--to"), QStringLiteral("2025-06-01")},
         "the period starts after it ends (--from 2025-06-02, --to 2025-06-01)"},
        {{QStringLiteral("--company"), QStringLiteral("3"), QStringLiteral("--employee"), one},
         "company 3 has no defaults to cost with"},
    };
    for (const auto& c : cases)
        expectRefusal(periodCost(c.options), c.error);
}

// A damaged database file is refused by every command that takes --db, with the reason, and left exactly
// as it was: no tables written into it, no journal beside it.
TEST_F(VexlowCliDataTest, DamagedDatabaseFileIsRefusedWithTheReasonAndLeftAsItWas) {
    exportDemoBundle();
    // A fixed formula fills 100 KiB with varied bytes that are the same on every run.
    QByteArray noise(100 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    QFile demo(path("first.db"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    // SQLite's header intact, the pages after the first overwritten.
    QByteArray brokenPages = demo.readAll();
    demo.close();
    brokenPages.replace(4096, noise.size(), noise);

    const struct {
        QByteArray bytes;
        std::string reason;
    } damages[] = {
        {noise, "The file is not an SQLite database."},
        {brokenPages, "The file is damaged: "},
    };
    const QString damaged = path("damaged.db");
    // Every command that takes --db, each given a password on standard input where it asks for
    // one.
    const QList<std::pair<QStringList, std::string>> commands = {
        {{QStringLiteral("backup"), QStringLiteral("--out"), path("copy.backup")}, ""},
        {{QStringLiteral("export-csv"), QStringLiteral("--company"), QStringLiteral("1"),
          QStringLiteral("--out"), path("out.csv")},
         ""},
        {{QStringLiteral("bundle"), QStringLiteral("export"), QStringLiteral("--companies"),
          QStringLiteral("1"), QStringLiteral("--out"), path("out.vxbundle")},
         kPassword},
        {{QStringLiteral("bundle"), QStringLiteral("import"), QStringLiteral("--in"), path("two.vxbundle")},
         kPassword},
        {{QStringLiteral("demo"), QStringLiteral("install")}, ""},
        {{QStringLiteral("demo"), QStringLiteral("remove")}, ""},
        {{QStringLiteral("period-cost"), QStringLiteral("--company"), QStringLiteral("1"),
          QStringLiteral("--employee"), QStringLiteral("1")},
         ""},
    };
    for (const auto& damage : damages) {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage.bytes);
        file.close();
        for (const auto& [arguments, input] : commands) {
            SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString() + " / " + damage.reason);
            // --db is added after each command's own options.
            const CliRun run = runCli(arguments + QStringList{QStringLiteral("--db"), damaged}, input);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.output, "");
            const std::string expected =
                "vexlow-cli: cannot use \"" + damaged.toStdString() + "\" as the database: " + damage.reason;
            // Only the start of the message is compared, because for the damaged file the reason
            // goes on after its colon.
            EXPECT_EQ(run.errors.substr(0, expected.size()), expected) << run.errors;
            // After every command the file's bytes are unchanged, and no journal or WAL file
            // stands beside it.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), damage.bytes);
            file.close();
            EXPECT_FALSE(QFile::exists(damaged + QStringLiteral("-journal")));
            EXPECT_FALSE(QFile::exists(damaged + QStringLiteral("-wal")));
        }
    }
    // None of the commands wrote its output file.
    EXPECT_FALSE(QFile::exists(path("copy.backup")));
    EXPECT_FALSE(QFile::exists(path("out.csv")));
    EXPECT_FALSE(QFile::exists(path("out.vxbundle")));
}

// Documents of the demo data with the pay rise above, read back with pdftotext.
class VexlowCliReportTest : public VexlowCliPeriodCostTest {
protected:
    // Builds report, then the kind and its options, then --db and --company 1.
    CliRun report(const QStringList& arguments) {
        return runCli(QStringList{QStringLiteral("report")} + arguments +
                          QStringList{QStringLiteral("--db"), path("first.db"), QStringLiteral("--company"),
                                      QStringLiteral("1")},
                      "");
    }

    static QString pdfTextOf(const QString& file) {
        QFile pdf(file);
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly)) << file.toStdString();
        return test::pdfText(pdf.readAll());
    }
};

TEST_F(VexlowCliReportTest, WritesTheChosenDocumentAndPrintsItsPath) {
    const QString out = path("cost.pdf");
    const CliRun run =
        report({QStringLiteral("employee-cost"), QStringLiteral("--employee"), QStringLiteral("1"),
                QStringLiteral("--from"), QStringLiteral("2025-01-01"), QStringLiteral("--to"),
                QStringLiteral("2025-12-31"), QStringLiteral("--out"), out});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, out.toStdString() + "\n");
    EXPECT_EQ(run.errors, "");
    // The period spans both pay versions, so the document shows the first band ending on
    // 30/06/2025 and the rise starting on 01/07/2025 as current.
    test::expectInOrder(pdfTextOf(out),
                        {"Employee Cost Report", "01/01/2025", "31/12/2025", "Pay Rate Bands During Period",
                         "30/06/2025", "01/07/2025", "(current)", "TOTAL TRUE COST"});

    const CliRun list =
        report({QStringLiteral("company-list"), QStringLiteral("--out"), path("companies.pdf")});
    ASSERT_EQ(list.exitCode, 0) << list.errors;
    EXPECT_TRUE(pdfTextOf(path("companies.pdf")).contains(QStringLiteral("Company List")));
}

TEST_F(VexlowCliReportTest, EmployeeListAndTeamCostAlsoAsWorkbooks) {
    const CliRun list = report({QStringLiteral("employee-list"), QStringLiteral("--out"), path("list.xlsx")});
    ASSERT_EQ(list.exitCode, 0) << list.errors;
    EXPECT_EQ(list.output, path("list.xlsx").toStdString() + "\n");
    const SheetTable employees = readXlsx(path("list.xlsx"));
    EXPECT_EQ(employees.header.first(), QStringLiteral("Name"));
    EXPECT_EQ(employees.rows.size(), 10);

    const CliRun team = report({QStringLiteral("team-cost"), QStringLiteral("--out"), path("team.xlsx")});
    ASSERT_EQ(team.exitCode, 0) << team.errors;
    const SheetTable costs = readXlsx(path("team.xlsx"));
    // There are 11 rows: the 10 employees and a TOTAL row whose last cell must read as a number.
    EXPECT_EQ(costs.rows.size(), 11);
    EXPECT_EQ(costs.rows.last().cells.first(), QStringLiteral("TOTAL"));
    bool isNumber = false;
    static_cast<void>(costs.rows.last().cells.last().toDouble(&isNumber));
    EXPECT_TRUE(isNumber) << costs.rows.last().cells.last().toStdString();

    // rate-history asked for as .xlsx is refused, and no file is written.
    expectRefusal(report({QStringLiteral("rate-history"), QStringLiteral("--out"), path("x.xlsx")}),
                  "only the employee-list and team-cost reports can be written as .xlsx");
    EXPECT_FALSE(QFile::exists(path("x.xlsx")));
}

TEST_F(VexlowCliReportTest, RefusesUnknownKindsMissingTargetsAndEmptyDocuments) {
    const CliRun unknown = report({QStringLiteral("payroll"), QStringLiteral("--out"), path("x.pdf")});
    EXPECT_EQ(unknown.exitCode, 2);
    // The unknown kind's message goes on with the usage, which lists quick-calculation among the
    // kinds.
    EXPECT_EQ(unknown.errors.rfind(
                  "vexlow-cli: unknown report kind \"payroll\"; usage: vexlow-cli report <kind>", 0),
              0u)
        << unknown.errors;
    EXPECT_NE(unknown.errors.find("quick-calculation"), std::string::npos);

    const CliRun noTarget = report({QStringLiteral("team-cost")});
    EXPECT_EQ(noTarget.exitCode, 2);
    EXPECT_EQ(noTarget.errors.rfind("vexlow-cli: missing option --out for report; usage:", 0), 0u)
        << noTarget.errors;

    // employee-cost without --employee has nothing to report and writes no file.
    expectRefusal(report({QStringLiteral("employee-cost"), QStringLiteral("--out"), path("x.pdf")}),
                  "Nothing to report — check your selections.");
    expectRefusal(report({QStringLiteral("quick-calculation"), QStringLiteral("--calculation"),
                          QStringLiteral("999"), QStringLiteral("--out"), path("x.pdf")}),
                  "there is no saved calculation with id 999");
    EXPECT_FALSE(QFile::exists(path("x.pdf")));
}

// A demo company holding a date of birth, an insurance expiry and number columns no reader accepts: the
// documents still list everyone and say which value could not be read.
class VexlowCliDamagedDataTest : public VexlowCliReportTest {
protected:
    void SetUp() override {
        // The base SetUp installs the demo data and the pay rise first, and the unreadable values
        // are written on top.
        VexlowCliReportTest::SetUp();
        SqliteConnection connection = SqliteConnection::open(path("first.db"));
        test::writeUnreadableValues(connection, 1);
    }

    // Every value of the query's first column, with the spaces left out as the comparison leaves them out.
    QStringList namesOf(const char* sql) {
        SqliteConnection connection = SqliteConnection::open(path("first.db"));
        QStringList names;
        for (const Row& row : connection.query(QString::fromLatin1(sql)))
            names.append(withoutSpaces(row.first().toString()));
        return names;
    }

    static QString withoutSpaces(QString text) {
        // Removes every whitespace character, so a name broken over lines in the PDF matches the
        // name from the database.
        return text.remove(QRegularExpression(QStringLiteral("\\s")));
    }

    // The document's text read cell by cell, so that a name wrapped inside its cell reads whole.
    QString documentOf(const char* kind, const char* file) {
        const CliRun run = report({QLatin1String(kind), QStringLiteral("--out"), path(file)});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        QFile pdf(path(file));
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
        return withoutSpaces(test::pdfText(pdf.readAll(), false));
    }
};

TEST_F(VexlowCliDamagedDataTest, TeamCostAndSubcontractorReportsListEveryone) {
    const QString team = documentOf("team-cost", "team.pdf");
    // Names as the team document shows them: preferred name or else first name, then last name,
    // for active employees with a current pay version at company 1.
    const QStringList staff = namesOf(
        "SELECT DISTINCT COALESCE(e.preferred_name, e.first_name) || ' ' || e.last_name FROM employees e "
        "JOIN employment_records r ON r.employee_id = e.id WHERE r.company_id = 1 AND r.is_current = 1 "
        "AND e.is_active = 1");
    // At least two names must come back, so the loop checks more than one person.
    ASSERT_GT(staff.size(), 1);
    for (const QString& name : staff)
        EXPECT_TRUE(team.contains(name)) << name.toStdString();

    const QString subcontractors = documentOf("subcontractors", "subcontractors.pdf");
    // A business name for anything but a sole trader when one is set, otherwise first and last
    // name trimmed, for active subcontractors currently linked to company 1.
    const QStringList engaged = namesOf(
        "SELECT DISTINCT CASE WHEN s.entity_type <> 'sole_trader' AND s.business_name IS NOT NULL "
        "THEN s.business_name ELSE TRIM(COALESCE(s.first_name, '') || ' ' || COALESCE(s.last_name, '')) END "
        "FROM subcontractors s JOIN subcontractor_company_links l ON l.subcontractor_id = s.id "
        "WHERE l.company_id = 1 AND l.is_current = 1 AND s.is_active = 1");
    ASSERT_GT(engaged.size(), 1);
    for (const QString& name : engaged)
        EXPECT_TRUE(subcontractors.contains(name)) << name.toStdString();
    // The unreadable date is named in the document, here with its spaces removed.
    EXPECT_TRUE(subcontractors.contains(QStringLiteral("Unreadabledate")));
}

// The demo's one apprentice paid below the minimum wage, checked on a fixed day before and after the rates of
// the coming April are entered.
TEST_F(VexlowCliReportTest, MinimumWagePrintsEveryonesChecksAndTheDocumentListsThem) {
    SqliteConnection connection = SqliteConnection::open(path("first.db"));
    // value(0) is the first row found: the current apprentice version paid 9 an hour.
    const Row underpaid =
        connection
            .query(QStringLiteral("SELECT employee_id, company_id FROM employment_records "
                                  "WHERE pay_rate = 9 AND is_apprentice = 1 AND is_current = 1"))
            .value(0);
    const QString company = underpaid.value(QStringLiteral("company_id")).toString();
    const qint64 employeeId = underpaid.value(QStringLiteral("employee_id")).toLongLong();
    const QStringList command{QStringLiteral("minimum-wage"),
                              QStringLiteral("--db"),
                              path("first.db"),
                              QStringLiteral("--company"),
                              company,
                              QStringLiteral("--on"),
                              QStringLiteral("2026-12-15")};
    // Returns a null Json when the employee is not listed, so the comparisons after it fail.
    const auto findEmployee = [employeeId](const Json& result) {
        for (const Json& employee : result["employees"])
            if (employee["employeeId"] == employeeId)
                return employee;
        return Json();
    };

    const CliRun before = runCli(command, "");
    ASSERT_EQ(before.exitCode, 0) << before.errors;
    const Json result = Json::parse(before.output);
    EXPECT_EQ(keysOf(result), (std::vector<std::string>{"companyId", "on", "nextRateChange", "note",
                                                        "belowToday", "belowAtNextChange", "employees"}));
    EXPECT_EQ(result["on"], "2026-12-15");
    EXPECT_EQ(result["nextRateChange"], "2027-04-01");
    EXPECT_EQ(result["note"], "Rates from 1 April 2027 not entered yet — Settings › Statutory Rates");
    EXPECT_EQ(result["belowToday"], 1);
    EXPECT_EQ(result["employees"].size(), 10u);
    const Json apprentice = findEmployee(result);
    EXPECT_EQ(apprentice["jobTitle"], "Joinery Apprentice");
    EXPECT_EQ(apprentice["hourlyPay"], 9.0);
    // Aged 20, in the 18 to 20 band at 10.85, 9 an hour is 1.85 short, which is 3,848 a year over
    // 2,080 hours.
    EXPECT_EQ(
        apprentice["today"],
        Json::parse(R"({"date": "2026-12-15", "band": "18 to 20", "age": 20, "rate": 10.85, "margin": -1.85,
                              "outcome": "below", "shortPerHour": 1.85, "shortPerYear": 3848.0})"));
    EXPECT_EQ(apprentice["nextChange"]["label"], "from 1 April 2027");
    EXPECT_EQ(apprentice["nextChange"]["outcome"], "no_rates");

    // Entering rates from 1 April 2027 clears the note and lets the next change be checked against
    // a rate.
    connection.execute(QStringLiteral("INSERT INTO minimum_wage_rates (effective_from, rate_21_and_over, "
                                      "rate_18_to_20, rate_under_18, rate_apprentice) VALUES "
                                      "('2027-04-01T00:00:00.000', 13.2, 11.4, 8.5, 8.5)"));
    const CliRun after = runCli(command, "");
    ASSERT_EQ(after.exitCode, 0) << after.errors;
    const Json entered = Json::parse(after.output);
    EXPECT_EQ(entered["note"], nullptr);
    const Json next = findEmployee(entered)["nextChange"];
    EXPECT_EQ(next["reason"], "rate_change");
    EXPECT_EQ(next["rate"], 11.4);
    EXPECT_EQ(next["outcome"], "below");
    // 11.40 - 9 = 2.40 short an hour, and 2.40 x 2,080 = 4,992 a year.
    EXPECT_EQ(next["shortPerYear"], 4992.0);

    const CliRun document = runCli({QStringLiteral("report"), QStringLiteral("minimum-wage-check"),
                                    QStringLiteral("--db"), path("first.db"), QStringLiteral("--company"),
                                    company, QStringLiteral("--out"), path("mw.pdf")},
                                   "");
    ASSERT_EQ(document.exitCode, 0) << document.errors;
    test::expectInOrder(pdfTextOf(path("mw.pdf")),
                        {"Minimum Wage Check", "employees checked on", "Today,",
                         apprentice["name"].get<std::string>().c_str(), "Below:", "At the next change"});

    // Month 13 makes --on an invalid date, and it is refused.
    expectRefusal(
        runCli({QStringLiteral("minimum-wage"), QStringLiteral("--db"), path("first.db"),
                QStringLiteral("--company"), company, QStringLiteral("--on"), QStringLiteral("2026-13-01")},
               ""),
        "\"2026-13-01\" for --on is not a date \"YYYY-MM-DD\"");
}

} // namespace
} // namespace vexlow

#include <QProcess>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vexlow {
namespace {

using Json = nlohmann::ordered_json;

struct CliRun {
    int exitCode = -1;
    std::string output;
    std::string errors;
};

CliRun runCli(const QStringList& arguments, const std::string& input) {
    QProcess process;
    process.start(QString::fromUtf8(VEXLOW_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForStarted(10000));
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    CliRun run;
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput().toStdString();
    run.errors = process.readAllStandardError().toStdString();
    return run;
}

// £12 an hour for 40 hours over 5 days, 28 days holiday, 3 % qualifying pension between £6,240 and
// £50,270, NI 15 % above £5,000; no overtime, bonuses or overheads.
Json workedExample() {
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
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    const Json result = Json::parse(run.output);
    std::vector<std::string> keys;
    for (const auto& [key, value] : result.items()) {
        EXPECT_TRUE(value.is_number_float()) << key;
        keys.push_back(key);
    }
    EXPECT_EQ(keys, kOutputKeys);
    return result;
}

TEST(VexlowCliTest, WorkedExamplePrintsTheAnnualBreakdown) {
    const CliRun run = runCli({QStringLiteral("calc")}, workedExample().dump());
    const Json result = successfulResult(run);
    const Json expected = {{"basePay", 24960},     {"employerNi", 2994},
                           {"pension", 561.6},     {"holiday", 2688},
                           {"totalCost", 31203.6}, {"costAboveBasePay", 6243.6 / 24960 * 100}};
    for (const std::string& key : kOutputKeys) {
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
    for (const auto& c : cases) {
        const Json result = successfulResult(runCli(c.arguments, workedExample().dump()));
        EXPECT_NEAR(result["basePay"].get<double>(), c.basePay, 1e-9)
            << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_NEAR(result["totalCost"].get<double>(), c.totalCost, 1e-9);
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
    EXPECT_NEAR(result["overtime"].get<double>(), 1.5 * 12 * 5 * 52, 1e-9);
    EXPECT_NEAR(result["employerNi"].get<double>(), 0, 1e-9);
    EXPECT_NEAR(result["pension"].get<double>(), (24960 + 4680 - 6240) * 0.03, 1e-9);
    EXPECT_NEAR(result["bonuses"].get<double>(), 400 + 2496, 1e-9);
    EXPECT_NEAR(result["recruitment"].get<double>(), 500, 1e-9);
    EXPECT_NEAR(result["sspCost"].get<double>(), 100, 1e-9);
    EXPECT_NEAR(result["totalCost"].get<double>(), 24960 + 4680 + 702 + 2688 + 2896 + 500 + 100, 1e-9);
}

TEST(VexlowCliTest, HelpPrintsUsage) {
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("calc"), QStringLiteral("-h")}}) {
        const CliRun run = runCli(arguments, "");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output.rfind("Usage: vexlow-cli <command>", 0), 0u) << run.output;
        EXPECT_NE(run.output.find("calc [--period weekly|fortnightly|monthly|annual]"), std::string::npos);
        EXPECT_EQ(run.errors, "");
    }
}

Json changed(const char* key, Json value) {
    Json input = workedExample();
    input[key] = std::move(value);
    return input;
}

Json without(const char* key) {
    Json input = workedExample();
    input.erase(key);
    return input;
}

TEST(VexlowCliTest, RefusalsExitTwoWithOneLineOnStandardError) {
    const QStringList calc = {QStringLiteral("calc")};
    const std::string example = workedExample().dump();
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
        {{QStringLiteral("calc"), QStringLiteral("--period=weekly"), QStringLiteral("--period=annual")},
         example,
         "option --period given more than once"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments, c.input);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, "");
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

    const struct {
        Json input;
        int exitCode;
        std::string output;
        std::string error;
    } cases[] = {
        {week, 0, "{\"amount\":123.25}\n", ""},
        {twoDaysLowEarnings, 0, "{\"amount\":32.0}\n", ""},
        {Json{{"start", "2026-04-17"}, {"end", "2026-04-13"}, {"weekdays", {1}}, {"sspDates", Json::array()}}, 2, "",
         "Enter a valid date range and working days."},
        {Json{{"start", "2026-04-13"}, {"end", "2026-04-17"}, {"weekdays", {1}}, {"sspDates", {"2026-04-20"}}}, 2, "",
         "Select only qualifying dates within this absence."},
        {Json{{"start", "2026-04-13"}, {"end", "2026-04-17"}, {"sspDates", Json::array()}}, 2, "",
         "missing required key \"weekdays\""},
        {Json{{"start", "13/04/2026"}, {"end", "2026-04-17"}, {"weekdays", {1}}, {"sspDates", Json::array()}}, 2, "",
         "key \"start\" holds \"13/04/2026\""},
        {Json{{"start", "2026-04-13"}, {"end", "2026-04-17"}, {"weekdays", {8}}, {"sspDates", Json::array()}}, 2, "",
         "key \"weekdays\" must be an array of weekday numbers 1 to 7"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(command, c.input.dump());
        SCOPED_TRACE(c.input.dump());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.output, c.output);
        EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
    }
}

} // namespace
} // namespace vexlow

/*
 * Runs the forecast command of vexlow-cli against a newly installed demo database and reads its
 * JSON output. Each test's fixture installs the demo data into its own temporary folder, and
 * forecast() adds --db and --company before the case's options. The tests check that the causes of
 * every employee and of every total add up to its difference to the penny. They also check that
 * the minimum-wage cause stays at zero until rates for the coming change are entered, and the
 * exact wording of each refusal.
 */
#include "cli_run.h"
#include "core/database/sqlite_connection.h"
#include "support/minimum_wage_setup.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace vexlow::test {
namespace {

using Json = nlohmann::ordered_json;

// Turning pounds into whole pence before adding keeps the sums exact, so 5356.80 becomes 535680
// and totals compare as integers.
qint64 pence(const Json& pounds) {
    return std::llround(pounds.get<double>() * 100);
}

// The causes of a figures object add up to its difference, to the penny.
void expectCausesAddUp(const Json& figures) {
    qint64 causes = 0;
    for (const auto& [key, amount] : figures["causes"].items())
        causes += pence(amount);
    EXPECT_EQ(causes, pence(figures["difference"]));
    // The second rule ties the three figures together: onDate 1,100.50 less today 1,000.00 must be
    // the difference 100.50.
    EXPECT_EQ(pence(figures["onDate"]) - pence(figures["today"]), pence(figures["difference"]));
}

class ForecastCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from the demo data set in a fresh temporary folder, and stops here if
        // the install does not exit with 0.
        ASSERT_EQ(
            runCli({QStringLiteral("demo"), QStringLiteral("install"), QStringLiteral("--db"), database()},
                   "")
                .exitCode,
            0);
    }

    QString database() const { return m_folder.filePath(QStringLiteral("demo.db")); }

    CliRun forecast(const QString& company, const QStringList& options) {
        return runCli(QStringList{QStringLiteral("forecast"), QStringLiteral("--db"), database(),
                                  QStringLiteral("--company"), company} +
                          options,
                      "");
    }

    QTemporaryDir m_folder;
};

// The demo's electrical company: Amelia Thornbury's £20 an hour rises by £2, 2 x 2,678.40 = 5,356.80 a year.
TEST_F(ForecastCliTest, PrintsEachEmployeesCausesAndTheTotals) {
    const CliRun run = forecast(QStringLiteral("2"), {QStringLiteral("--raise"), QStringLiteral("10")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Json result = Json::parse(run.output);
    const QDate day = QDate::currentDate();
    // The default forecast date is 6 April. This year's is used while it is still ahead, otherwise
    // next year's. On 6 April itself april > day is false, so next year's is expected.
    const QDate april(day.year(), 4, 6);
    EXPECT_EQ(result["on"], (april > day ? april : april.addYears(1)).toString(Qt::ISODate).toStdString());
    EXPECT_EQ(result["raisePct"], 10.0);
    EXPECT_EQ(result["minimumWage"], false);
    EXPECT_EQ(result["note"], nullptr);
    ASSERT_EQ(result["employees"].size(), 10u);

    qint64 today = 0;
    qint64 onDate = 0;
    for (const Json& employee : result["employees"]) {
        expectCausesAddUp(employee);
        today += pence(employee["today"]);
        onDate += pence(employee["onDate"]);
        if (employee["name"] == "Amelia Thornbury") {
            EXPECT_EQ(employee["causes"]["payRise"], 5356.80);
            EXPECT_EQ(employee["raisePct"], 10.0);
        }
    }
    const Json& annual = result["totals"]["annual"];
    EXPECT_EQ(pence(annual["today"]), today);
    EXPECT_EQ(pence(annual["onDate"]), onDate);
    expectCausesAddUp(annual);
    expectCausesAddUp(result["totals"]["monthly"]);
    // The monthly difference is checked against the annual difference divided by 12 within 0.05,
    // not exactly.
    EXPECT_NEAR(result["totals"]["monthly"]["difference"].get<double>(),
                annual["difference"].get<double>() / 12, 0.05);
}

// The joinery company's apprentice is paid £9 an hour: below every band's rate the demo holds.
TEST_F(ForecastCliTest, RaisesPayToTheMinimumWageOnceItsRatesAreEntered) {
    const QStringList options{QStringLiteral("--minimum-wage")};
    const Json missing = Json::parse(forecast(QStringLiteral("5"), options).output);
    EXPECT_EQ(missing["minimumWage"], true);
    EXPECT_EQ(missing["note"], "Rates from 1 April 2027 not entered yet — Settings › Statutory Rates");
    EXPECT_EQ(missing["totals"]["annual"]["causes"]["minimumWage"], 0.0);

    {
        // The connection is used only to enter the rates, and is scoped to this block so it is not
        // held while the command runs again in its own process.
        SqliteConnection connection = SqliteConnection::open(database());
        enterSteadyMinimumWageRates(connection, 12.71, 10.85, 8.0, 8.0);
    }
    const Json entered = Json::parse(forecast(QStringLiteral("5"), options).output);
    EXPECT_EQ(entered["note"], nullptr);
    EXPECT_GT(entered["totals"]["annual"]["causes"]["minimumWage"].get<double>(), 0);
    expectCausesAddUp(entered["totals"]["annual"]);
}

TEST_F(ForecastCliTest, RefusesWhatItCannotForecast) {
    const struct {
        QStringList options;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--raise"), QStringLiteral("-150")},
         "\"-150\" for --raise: A pay rise must be above -100 % and at most 1,000 %."},
        {{QStringLiteral("--raise"), QStringLiteral("ten")},
         "\"ten\" for --raise: Enter the pay rise as a number of percent."},
        {{QStringLiteral("--on"), QStringLiteral("2020-01-01")}, "The forecast date cannot be in the past."},
        {{QStringLiteral("--minimum-wage=yes")}, "unknown option \"--minimum-wage=yes\" for forecast"},
    };
    // Every case runs against company 2, which exists, so each refusal comes from the option. The
    // unknown company 99 is then refused with no options at all.
    for (const auto& c : cases)
        expectRefusal(forecast(QStringLiteral("2"), c.options), c.message);
    expectRefusal(forecast(QStringLiteral("99"), {}), "there is no company with id 99");
}

} // namespace
} // namespace vexlow::test

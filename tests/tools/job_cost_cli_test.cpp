/*
 * Runs the job-cost command of vexlow-cli against the demo data set. It checks the JSON for a
 * piece of work: the candidates compared, their costs and the break-even sentence, followed by a
 * set of refusals. The fixture installs the demo database and reads the id of the subcontractor
 * with the last name Lakhani, which the cases pass to --subcontractor. jobCost() always fixes
 * --company 2.
 */
#include "cli_run.h"
#include "core/database/sqlite_connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vexlow::test {
namespace {

using Json = nlohmann::ordered_json;

// The demo's electrical company (2) with its four electricians, at £24, £23, £22 and £20 an hour with £450,
// £450, £400 and £400 of tools and £850 of other overheads each, and Lakhani Electrical at £45 an hour.
class JobCostCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(
            runCli({QStringLiteral("demo"), QStringLiteral("install"), QStringLiteral("--db"), database()},
                   "")
                .exitCode,
            0);
        SqliteConnection connection = SqliteConnection::open(database());
        // The id is whatever the demo install gave that row. It is read from the first result row
        // and passed on as text.
        m_lakhani =
            connection.query(QStringLiteral("SELECT id FROM subcontractors WHERE last_name = 'Lakhani'"))
                .first()
                .value(QStringLiteral("id"))
                .toString();
    }

    QString database() const { return m_folder.filePath(QStringLiteral("demo.db")); }

    CliRun jobCost(const QStringList& options) {
        return runCli(QStringList{QStringLiteral("job-cost"), QStringLiteral("--db"), database(),
                                  QStringLiteral("--company"), QStringLiteral("2")} +
                          options,
                      "");
    }

    QTemporaryDir m_folder;
    QString m_lakhani;
};

// Each electrician costs 2,678.40 x rate - 87.20 + tools a year: 64,644.40, 61,966.00, 59,237.60 and
// 53,880.80, 239,728.80 together over 4 x 1,856 productive hours.
TEST_F(JobCostCliTest, PrintsTheCandidatesCheapestFirstAndTheBreakEven) {
    const CliRun run =
        jobCost({QStringLiteral("--hours"), QStringLiteral("80"), QStringLiteral("--job-title"),
                 QStringLiteral("Electrician"), QStringLiteral("--subcontractor"), m_lakhani,
                 QStringLiteral("--vat-reclaimed"), QStringLiteral("yes"), QStringLiteral("--start"),
                 QStringLiteral("2026-03-02")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Json result = Json::parse(run.output);
    EXPECT_EQ(result["hours"], 80.0);
    // 80 hours make 10 days of 8 hours. Starting on Monday 2 March 2026, the work ends on Friday
    // 13 March, with the weekend in between not counted.
    EXPECT_EQ(result["days"], 10.0);
    EXPECT_EQ(result["end"], "2026-03-13");
    EXPECT_EQ(result["vatReclaimed"], true);
    ASSERT_EQ(result["candidates"].size(), 2u);
    const Json& electricians = result["candidates"][0];
    EXPECT_EQ(electricians["kind"], "jobTitle");
    EXPECT_EQ(electricians["name"], "Electrician (4 employees)");
    // The job-title candidate pools all four electricians. 239,728.80 over 7,424 productive hours
    // is about 32.29 an hour, and 80 hours of that is about 2,583.28, cheaper than the
    // subcontractor's 3,600, which is why it comes first.
    EXPECT_NEAR(electricians["cost"].get<double>(), 239728.80 / (4 * 1856) * 80, 1e-6);
    // The annual cost is the mean of the four: 239,728.80 / 4 = 59,932.20.
    EXPECT_NEAR(electricians["annualCost"].get<double>(), 59932.20, 1e-6);
    const Json& lakhani = result["candidates"][1];
    EXPECT_EQ(lakhani["kind"], "subcontractor");
    // At 45 an hour, 80 hours cost 3,600. No VAT is added because it is reclaimed.
    EXPECT_EQ(lakhani["cost"], 3600.0);
    EXPECT_EQ(lakhani["vat"], 0.0);
    // 59,932.20 / 45 = 1,331.8 hours a year.
    ASSERT_EQ(result["breakEvens"].size(), 1u);
    // The sentence gives whole hours, 1,332 a year and 26 a week, and names the subcontractor
    // rather than the job title.
    EXPECT_EQ(result["breakEvens"][0]["sentence"],
              "Above 1,332 hours a year (26 a week) your own electrician costs less than Priya Lakhani.");
    EXPECT_NE(result["note"].get<std::string>().find("CIS"), std::string::npos);

    const CliRun withVat =
        jobCost({QStringLiteral("--days"), QStringLiteral("10"), QStringLiteral("--subcontractor"), m_lakhani,
                 QStringLiteral("--vat-reclaimed=no")});
    ASSERT_EQ(withVat.exitCode, 0) << withVat.errors;
    // With VAT not reclaimed, 10 days of 8 hours at 45 is 3,600 plus 720, which makes 4,320. The
    // subcontractor is the only candidate, so it is at index 0. The option is given in its
    // --vat-reclaimed=no form.
    EXPECT_EQ(Json::parse(withVat.output)["candidates"][0]["cost"], 4320.0);
}

TEST_F(JobCostCliTest, RefusesWorkOfNoHoursAndCandidatesOfNoStanding) {
    const struct {
        QStringList options;
        std::string error;
    } cases[] = {
        {{QStringLiteral("--subcontractor"), m_lakhani}, "missing option --hours (or --days) for job-cost"},
        {{QStringLiteral("--hours"), QStringLiteral("0"), QStringLiteral("--subcontractor"), m_lakhani},
         "\"0\" for --hours is not a number above 0"},
        {{QStringLiteral("--hours"), QStringLiteral("8"), QStringLiteral("--days"), QStringLiteral("1")},
         "give the work as --hours or as --days, not both"},
        {{QStringLiteral("--hours"), QStringLiteral("8")},
         "Choose at least one employee or subcontractor to compare."},
        {{QStringLiteral("--hours"), QStringLiteral("8"), QStringLiteral("--employee"), QStringLiteral("1")},
         "Employee 1 is not an active employee of the company."},
        {{QStringLiteral("--hours"), QStringLiteral("8"), QStringLiteral("--subcontractor"),
          QStringLiteral("999")},
         "there is no subcontractor with id 999"},
        {{QStringLiteral("--hours"), QStringLiteral("8"), QStringLiteral("--subcontractor"), m_lakhani,
          QStringLiteral("--vat-reclaimed"), QStringLiteral("maybe")},
         "\"maybe\" for --vat-reclaimed is not yes or no"},
    };
    // Each case changes one thing: hours missing, hours of 0, both hours and days, no candidate,
    // employee 1 who is not active at company 2, an unknown subcontractor, and a VAT answer that
    // is neither yes nor no.
    for (const auto& c : cases)
        expectRefusal(jobCost(c.options), c.error);
}

} // namespace
} // namespace vexlow::test

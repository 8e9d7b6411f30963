/*
 * Hand-worked checks of the job costing helpers: JobWork day counts and end dates,
 * subcontractorJobCost for each rate type with expenses and VAT, breakEvenHoursPerYear with its
 * sentence, and sameTrade matching of job titles to trades. The cost and break-even tables share
 * one 80-hour job. The break-even test turns each job's total cost into an hourly figure by
 * dividing by 80, then divides the employee's annual cost by that figure.
 */
#include "core/productive_time/break_even.h"
#include "core/productive_time/job_work.h"
#include "core/productive_time/subcontractor_job_cost.h"
#include "core/productive_time/trade_match.h"

#include <gtest/gtest.h>

namespace vexlow {
namespace {

// 80 hours from Monday 1 September 2025 at 8 hours a day over a five-day week: 10 working days.
JobWork eightyHours() {
    // Fields in order: total hours, hours per day, working days per week, first day.
    return {80, 8, 5, QDate(2025, 9, 1)};
}

// Sets only the rate type, rate and VAT rate, leaving every expense at its default; VAT defaults
// to 20 %.
SubcontractorCompanyLink link(const char* rateType, double rate, double vatRate = 20) {
    SubcontractorCompanyLink terms;
    terms.rateType = QString::fromLatin1(rateType);
    terms.rateAmount = rate;
    terms.vatRate = vatRate;
    return terms;
}

TEST(JobWorkTest, DaysAndTheLastDayFollowTheCompanysWeek) {
    EXPECT_DOUBLE_EQ(eightyHours().days(), 10);
    EXPECT_EQ(eightyHours().end(), QDate(2025, 9, 12)); // two working weeks, ending on a Friday
    // 8 hours at 8 a day is one day, so the job ends on its first day.
    EXPECT_EQ((JobWork{8, 8, 5, QDate(2025, 9, 1)}).end(), QDate(2025, 9, 1));
    // 12 hours from Friday 5 September is 1.5 days, and the weekend is skipped, so the job ends on
    // Monday 8 September.
    EXPECT_EQ((JobWork{12, 8, 5, QDate(2025, 9, 5)}).end(), QDate(2025, 9, 8)); // Friday and part of Monday
    // 48 hours at 8 a day over six-day weeks is 6 days, Monday 1 to Saturday 6 September.
    EXPECT_EQ((JobWork{48, 8, 6, QDate(2025, 9, 1)}).end(), QDate(2025, 9, 6)); // Saturdays worked
}

struct CostCase {
    const char* name;
    SubcontractorCompanyLink terms;
    bool vatReclaimed;
    double labour;
    double expenses;
    double vat;
    const char* basis;
};

TEST(SubcontractorJobCostTest, EachRateTypeWithExpensesAndVatOnAndOff) {
    SubcontractorCompanyLink withExpenses = link("hourly", 45);
    // Travel, materials and other expenses total 100 + 50 + 25 = 175, the expenses in the
    // "expenses and VAT" case.
    withExpenses.travelExpenses = 100;
    withExpenses.materialExpenses = 50;
    withExpenses.otherExpenses = 25;
    const CostCase cases[] = {
        {"hourly, VAT reclaimed", link("hourly", 45), true, 3600, 0, 0, "£45.00 an hour × 80 hours"},
        // 3,600 x 20 % VAT the company cannot reclaim.
        {"hourly, VAT paid", link("hourly", 45), false, 3600, 0, 720, "£45.00 an hour × 80 hours"},
        {"day rate", link("day_rate", 550), true, 5500, 0, 0, "£550.00 a day × 10 days"},
        {"fixed price", link("fixed", 2800), true, 2800, 0, 0, "Price as agreed £2,800.00"},
        // (3,600 + 175) x 20 %.
        {"expenses and VAT", withExpenses, false, 3600, 175, 755, "£45.00 an hour × 80 hours"},
        {"not VAT registered", link("hourly", 45, 0), false, 3600, 0, 0, "£45.00 an hour × 80 hours"},
    };
    for (const CostCase& c : cases) {
        // Names the failing case in gtest output, since every case runs in the same test.
        SCOPED_TRACE(c.name);
        const SubcontractorJobCost cost = subcontractorJobCost(c.terms, eightyHours(), c.vatReclaimed);
        EXPECT_DOUBLE_EQ(cost.labour, c.labour);
        EXPECT_DOUBLE_EQ(cost.expenses, c.expenses);
        EXPECT_DOUBLE_EQ(cost.vat, c.vat);
        EXPECT_DOUBLE_EQ(cost.total(), c.labour + c.expenses + c.vat);
        EXPECT_EQ(cost.basis, QString::fromUtf8(c.basis));
    }
    // 84 hours at 8 a day is 10.5 days, and the basis shows the fraction.
    EXPECT_EQ(subcontractorJobCost(link("day_rate", 550), {84, 8, 5, QDate(2025, 9, 1)}, true).basis,
              QStringLiteral("£550.00 a day × 10.5 days"));
}

struct BreakEvenCase {
    const char* name;
    SubcontractorCompanyLink terms;
    bool vatReclaimed;
    double employeeAnnualCost;
    double hoursPerYear;
    const char* sentence;
};

TEST(BreakEvenTest, HourlyDayRateAndFixedPriceSubcontractorsByHand) {
    const BreakEvenCase cases[] = {
        // £45 an hour: 63,800 / 45 = 1,417.8 hours, 27.3 a week.
        {"hourly", link("hourly", 45), true, 63800, 1417.7777777778,
         "Above 1,418 hours a year (27 a week) your own electrician costs less than Lakhani Electrical."},
        // With VAT the company cannot reclaim the hour costs £54: 63,800 / 54 = 1,181.5.
        {"hourly with VAT", link("hourly", 45), false, 63800, 1181.4814814815,
         "Above 1,181 hours a year (23 a week) your own electrician costs less than Lakhani Electrical."},
        // £550 a day at 8 hours a day is £68.75 an hour: 56,459.20 / 68.75 = 821.2.
        {"day rate", link("day_rate", 550), true, 56459.20, 821.2247272727,
         "Above 821 hours a year (16 a week) your own electrician costs less than Lakhani Electrical."},
        // £2,800 for the 80 hours is £35 an hour: 56,459.20 / 35 = 1,613.1.
        {"fixed price", link("fixed", 2800), true, 56459.20, 1613.12,
         "Above 1,613 hours a year (31 a week) your own electrician costs less than Lakhani Electrical."},
    };
    for (const BreakEvenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // For example, hourly with VAT: (3,600 + 720) / 80 = £54 an hour.
        const double perHour = subcontractorJobCost(c.terms, eightyHours(), c.vatReclaimed).total() / 80;
        const std::optional<double> hours = breakEvenHoursPerYear(c.employeeAnnualCost, perHour);
        ASSERT_TRUE(hours);
        EXPECT_NEAR(*hours, c.hoursPerYear, 1e-6);
        EXPECT_EQ(
            breakEvenSentence(*hours, QStringLiteral("electrician"), QStringLiteral("Lakhani Electrical")),
            QString::fromUtf8(c.sentence));
    }
    // A zero hourly cost gives no answer rather than a division by zero.
    EXPECT_FALSE(breakEvenHoursPerYear(56459.20, 0));
}

TEST(TradeMatchTest, JobTitlesAndTradesOfTheSameTrade) {
    const std::tuple<const char*, const char*, bool> pairs[] = {
        {"Roofer", "Roofing", true},
        {"Lead Roofer", "Roofing contractor", true},
        {"Electrician", "Electrical Subcontract", true},
        {"Plant Operator", "Plant & Machinery", true},
        {"Plumber", "Plumbing & Heating", true},
        {"Bricklayer", "Brickwork", true},
        {"Scaffolder", "Scaffolding", true},
        {"Glazier", "Glazing", true},
        {"Roofer", "Plant & Machinery", false},
        {"Pipelayer", "Pipefitting", false},
        {"Site Supervisor", "Site Services", false}, // ranks and forms of business are no trade
        {"Roofing Apprentice", "Apprentice Electrical", false},
        {"Roofer", "", false},
    };
    // The title and trade are streamed into the failure message so a failing pair can be named.
    for (const auto& [title, trade, same] : pairs)
        EXPECT_EQ(sameTrade(QString::fromLatin1(title), QString::fromLatin1(trade)), same)
            << title << " / " << trade;
}

} // namespace
} // namespace vexlow

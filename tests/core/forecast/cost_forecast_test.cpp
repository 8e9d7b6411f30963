/*
 * Tests the cost forecast, which costs each employee's year both today and on a chosen date and
 * splits the difference into the six causes of kForecastCauses. A parameterised table gives one
 * employee per case, with the figures worked by hand. Other tests check that today's figure
 * matches the team cost report and that causes add to the difference to the penny over many
 * awkward employees. The rest check how missing minimum-wage rates and lump-sum pay are noted,
 * which scenarios are refused, and the scenario helpers that pick the default date and read a
 * typed rise.
 */
#include "forecast_fixture.h"

#include "core/errors.h"
#include "core/reporting/team_cost_report_data.h"
#include "core/state/company_defaults_versions.h"
#include "support/employment_record_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

namespace vexlow::test {
namespace {

using Causes = std::array<double, kForecastCauses.size()>; // pounds, in the order of kForecastCauses

// One employee's scenario, with the figures worked by hand (see ForecastFixture for £2,678.40 an hour).
struct CauseCase {
    // Printed through SCOPED_TRACE so a failing expectation names its case.
    const char* name;
    // A captureless lambda, converted to this pointer, that adds the case's employee and data to
    // the fixture and may change the scenario before it is forecast.
    void (*arrange)(ForecastFixture& fixture, ForecastScenario& scenario);
    // Expected annual cost today in pounds; it is compared in pence after rounding by pence().
    double today;
    double onDate;
    Causes causes; // SSP this tax year, statutory rates, ages, pay already entered, pay rise, minimum wage
};

// The minimum wage from 1 April 2026 and 1 April 2027: 21 and over £12.21 then £12.71, 18 to 20 £10.00
// then £10.85.
void addMinimumWage(ForecastFixture& f) {
    // These two calls enter, for each day, first the rate for 21 and over, then the one for 18 to
    // 20.
    f.addMinimumWageRates(QDate(2026, 4, 1), 12.21, 10.00);
    f.addMinimumWageRates(QDate(2027, 4, 1), 12.71, 10.85);
}

// Every case has one employee, so the annual totals must equal that employee's own figures.
const CauseCase kCauseCases[] = {
    {"nothing changes: £12 an hour costs 31,203.60 on both days",
     [](ForecastFixture& f, ForecastScenario&) {
         f.addVersion(f.addEmployee(QStringLiteral("Ada")), 12, QDate(2024, 1, 1));
     },
     31203.60,
     31203.60,
     {0, 0, 0, 0, 0, 0}},
    // The screens cost every day with the latest rates entered, even those from a later day; the date takes
    // the latest not after it.
    {"rates entered from the date are today's already: NI 16 % on both days, 19,960 x 16 % = 3,193.60",
     [](ForecastFixture& f, ForecastScenario&) {
         // The rates take effect on the date itself, so today already uses them and no cause
         // moves.
         f.addRates(QDate(2027, 4, 6), 16);
         f.addVersion(f.addEmployee(QStringLiteral("Ada")), 12, QDate(2024, 1, 1));
     },
     31403.20,
     31403.20,
     {0, 0, 0, 0, 0, 0}},
    {"rates from after the date: today costs NI at 17 % (19,960 x 17 % = 3,393.20), the date at 15 %",
     [](ForecastFixture& f, ForecastScenario&) {
         // From 1 May 2027 is after the date, so only today pays 17 %. The date stays at 15 %, and
         // the rates cause is the -399.20 between them.
         f.addRates(QDate(2027, 5, 1), 17);
         f.addVersion(f.addEmployee(QStringLiteral("Ada")), 12, QDate(2024, 1, 1));
     },
     31602.80,
     31203.60,
     {0, -399.20, 0, 0, 0, 0}},
    {"the under-21 relief ends: 20 today, 21 on the date, NI 19,960 x 15 % = 2,994.00 becomes due",
     [](ForecastFixture& f, ForecastScenario&) {
         // Born 1 March 2006, so 21 from 1 March 2027, before the date; the relief lost is counted
         // under ages.
         f.addVersion(f.addEmployee(QStringLiteral("Ada"), QDate(2006, 3, 1)), 12, QDate(2024, 1, 1));
     },
     28209.60,
     31203.60,
     {0, 0, 2994.00, 0, 0, 0}},
    {"the apprentice relief ends at 25",
     [](ForecastFixture& f, ForecastScenario&) {
         // Born 1 February 2002, turning 25 on 1 February 2027. The last argument gives this
         // version the apprentice relief named by the case, and its ending is counted under ages
         // like the under-21 one.
         f.addVersion(f.addEmployee(QStringLiteral("Ada"), QDate(2002, 2, 1)), 12, QDate(2024, 1, 1), true,
                      true);
     },
     28209.60,
     31203.60,
     {0, 0, 2994.00, 0, 0, 0}},
    {"a pay version entered from 1 March 2027 is the pay on the date: £1 more an hour",
     [](ForecastFixture& f, ForecastScenario&) {
         const qint64 ada = f.addEmployee(QStringLiteral("Ada"));
         f.addVersion(ada, 12, QDate(2024, 1, 1));
         // The later version is entered but not current, and takes effect before the date. Today
         // keeps £12, while the date pays £13 under the pay-entered cause.
         f.addVersion(ada, 13, QDate(2027, 3, 1), false);
     },
     31203.60,
     33882.00,
     {0, 0, 0, 2678.40, 0, 0}},
    {"the current version starts after the date: the screens cost £13, the date still pays £12",
     [](ForecastFixture& f, ForecastScenario&) {
         const qint64 ada = f.addEmployee(QStringLiteral("Ada"));
         f.addVersion(ada, 12, QDate(2024, 1, 1), false);
         // Today follows the current version even though it starts after the date, so pay entered
         // is negative here.
         f.addVersion(ada, 13, QDate(2027, 6, 1));
     },
     33882.00,
     31203.60,
     {0, 0, 0, -2678.40, 0, 0}},
    {"a 5 % rise for everyone: £0.60 an hour, 0.6 x 2,678.40 = 1,607.04",
     [](ForecastFixture& f, ForecastScenario& s) {
         f.addVersion(f.addEmployee(QStringLiteral("Ada")), 12, QDate(2024, 1, 1));
         s.raisePct = 5;
     },
     31203.60,
     32810.64,
     {0, 0, 0, 0, 1607.04, 0}},
    {"the employee's own 10 % in place of everyone's 5 %: 1.2 x 2,678.40 = 3,214.08",
     [](ForecastFixture& f, ForecastScenario& s) {
         const qint64 ada = f.addEmployee(QStringLiteral("Ada"));
         f.addVersion(ada, 12, QDate(2024, 1, 1));
         s.raisePct = 5;
         // The employee's own rise replaces the scenario's 5 %, not added to it: 10 % of £12 is
         // £1.20.
         s.employeeRaisePct.insert(ada, 10);
     },
     31203.60,
     34417.68,
     {0, 0, 0, 0, 3214.08, 0}},
    {"the uplift to £12.71: 0.71 x 2,678.40 = 1,901.664",
     [](ForecastFixture& f, ForecastScenario& s) {
         addMinimumWage(f);
         f.addVersion(f.addEmployee(QStringLiteral("Ada")), 12, QDate(2024, 1, 1));
         // The uplift lifts pay on the date to the band for 21 and over in force then (£12.71),
         // 0.71 above £12.
         s.upliftToMinimumWage = true;
     },
     31203.60,
     33105.26,
     {0, 0, 0, 0, 0, 1901.66}},
    {"a rise past the minimum wage leaves no uplift: £13.20, 1.2 x 2,678.40 = 3,214.08",
     [](ForecastFixture& f, ForecastScenario& s) {
         addMinimumWage(f);
         f.addVersion(f.addEmployee(QStringLiteral("Ada")), 12, QDate(2024, 1, 1));
         // The rise is applied first, and £13.20 is already above £12.71, so the minimum wage
         // cause stays 0.
         s.raisePct = 10;
         s.upliftToMinimumWage = true;
     },
     31203.60,
     34417.68,
     {0, 0, 0, 0, 3214.08, 0}},
    // £10.50 costs 27,186.00 without relief, 2,526.00 less with it. The uplift to today's band (18 to 20,
    // £10.85 on the date) is 0.35 x 2,678.40 = 937.44; the band of 21 and over (£12.71) adds
    // 1.86 x 2,678.40 = 4,981.824 (33,105.264 - 28,123.44 rounded), which is the birthday's, as is the
    // relief.
    {"turning 21 ends the NI relief and moves the minimum wage band",
     [](ForecastFixture& f, ForecastScenario& s) {
         addMinimumWage(f);
         f.addVersion(f.addEmployee(QStringLiteral("Ada"), QDate(2006, 3, 1)), 10.50, QDate(2024, 1, 1));
         s.upliftToMinimumWage = true;
     },
     24660.00,
     33105.26,
     {0, 0, 2526.00 + 4981.82, 0, 0, 937.44}},
    {"a band that changes costs nothing unless pay is raised to the minimum wage",
     [](ForecastFixture& f, ForecastScenario&) {
         addMinimumWage(f);
         // Without the uplift the move to the older band changes nothing; only the lost relief
         // remains under ages.
         f.addVersion(f.addEmployee(QStringLiteral("Ada"), QDate(2006, 3, 1)), 10.50, QDate(2024, 1, 1));
     },
     24660.00,
     27186.00,
     {0, 0, 2526.00, 0, 0, 0}},
    // Three days of £96 replaced by £73.95 of SSP: -288 + 73.95, with NI and pension on the £214.05 less pay
    // (-32.1075, -6.4215), 252.579 off today's cost; the next tax year has no SSP yet.
    {"this tax year's SSP is not carried into the next",
     [](ForecastFixture& f, ForecastScenario&) {
         const qint64 ada = f.addEmployee(QStringLiteral("Ada"));
         f.addVersion(ada, 12, QDate(2024, 1, 1));
         // The paid sickness falls in this tax year. It lowers today's cost by 252.58, while the
         // date, in the next tax year, has no SSP, so the SSP cause adds it back.
         f.addPaidSickness(ada);
     },
     30951.02,
     31203.60,
     {252.58, 0, 0, 0, 0, 0}},
    {"a date in this tax year keeps its SSP",
     [](ForecastFixture& f, ForecastScenario& s) {
         const qint64 ada = f.addEmployee(QStringLiteral("Ada"));
         f.addVersion(ada, 12, QDate(2024, 1, 1));
         f.addPaidSickness(ada);
         // 1 February 2027 is still in this tax year, so the date keeps the SSP and both figures
         // match.
         s.on = QDate(2027, 2, 1);
     },
     30951.02,
     30951.02,
     {0, 0, 0, 0, 0, 0}},
    // Every cause at once, each step on the one before (today NI 17 % from 1 June 2027; on the date NI 16 %
    // and a pension threshold of £6,500; under-21 relief until 1 March 2027; £10.60 entered from 1 March
    // 2027; a 2 % rise):
    //   today    £10.50 with relief, NI 0, pension 468.00, holiday 2,352.00, less SSP's
    //            -252 + 73.95 - 178.05 x 3 % = -183.3915                                      24,476.6085
    //   SSP      24,660.00 (+183.39)   rates: pension (21,840 - 6,500) x 3 % = 460.20          24,652.20
    //   ages     NI 16,840 x 16 % = 2,694.40                                                   27,346.60
    //   entered  £10.60: 22,048 + 2,727.68 + 466.44 + 2,374.40                                  27,616.52
    //   rise     £10.812: 22,488.96 + 2,798.2336 + 479.6688 + 2,421.888                         28,188.7504
    //   uplift   £10.85 (18 to 20): 22,568 + 2,810.88 + 482.04 + 2,430.40                       28,291.32
    //   band     £12.71 (21 and over): 26,436.80 + 3,429.888 + 598.104 + 2,847.04              33,311.832
    // Ages: 2,694.40 + (33,311.83 - 28,291.32) = 7,714.91.
    {"every cause together",
     [](ForecastFixture& f, ForecastScenario& s) {
         addMinimumWage(f);
         // The date's rates set NI at 16 % and the pension threshold at £6,500. Today's NI is 0
         // under the relief, so only the pension change, 468.00 to 460.20, shows under rates as
         // -7.80.
         f.addRates(QDate(2027, 4, 6), 16, 6500);
         // From 1 June 2027 is after the date, so 17 % applies only to today, where the relief
         // keeps NI at 0.
         f.addRates(QDate(2027, 6, 1), 17);
         const qint64 ada = f.addEmployee(QStringLiteral("Ada"), QDate(2006, 3, 1));
         f.addVersion(ada, 10.50, QDate(2024, 1, 1));
         f.addVersion(ada, 10.60, QDate(2027, 3, 1), false);
         f.addPaidSickness(ada);
         s.raisePct = 2;
         s.upliftToMinimumWage = true;
     },
     24476.61,
     33311.83,
     {183.39, -7.80, 7714.91, 269.92, 572.23, 102.57}},
};

// Combines the database fixture with a case parameter, so each kCauseCases entry runs on a fresh
// fixture.
class ForecastCauseTest : public ForecastFixture, public ::testing::WithParamInterface<CauseCase> {};

qint64 pence(double pounds) {
    return std::llround(pounds * 100);
}

TEST_P(ForecastCauseTest, SplitsTheDifferenceIntoItsCauses) {
    const CauseCase& c = GetParam();
    SCOPED_TRACE(c.name);
    ForecastScenario scenario = this->scenario();
    c.arrange(*this, scenario);
    // The forecast is taken only after arrange has entered the data and set the scenario.
    const CostForecast result = forecast(scenario);
    ASSERT_EQ(result.employees.size(), 1);
    const ForecastFigures& figures = result.employees.first().annual;
    EXPECT_EQ(figures.today, pence(c.today));
    EXPECT_EQ(figures.onDate, pence(c.onDate));
    qint64 sum = 0;
    // Each cause is checked on its own, and then their integer sum must equal the difference
    // exactly, not within a tolerance.
    for (std::size_t i = 0; i < kForecastCauses.size(); ++i) {
        EXPECT_EQ(figures.cause(kForecastCauses[i]), pence(c.causes[i]))
            << forecastCauseLabel(kForecastCauses[i]).toStdString();
        sum += figures.cause(kForecastCauses[i]);
    }
    EXPECT_EQ(sum, figures.difference());
    EXPECT_EQ(result.annualTotal.today, figures.today);
    EXPECT_EQ(result.annualTotal.causes, figures.causes);
}

// Creates one instance per kCauseCases entry, under the prefix Causes.
INSTANTIATE_TEST_SUITE_P(Causes, ForecastCauseTest, ::testing::ValuesIn(kCauseCases));

using CostForecastTest = ForecastFixture;

// Overtime, a bonus and this year's SSP: the figure of today is the one the reports print for the year.
TEST_F(CostForecastTest, TodayIsTheTrueCostTheScreensShow) {
    // Ada's birth date differs from the default, and the pay of 12.37 is uneven on purpose, giving
    // the comparison with the report figures that are not round.
    const qint64 ada = addEmployee(QStringLiteral("Ada"), QDate(2005, 7, 9));
    EmploymentRecord record = hourlyVersion(ada, m_companyId, 12.37, QDate(2024, 1, 1), true);
    record.regularOvertimeHoursPerWeek = 5;
    record.uniformPpe = 150;
    // Storing gives the record the id that the bonus row below needs for employment_record_id.
    record = storedVersion(db(), record);
    // The bonus is inserted directly in SQL: an annual 4 % from 1 January 2024, tied to this
    // version.
    db().execute(
        QStringLiteral("INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, "
                       "bonus_type, bonus_percentage, bonus_frequency, effective_date, is_current) "
                       "VALUES (?, ?, ?, 'percentage', 4, 'annual', '2024-01-01T00:00:00.000', 1)"),
        {*record.id, ada, m_companyId});
    addPaidSickness(ada);
    addVersion(addEmployee(QStringLiteral("Bea")), 15.5, QDate(2024, 1, 1));

    // The team report is built for the same company, defaults in force and moment as the forecast,
    // so the two can be compared row by row.
    const TeamCostReportData team =
        report_data::teamCost(db(), m_companyId, *companyDefaultsInForce(db(), m_companyId), {}, kNow);
    const CostForecast result = forecast(scenario());
    // The rows are expected in the same order as the report's, as the names are compared by index.
    ASSERT_EQ(result.employees.size(), team.rows.size());
    for (qsizetype i = 0; i < team.rows.size(); ++i) {
        EXPECT_EQ(result.employees[i].name, team.rows[i].name);
        EXPECT_EQ(result.employees[i].annual.today, pence(team.rows[i].breakdown.totalCost()));
    }
}

// Awkward pay of many kinds: every row's causes add up to its difference to the penny, each cause lies
// within a penny of the exact change of its steps (ages within two), and the totals are the rows summed.
TEST_F(CostForecastTest, CausesAddUpToTheDifferenceToThePenny) {
    addMinimumWage(*this);
    // Rates from 1 January 2027, with an uneven NI percent and pension threshold, make the
    // rounding less forgiving.
    addRates(QDate(2027, 1, 1), 15.3, 6321.17);
    ForecastScenario scenario = this->scenario();
    scenario.raisePct = 3.33;
    scenario.upliftToMinimumWage = true;
    // Forty employees vary by their index. i % 9 gives birth years 2001 to 2009 across both sides
    // of 21, i % 4 makes apprentices and i % 3 makes salaried staff. i % 7 adds sickness, and i %
    // 6 gives an own rise of -2.5 + i x 0.1 %, so -2.5 % for i = 0 and 1.1 % for i = 36.
    for (int i = 0; i < 40; ++i) {
        const qint64 id =
            addEmployee(QStringLiteral("E%1").arg(i), QDate(2001 + i % 9, 1 + i % 12, 1 + i % 27));
        EmploymentRecord record = hourlyVersion(id, m_companyId, 9.01 + i * 0.377, QDate(2024, 1, 1), true);
        record.isApprentice = i % 4 == 0;
        if (i % 3 == 0) {
            record.payType = QStringLiteral("salary");
            record.payRate = 1713.13 + i * 91.7;
        }
        record.regularOvertimeHoursPerWeek = (i % 5) * 0.75;
        storedVersion(db(), record);
        if (i % 7 == 0)
            addPaidSickness(id);
        if (i % 6 == 0)
            scenario.employeeRaisePct.insert(id, -2.5 + i * 0.1);
    }
    const CostForecast result = forecast(scenario);
    ASSERT_EQ(result.employees.size(), 40);
    ForecastFigures summed;
    for (const EmployeeForecast& employee : result.employees) {
        const ForecastFigures& figures = employee.annual;
        qint64 causes = 0;
        for (const ForecastCause cause : kForecastCauses)
            causes += figures.cause(cause);
        EXPECT_EQ(causes, figures.difference()) << employee.name.toStdString();
        // Pence, as a double, that a step adds over the one before it. This relies on each
        // ForecastStep's enum value following the step before it.
        const auto exact = [&](ForecastStep to) {
            return (employee.steps.at(to) - employee.steps.at(ForecastStep(int(to) - 1))) * 100;
        };
        EXPECT_LE(std::abs(figures.cause(ForecastCause::PayRise) - exact(ForecastStep::PayRise)), 1.0);
        EXPECT_LE(
            std::abs(figures.cause(ForecastCause::MinimumWage) - exact(ForecastStep::MinimumWageTodaysBand)),
            1.0);
        // Ages spans two steps, each of which can round by a penny, hence a tolerance of two.
        EXPECT_LE(std::abs(figures.cause(ForecastCause::Ages) - exact(ForecastStep::AgeReliefs) -
                           exact(ForecastStep::MinimumWageBandOnDate)),
                  2.0);
        // Summed collects every row, so the totals can be checked as the rows added up.
        summed += figures;
    }
    EXPECT_EQ(result.annualTotal.today, summed.today);
    EXPECT_EQ(result.annualTotal.onDate, summed.onDate);
    EXPECT_EQ(result.annualTotal.causes, summed.causes);
    qint64 monthlyCauses = 0;
    for (const ForecastCause cause : kForecastCauses)
        monthlyCauses += result.monthlyTotal.cause(cause);
    EXPECT_EQ(monthlyCauses, result.monthlyTotal.difference());
    // Monthly figures are worked separately, so they only need to sit within 5 pence of a twelfth
    // of the annual difference. Their own causes must still add up exactly.
    EXPECT_NEAR(result.monthlyTotal.difference(), summed.difference() / 12.0, 5);
    // These show the awkward data did reach the minimum wage and age causes, so the penny checks
    // above covered them.
    EXPECT_NE(result.annualTotal.cause(ForecastCause::MinimumWage), 0);
    EXPECT_NE(result.annualTotal.cause(ForecastCause::Ages), 0);
}

TEST_F(CostForecastTest, SaysWhatTheMinimumWageCouldNotBeSetAgainst) {
    const qint64 ada = addEmployee(QStringLiteral("Ada"));
    // The hourly builder is reused and then switched to lump-sum pay. The 20,000 is read as that
    // sum, not as a rate.
    EmploymentRecord lumpSum = hourlyVersion(ada, m_companyId, 20000, QDate(2024, 1, 1), true);
    lumpSum.payType = QStringLiteral("lump_sum");
    storedVersion(db(), lumpSum);
    addMinimumWageRates(QDate(2026, 4, 1), 12.21, 10.00);
    ForecastScenario scenario = this->scenario();
    scenario.upliftToMinimumWage = true;

    // Only the 2026 rates are entered, so the date's rates are missing. The note is then
    // forecast-wide and no employee note is set.
    CostForecast result = forecast(scenario);
    EXPECT_EQ(result.minimumWageNote,
              QStringLiteral("Rates from 1 April 2027 not entered yet — Settings › Statutory Rates"));
    EXPECT_EQ(result.employees.first().note, QString());

    // Once the date's rates exist the forecast-wide note clears. The lump sum is now noted on the
    // employee and adds nothing to the minimum wage cause.
    addMinimumWageRates(QDate(2027, 4, 1), 12.71, 10.85);
    result = forecast(scenario);
    EXPECT_EQ(result.minimumWageNote, QString());
    EXPECT_EQ(result.employees.first().note,
              QStringLiteral("Not checked against the minimum wage: lump-sum pay has no hourly rate"));
    EXPECT_EQ(result.annualTotal.cause(ForecastCause::MinimumWage), 0);
}

// Each case changes only the date or the rise on the default scenario. The message must match the
// InvalidArgumentError's text exactly.
TEST_F(CostForecastTest, RefusesAScenarioItCannotForecast) {
    addVersion(addEmployee(QStringLiteral("Ada")), 12, QDate(2024, 1, 1));
    const struct {
        QDate on;
        double raisePct;
        const char* message;
    } cases[] = {
        {QDate(2026, 12, 14), 0, "The forecast date cannot be in the past."},
        {QDate(), 0, "Choose the date of the forecast."},
        {kOn, -150, "A pay rise must be above -100 % and at most 1,000 %."},
        {kOn, -100, "A pay rise must be above -100 % and at most 1,000 %."},
        {kOn, 1000.01, "A pay rise must be above -100 % and at most 1,000 %."},
        {kOn, std::nan(""), "A pay rise must be above -100 % and at most 1,000 %."},
    };
    for (const auto& c : cases) {
        ForecastScenario scenario = this->scenario();
        scenario.on = c.on;
        scenario.raisePct = c.raisePct;
        try {
            forecast(scenario);
            ADD_FAILURE() << c.message;
        } catch (const InvalidArgumentError& error) {
            EXPECT_EQ(error.message().toStdString(), c.message);
        }
    }
    // Today's own date is accepted, and -99 % lies inside the range whose lower end, -100, is
    // excluded.
    ForecastScenario today = scenario();
    today.on = kNow.date();
    today.raisePct = -99;
    EXPECT_EQ(forecast(today).employees.size(), 1);
}

// The default date is the first 6 April strictly after today, so on 6 April it is a year later.
TEST(ForecastScenarioTest, DefaultsToTheNextSixthOfApril) {
    const struct {
        QDate today;
        QDate expected;
    } cases[] = {
        {QDate(2026, 12, 15), QDate(2027, 4, 6)},
        {QDate(2027, 4, 5), QDate(2027, 4, 6)},
        {QDate(2027, 4, 6), QDate(2028, 4, 6)},
        {QDate(2027, 1, 1), QDate(2027, 4, 6)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forecast_scenario::nextSixthApril(c.today), c.expected) << c.today.toString().toStdString();
}

// Empty text means no rise, and spaces are trimmed. Text that is not a number gets its own
// message, while "inf" reads as a number and fails the range instead. The problem stays empty
// whenever a rise is returned.
TEST(ForecastScenarioTest, ReadsTheTypedRise) {
    const struct {
        const char* text;
        std::optional<double> rise;
        const char* problem;
    } cases[] = {
        {"", 0.0, ""},
        {" 3.5 ", 3.5, ""},
        {"-20", -20.0, ""},
        {"abc", std::nullopt, "Enter the pay rise as a number of percent."},
        {"-150", std::nullopt, "A pay rise must be above -100 % and at most 1,000 %."},
        {"inf", std::nullopt, "A pay rise must be above -100 % and at most 1,000 %."},
    };
    for (const auto& c : cases) {
        QString problem;
        EXPECT_EQ(forecast_scenario::parseRaise(QString::fromLatin1(c.text), &problem), c.rise) << c.text;
        EXPECT_EQ(problem.toStdString(), c.problem) << c.text;
    }
}

} // namespace
} // namespace vexlow::test

/*
 * Exercises report_data::compareJobCosts, which costs one piece of work for each named employee,
 * job title and subcontractor and returns the candidates cheapest first, with their warnings and
 * the break-even points between own staff and a subcontractor of the same trade. The fixture
 * staffs the company with two hourly electricians and engages an hourly electrical firm and a
 * day-rate plant hire firm. request() names all of them plus the electrician title for 80 hours
 * from kNow, and each test narrows or alters that request before calling compareJobCosts with a
 * fixed clock. Requests that cannot be costed are expected to throw InvalidArgumentError.
 */
#include "job_costing_fixture.h"

#include "core/errors.h"
#include "core/reporting/job_cost_comparison.h"

namespace vexlow::test {
namespace {

// A Monday, and also the start of the work in request(), so by default the clock and the first day
// of the work coincide.
const QDateTime kNow(QDate(2025, 9, 1), QTime(9, 0));

// 80 hours from Monday 1 September 2025: ten working days, ending Friday 12 September.
class JobCostComparisonTest : public JobCostingFixture {
protected:
    void SetUp() override {
        JobCostingFixture::SetUp();
        // The annual figure works out as 12 × 2,080 = 24,960 pay, (24,960 − 5,000) × 15 % = 2,994
        // employer NI, (24,960 − 6,240) × 3 % = 561.60 pension and 12 × 8 × 28 = 2,688 holiday.
        // These are the same pieces expectedFor adds in the period cost test under the standard
        // defaults.
        m_ada = addEmployee(QStringLiteral("Ada"), QStringLiteral("Electrician"), 12); // 31,203.60 a year
        // Likewise 31,200 pay + 3,930 NI + 748.80 pension + 3,360 holiday.
        m_bob = addEmployee(QStringLiteral("Bob"), QStringLiteral("Electrician"), 15); // 39,238.80 a year
        // £45 an hour and £100 travel: £3,700 for the work, £46.25 an hour.
        m_sparks = addSubcontractor(QStringLiteral("Sparks Ltd"), QStringLiteral("Electrical"),
                                    QStringLiteral("hourly"), 45, 100, QDate(2025, 9, 5));
        // £550 a day for ten days.
        m_hollins = addSubcontractor(QStringLiteral("Hollins Plant Hire Ltd"),
                                     QStringLiteral("Plant & Machinery"), QStringLiteral("day_rate"), 550);
    }

    // Lists Hollins before Sparks and the title in lower case, so the expected order below comes
    // from the costing and not from the request. The "Electrician (2 employees)" candidate shows
    // the title matches regardless of case. VAT is reclaimed unless a test passes false.
    JobCostRequest request(bool vatReclaimed = true) const {
        JobCostRequest job;
        job.companyId = m_companyId;
        job.hours = 80;
        job.start = kNow.date();
        job.employeeIds = {m_ada, m_bob};
        job.jobTitles = {QStringLiteral("electrician")};
        job.subcontractorIds = {m_hollins, m_sparks};
        job.vatReclaimed = vatReclaimed;
        return job;
    }

    qint64 m_ada = 0;
    qint64 m_bob = 0;
    qint64 m_sparks = 0;
    qint64 m_hollins = 0;
};

TEST_F(JobCostComparisonTest, CostsEveryCandidateCheapestFirstWithBreakEvensForTheSameTrade) {
    const JobCostComparison comparison = report_data::compareJobCosts(db(), request(), kNow);

    // 80 hours at 8 a day on a five-day week is ten working days, so the work runs from Monday 1
    // to Friday 12 September. The insurance warning below is measured against this end date.
    EXPECT_EQ(comparison.work.end(), QDate(2025, 9, 12));
    QStringList order;
    for (const JobCandidate& candidate : comparison.candidates)
        order.append(candidate.name);
    // Cheapest first: Ada 1,344.98, the title 1,518.16, Bob 39,238.80 / 1,856 × 80 = 1,691.33,
    // Sparks 3,700 and Hollins 5,500.
    EXPECT_EQ(order, (QStringList{QStringLiteral("Ada Stone"), QStringLiteral("Electrician (2 employees)"),
                                  QStringLiteral("Bob Stone"), QStringLiteral("Sparks Ltd"),
                                  QStringLiteral("Hollins Plant Hire Ltd")}));
    // Ada: 31,203.60 / 1,856 productive hours x 80; the title: 70,442.40 / 3,712 x 80.
    EXPECT_NEAR(*comparison.candidates.at(0).cost, 1344.9827586207, 1e-6);
    // The basis shows the rate rounded to the penny, 16.8124 to £16.81, while cost keeps the
    // unrounded value.
    EXPECT_EQ(comparison.candidates.at(0).basis, QStringLiteral("£16.81 per productive hour × 80 hours"));
    EXPECT_NEAR(*comparison.candidates.at(1).cost, 1518.1551724138, 1e-6);
    // The title's annual cost is the mean of its two employees, 70,442.40 / 2, while its hourly
    // cost divides the pair's total by their combined 3,712 productive hours.
    EXPECT_NEAR(*comparison.candidates.at(1).annualCost, 35221.20, 1e-6);
    // Sparks is 80 hours × £45 = 3,600 plus the £100 travel; Hollins is 10 days × £550.
    EXPECT_NEAR(*comparison.candidates.at(3).cost, 3700, 1e-9);
    EXPECT_NEAR(*comparison.candidates.at(4).cost, 5500, 1e-9);
    // Sparks' cover ends on 5 September, a week before the work does. Hollins was added with no
    // expiry, which is stored as NULL and reported as no insurance at all.
    EXPECT_EQ(
        comparison.candidates.at(3).warnings,
        QStringList{QStringLiteral("Public liability insurance expires 05/09/2025, before the work ends")});
    EXPECT_EQ(comparison.candidates.at(4).warnings, QStringList{QStringLiteral("No insurance recorded")});

    // Only the electricians and the electrical subcontractor are of one trade, in the candidates' order:
    // 31,203.60 / 46.25 = 674.7 for Ada, 35,221.20 / 46.25 = 761.5 for the title.
    QStringList sentences;
    for (const BreakEven& breakEven : comparison.breakEvens)
        sentences.append(breakEven.sentence);
    // Hours are rounded to the nearest whole one, 674.7 to 675 and 761.5 to 762, and so are weeks
    // of 52: 674.7 / 52 = 12.97 gives 13 and 848.4 / 52 = 16.3 gives 16. Bob's 848 is 39,238.80 /
    // 46.25, and Hollins, of another trade, gets no sentence.
    EXPECT_EQ(sentences,
              (QStringList{
                  QStringLiteral(
                      "Above 675 hours a year (13 a week) your own electrician Ada Stone costs less than "
                      "Sparks Ltd."),
                  QStringLiteral(
                      "Above 762 hours a year (15 a week) your own electrician costs less than Sparks Ltd."),
                  QStringLiteral(
                      "Above 848 hours a year (16 a week) your own electrician Bob Stone costs less than "
                      "Sparks Ltd.")}));
    // The note is empty because 761.5 hours lies within the 1,856 productive hours one employee
    // gives a year. Compare the Budget Electrical test, where the break-even exceeds that and a
    // note appears.
    EXPECT_TRUE(comparison.breakEvens.at(1).note.isEmpty());
}

// An employee paid below the minimum wage is flagged: on the first day of the work, or from a rate change
// that falls before it ends (the 21 and over rate was £12.21 from 1 April 2025 and £12.71 from 1 April 2026).
TEST_F(JobCostComparisonTest, AnEmployeePaidBelowTheMinimumWageDuringTheWorkIsFlagged) {
    // Cy at £12.50 is above the £12.21 of 2025 but below the £12.71 of April 2026, while Ada at
    // £12 is below both.
    const qint64 cy = addEmployee(QStringLiteral("Cy"), QStringLiteral("Labourer"), 12.5);
    struct Case {
        const char* name;
        QDate start;
        QStringList adaWarnings;
        QStringList cyWarnings;
    };
    // Both gaps are £0.21 an hour, and 0.21 × 2,080 contracted hours = £436.80 a year.
    const QString adaBelow =
        QStringLiteral("£12.00 an hour is £0.21 an hour (£436.80 a year) below the 21 and "
                       "over rate of £12.21.");
    const QString cyBelow =
        QStringLiteral("£12.50 an hour is £0.21 an hour (£436.80 a year) below the 21 and "
                       "over rate of £12.71.");
    // The third case starts Monday 2 March 2026 and ends Friday 13 March, so April's rise falls
    // outside the work and Cy gets no warning. In every case Ada is expected to carry a single
    // first-day warning against £12.21.
    const Case cases[] = {
        {"Ada below on the first day",
         QDate(2025, 9, 1),
         {QStringLiteral("Paid below the minimum wage: ") + adaBelow},
         {}},
        // Friday 20 March 2026 for ten working days ends Thursday 2 April, after the April rise.
        {"Cy below from a change before the end",
         QDate(2026, 3, 20),
         {QStringLiteral("Paid below the minimum wage: ") + adaBelow},
         {QStringLiteral("From 1 April 2026 paid below the minimum wage: ") + cyBelow}},
        {"the change after the end",
         QDate(2026, 3, 2),
         {QStringLiteral("Paid below the minimum wage: ") + adaBelow},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case swaps in Ada and Cy, the labourer title (which only Cy holds) and no
        // subcontractors.
        JobCostRequest job = request();
        job.start = c.start;
        job.employeeIds = {m_ada, cy};
        job.jobTitles = {QStringLiteral("labourer")};
        job.subcontractorIds = {};
        // The clock is set to each case's start, so "today" for the minimum wage check is the
        // first day of the work.
        const QDateTime now(c.start, QTime(9, 0));
        const JobCostComparison comparison = report_data::compareJobCosts(db(), job, now);
        for (const JobCandidate& candidate : comparison.candidates) {
            if (candidate.name == QStringLiteral("Ada Stone")) {
                EXPECT_EQ(candidate.warnings, c.adaWarnings);
            }
            if (candidate.name == QStringLiteral("Cy Stone")) {
                EXPECT_EQ(candidate.warnings, c.cyWarnings);
            }
            // The labourer title repeats its members' warnings, each prefixed with the member's
            // name. With Cy its only member, it carries his warnings alone, and none where he has
            // none.
            if (candidate.kind == JobCandidate::Kind::JobTitle) {
                QStringList named;
                for (const QString& warning : c.cyWarnings)
                    named.append(QStringLiteral("Cy Stone: ") + warning);
                EXPECT_EQ(candidate.warnings, named);
            }
        }
    }
}

TEST_F(JobCostComparisonTest, VatIsAddedOnlyWhenTheCompanyCannotReclaimIt) {
    const auto sparksCost = [](const JobCostComparison& comparison) {
        for (const JobCandidate& candidate : comparison.candidates)
            if (candidate.name == QLatin1String("Sparks Ltd"))
                return candidate;
        return JobCandidate{};
    };
    const JobCandidate reclaimed = sparksCost(report_data::compareJobCosts(db(), request(true), kNow));
    const JobCandidate paid = sparksCost(report_data::compareJobCosts(db(), request(false), kNow));
    // With VAT reclaimed, no VAT is added to the cost.
    EXPECT_DOUBLE_EQ(reclaimed.subcontract.vat, 0);
    EXPECT_NEAR(*reclaimed.cost, 3700, 1e-9);
    // The link's vat_rate of 20 applies to 3,600 labour plus 100 travel, giving 740. That makes
    // 3,700 + 740 = 4,440, or 4,440 / 80 = 55.50 an hour.
    EXPECT_NEAR(paid.subcontract.vat, 740, 1e-9); // 20 % of labour and expenses
    EXPECT_NEAR(*paid.cost, 4440, 1e-9);
    EXPECT_NEAR(*paid.costPerHour, 55.5, 1e-9);
}

TEST_F(JobCostComparisonTest, ABreakEvenBeyondOnePersonsYearSaysTheSubcontractorIsCheaperAtAnyWork) {
    // £15 an hour: Ada's 31,203.60 a year buys 2,080 hours, more than her 1,856 productive ones.
    const qint64 cheap = addSubcontractor(QStringLiteral("Budget Electrical"), QStringLiteral("Electrical"),
                                          QStringLiteral("hourly"), 15);
    // Only Ada and the cheap subcontractor are named, so exactly one break-even pair can exist.
    JobCostRequest job = request();
    job.jobTitles.clear();
    job.employeeIds = {m_ada};
    job.subcontractorIds = {cheap};
    const JobCostComparison comparison = report_data::compareJobCosts(db(), job, kNow);
    ASSERT_EQ(comparison.breakEvens.size(), 1);
    // 31,203.60 / 15 = 2,080.24 hours, held unrounded in hoursPerYear.
    EXPECT_NEAR(comparison.breakEvens.at(0).hoursPerYear, 2080.24, 1e-9);
    EXPECT_EQ(comparison.breakEvens.at(0).note,
              QStringLiteral("That is more than the 1,856 productive hours one employee works in a year, so "
                             "Budget Electrical costs less at any amount of work one person could do."));
}

// Each request differs from a valid one in a single way: no hours; no candidates at all; an
// employee whose record belongs to a second company made by addCompany; a title no employee holds;
// or a subcontractor id with no link to the company.
TEST_F(JobCostComparisonTest, RefusesWorkOfNoHoursNoCandidatesAndStrangers) {
    JobCostRequest noHours = request();
    noHours.hours = 0;
    JobCostRequest nobody = request();
    nobody.employeeIds.clear();
    nobody.jobTitles.clear();
    nobody.subcontractorIds.clear();
    JobCostRequest stranger = request();
    stranger.employeeIds = {
        addEmployee(QStringLiteral("Eve"), QStringLiteral("Electrician"), 12, addCompany())};
    JobCostRequest unknownTitle = request();
    unknownTitle.jobTitles = {QStringLiteral("Astronaut")};
    JobCostRequest unlinked = request();
    unlinked.subcontractorIds = {m_sparks + 100};
    for (const JobCostRequest& job : {noHours, nobody, stranger, unknownTitle, unlinked})
        EXPECT_THROW(report_data::compareJobCosts(db(), job, kNow), InvalidArgumentError);
}

// Zero contracted hours on every one of Bob's records leaves him no productive hours to spread his
// cost over.
TEST_F(JobCostComparisonTest, AnEmployeeWithoutProductiveHoursComesLastAndSaysWhy) {
    db().execute(
        QStringLiteral("UPDATE employment_records SET contracted_hours_per_week = 0 WHERE employee_id = ?"),
        {m_bob});
    JobCostRequest job = request();
    job.jobTitles.clear();
    // Titles are cleared so only individual employees and the subcontractors remain.
    const JobCostComparison comparison = report_data::compareJobCosts(db(), job, kNow);
    const JobCandidate& last = comparison.candidates.last();
    EXPECT_EQ(last.name, QStringLiteral("Bob Stone"));
    // The cost is an empty optional rather than 0, and Bob is expected last, not first as a zero
    // cost would sort.
    EXPECT_FALSE(last.cost);
    EXPECT_TRUE(last.warnings.join(QString()).contains(QStringLiteral("No contracted hours")));
}

} // namespace
} // namespace vexlow::test

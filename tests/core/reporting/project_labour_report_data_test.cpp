/*
 * Tests projectLabourReportData, which loads one project of a company and costs its employee
 * assignments three ways: at each record's hourly equivalent, at its true cost per paid hour and
 * at its cost per productive hour. Subcontractor assignments are costed at their actual cost, and
 * totals and variances are set against the quoted labour cost. SetUp builds the project Mill Lane,
 * quoted at £1,000, with the fixture employee Ada on 50 hours at £12, Bea current at £20 with no
 * hours, and Cy on only a non-current record. It also adds three subcontractors, of which Fay's
 * link is not current. The helpers write rows directly, so each test can add projects, employees
 * and assignments of its own.
 */
#include "support/ssp_fixture.h"

#include "core/costing/employment_cost_inputs.h"
#include "core/reporting/project_labour_report_data.h"
#include "core/utils/date_time.h"

#include <algorithm>

namespace vexlow::test {
namespace {

class ProjectLabourReportDataTest : public SspFixture {
protected:
    void SetUp() override {
        SspFixture::SetUp();
        // A second company, whose projects the report must refuse when asked for the first.
        m_otherCompanyId = addCompany();
        m_projectId = addProject(m_companyId, 1000);
        // This record belongs to the base fixture's employee, the Ada Stone of the expectations,
        // whose 50 hours × £12 = £600 are the only employee cost in the default report.
        store(version(12, QDate(2023, 1, 1)));
        // Ada: 50 hours at £12 in the first quarter.
        assignEmployee(m_employeeId, m_companyId, QDate(2024, 1, 1), QDate(2024, 3, 31), 50);
        // Bea: £20 an hour from May, no hours recorded.
        m_beaId = addEmployee(QStringLiteral("Bea"));
        // Bea's assignment has no end and no hours, so she is listed but costs nothing.
        store(hourlyVersionFor(m_beaId, 20, true));
        assignEmployee(m_beaId, m_companyId, QDate(2024, 5, 1), std::nullopt, std::nullopt);
        // Cy has left the company: only a historical record, so the assignment is not costed.
        const qint64 cy = addEmployee(QStringLiteral("Cy"));
        store(hourlyVersionFor(cy, 30, false));
        // Despite her 100 hours, Cy must not appear, because her only record is not current.
        assignEmployee(cy, m_companyId, QDate(2024, 1, 1), std::nullopt, 100);

        // A business name becomes the display name; without one, as for Sid, the name is first
        // plus last, Sid Mason.
        const qint64 brick =
            addSubcontractor("limited_company", QStringLiteral("Brick Ltd"), "Bob", m_companyId, true);
        // Agreed 800 and actual 700: the totals take the actual cost, and the agreed amount goes
        // to agreedTotal.
        assignSubcontractor(brick, QDate(2024, 2, 1), QDate(2024, 2, 28), 800, 700);
        const qint64 sole = addSubcontractor("sole_trader", std::nullopt, "Sid", m_companyId, true);
        assignSubcontractor(sole, QDate(2024, 6, 1), std::nullopt, std::nullopt, std::nullopt);
        const qint64 former = addSubcontractor("sole_trader", std::nullopt, "Fay", m_companyId, false);
        // Fay's link is not current, so her £5,000 must appear in no total.
        assignSubcontractor(former, QDate(2024, 1, 1), std::nullopt, 5000, 5000);
    }

    // Starts from the base fixture's version dated 1 January 2023 and moves it to another
    // employee.
    EmploymentRecord hourlyVersionFor(qint64 employeeId, double payRate, bool isCurrent) const {
        EmploymentRecord record = version(payRate, QDate(2023, 1, 1), isCurrent);
        record.employeeId = employeeId;
        return record;
    }

    // A missing quote is stored as NULL, which the report turns into no variance.
    qint64 addProject(qint64 companyId, std::optional<double> quotedLabourCost) {
        db().execute(QStringLiteral("INSERT INTO projects (company_id, project_name, project_number, "
                                    "client_name, quoted_labour_cost) VALUES (?, 'Mill Lane', 'P-7', "
                                    "'Harbour Homes', ?)"),
                     {companyId, quotedLabourCost ? QVariant(*quotedLabourCost) : QVariant()});
        return db().lastInsertId();
    }

    // Dates go in as ISO local strings, and an absent date or amount as NULL; Bea's open
    // assignment relies on a NULL end.
    static QVariant day(const std::optional<QDate>& date) {
        return date ? QVariant(toIsoLocal(*date)) : QVariant();
    }
    static QVariant amount(const std::optional<double>& value) {
        return value ? QVariant(*value) : QVariant();
    }

    void assignEmployee(qint64 employeeId, qint64 companyId, const QDate& from,
                        const std::optional<QDate>& to, std::optional<double> hours) {
        // Every assignment made here has the role Joiner.
        db().execute(QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, "
                                    "company_id, role_on_project, assigned_from, assigned_to, actual_hours) "
                                    "VALUES (?, ?, ?, 'Joiner', ?, ?, ?)"),
                     {m_projectId, employeeId, companyId, day(from), day(to), amount(hours)});
    }

    qint64 addSubcontractor(const char* type, const std::optional<QString>& business, const char* firstName,
                            qint64 companyId, bool currentLink) {
        db().execute(
            QStringLiteral("INSERT INTO subcontractors (entity_type, business_name, first_name, "
                           "last_name) VALUES (?, ?, ?, 'Mason')"),
            {QLatin1String(type), business ? QVariant(*business) : QVariant(), QLatin1String(firstName)});
        const qint64 id = db().lastInsertId();
        // Every link is at £25 from 1 January 2023; only is_current varies.
        db().execute(QStringLiteral("INSERT INTO subcontractor_company_links (subcontractor_id, company_id, "
                                    "rate_amount, effective_date, is_current) VALUES (?, ?, 25, ?, ?)"),
                     {id, companyId, toIsoLocal(QDate(2023, 1, 1)), currentLink ? 1 : 0});
        return id;
    }

    void assignSubcontractor(qint64 subcontractorId, const QDate& from, const std::optional<QDate>& to,
                             std::optional<double> agreed, std::optional<double> actual) {
        db().execute(
            QStringLiteral("INSERT INTO project_subcontractor_assignments (project_id, "
                           "subcontractor_id, company_id, scope_of_work, assigned_from, assigned_to, "
                           "agreed_amount, actual_cost) VALUES (?, ?, ?, 'Brickwork', ?, ?, ?, ?)"),
            {m_projectId, subcontractorId, m_companyId, day(from), day(to), amount(agreed), amount(actual)});
    }

    // Both bounds are optional, and passing none applies no date filter.
    std::optional<ProjectLabourReportData> report(std::optional<QDate> from = std::nullopt,
                                                  std::optional<QDate> to = std::nullopt) {
        return projectLabourReportData(db(), m_companyId, m_projectId, standardDefaults(), from, to);
    }

    qint64 m_otherCompanyId = 0;
    qint64 m_projectId = 0;
    qint64 m_beaId = 0;
};

TEST_F(ProjectLabourReportDataTest, CostsTheAssignmentsOfCurrentStaffAndEngagedSubcontractors) {
    const std::optional<ProjectLabourReportData> data = report();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->project.projectName, QStringLiteral("Mill Lane"));
    EXPECT_EQ(data->project.clientName, QStringLiteral("Harbour Homes"));

    ASSERT_EQ(data->employees.size(), 2);
    EXPECT_EQ(data->employees[0].name(), QStringLiteral("Ada Stone"));
    EXPECT_EQ(data->employees[0].roleOnProject, QStringLiteral("Joiner"));
    // 50 hours × £12.
    EXPECT_DOUBLE_EQ(data->employees[0].cost(), 600);
    EXPECT_EQ(data->employees[1].employeeId, m_beaId);
    EXPECT_DOUBLE_EQ(data->employees[1].payRate, 20);
    EXPECT_DOUBLE_EQ(data->employees[1].cost(), 0);

    ASSERT_EQ(data->subcontractors.size(), 2);
    EXPECT_EQ(data->subcontractors[0].name, QStringLiteral("Brick Ltd"));
    EXPECT_EQ(data->subcontractors[1].name, QStringLiteral("Sid Mason"));
    // Sid has no agreed amount, which stays an empty optional, and no actual cost, which counts as
    // 0.
    EXPECT_FALSE(data->subcontractors[1].agreedAmount);
    EXPECT_DOUBLE_EQ(data->subcontractors[1].actualCost, 0);

    EXPECT_DOUBLE_EQ(data->employeeTotal, 600);
    // subcontractorTotal is Brick's actual 700; the agreed 800 is reported on its own and not
    // added.
    EXPECT_DOUBLE_EQ(data->subcontractorTotal, 700);
    EXPECT_DOUBLE_EQ(data->agreedTotal, 800);
    EXPECT_DOUBLE_EQ(data->totalLabourCost(), 1300);
    // 1,000 − 1,300 = −300; a negative variance means the labour cost is over the quote.
    EXPECT_DOUBLE_EQ(data->variance().value_or(0), -300);
}

// Ten hours of a £48,000 salary cost ten hours of its hourly equivalent, never ten times the salary; the
// true cost spreads the record's whole annual cost (with its bonuses) over the contracted hours.
TEST_F(ProjectLabourReportDataTest, EveryPayTypeIsCostedAtItsHourlyEquivalentAndItsTrueCostPerHour) {
    // Each annual pay figure is divided by the 2,080 contracted hours, except an hourly rate,
    // which stands as it is whatever the period. So 4,000 a month is 48,000 a year, and a day rate
    // is 200 × 5 days × 52 weeks = 52,000 a year, or £25 an hour.
    const struct {
        const char* payType;
        double payRate;
        const char* payPeriod;
        double hourly;
    } cases[] = {
        {"hourly", 12, "monthly", 12},
        {"salary", 48000, "annual", 48000.0 / 2080},
        {"salary", 4000, "monthly", 48000.0 / 2080},
        {"day_rate", 200, "monthly", 200.0 * 5 * 52 / 2080},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payType);
        // A fresh project per case, so each report holds only that case's employee.
        const qint64 projectId = addProject(m_companyId, 1000);
        const qint64 employeeId = addEmployee(QStringLiteral("Max"));
        EmploymentRecord terms = hourlyVersionFor(employeeId, c.payRate, true);
        terms.payType = QLatin1String(c.payType);
        terms.payPeriod = QLatin1String(c.payPeriod);
        const EmploymentRecord stored = store(terms);
        db().execute(QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, "
                                    "company_id, assigned_from, actual_hours) VALUES (?, ?, ?, ?, 10)"),
                     {projectId, employeeId, m_companyId, day(QDate(2024, 3, 1))});
        const auto costed = [&] {
            const std::optional<ProjectLabourReportData> data =
                projectLabourReportData(db(), m_companyId, projectId, standardDefaults());
            EXPECT_TRUE(data && data->employees.size() == 1);
            return data ? data->employees.value(0) : ProjectEmployeeLabour{};
        };
        const ProjectEmployeeLabour plain = costed();
        EXPECT_NEAR(plain.hourlyRate, c.hourly, 1e-9);
        EXPECT_NEAR(plain.cost(), 10 * c.hourly, 1e-9);
        // The expected true hourly cost is the calculator's annual total for the stored record
        // under the standard defaults, divided by the 2,080 contracted hours.
        const double annualTotal =
            LabourCostCalculator::calculate(employmentCostInputs(stored, standardDefaults(), {}, {}))
                .totalCost();
        EXPECT_NEAR(plain.trueHourlyCost, annualTotal / 2080, 1e-9);
        // In these cases the employer costs on top of pay lift the true hourly cost above the
        // hourly rate.
        EXPECT_GT(plain.trueHourlyCost, plain.hourlyRate);

        // A fixed bonus of £2,080 a year adds exactly £1 to each of the 2,080 contracted hours.
        db().execute(QStringLiteral("INSERT INTO employee_bonuses (employment_record_id, employee_id, "
                                    "company_id, bonus_type, bonus_amount, bonus_frequency, effective_date, "
                                    "is_current) VALUES (?, ?, ?, 'fixed', 2080, 'annual', ?, 1)"),
                     {*stored.id, employeeId, m_companyId, day(QDate(2023, 1, 1))});
        const ProjectEmployeeLabour withBonus = costed();
        // £2,080 / 2,080 hours = £1 more per hour, and the true cost stays ten of those hours.
        EXPECT_NEAR(withBonus.trueHourlyCost, plain.trueHourlyCost + 1, 1e-9);
        EXPECT_NEAR(withBonus.trueCost(), 10 * withBonus.trueHourlyCost, 1e-9);
    }
}

TEST_F(ProjectLabourReportDataTest, TrueTotalsAndVarianceSitBesideTheBasePayOnesAndNeedDefaults) {
    const std::optional<ProjectLabourReportData> data = report();
    ASSERT_TRUE(data);
    // Ada's true cost over her 50 hours; Bea has no hours and adds nothing.
    const double adaTrue = data->employees[0].trueHourlyCost * 50;
    EXPECT_NEAR(data->employeeTrueTotal, adaTrue, 1e-9);
    // Subcontractors carry no true-cost uplift, so their 700 is added unchanged.
    EXPECT_NEAR(data->totalTrueLabourCost(), adaTrue + 700, 1e-9);
    EXPECT_NEAR(data->trueVariance().value_or(0), 1000 - adaTrue - 700, 1e-9);

    // Without company defaults there is no true cost to work out, so its total is 0 while the base
    // pay total still stands.
    const std::optional<ProjectLabourReportData> withoutDefaults =
        projectLabourReportData(db(), m_companyId, m_projectId, std::nullopt);
    ASSERT_TRUE(withoutDefaults);
    EXPECT_DOUBLE_EQ(withoutDefaults->employeeTotal, 600); // base pay needs no company rates
    EXPECT_DOUBLE_EQ(withoutDefaults->employeeTrueTotal, 0);
}

// The productive column spreads the same annual true cost over the productive hours instead of the paid
// ones: 40 hours x 52 = 2,080 paid, less 28 holiday days x 8 hours = 1,856 productive under the default
// settings (no bank holidays on top, no sickness, training or non-productive time). An employee without
// productive hours has no such cost, and then neither has the total.
TEST_F(ProjectLabourReportDataTest, AProductiveCostColumnSpreadsTheTrueCostOverTheProductiveHours) {
    std::optional<ProjectLabourReportData> data = report();
    ASSERT_TRUE(data);
    const ProjectEmployeeLabour& ada = data->employees[0];
    ASSERT_TRUE(ada.productiveHourlyCost);
    // 2,080 paid over 1,856 productive hours raises the hourly cost by a factor of 2,080 / 1,856 ≈
    // 1.12.
    EXPECT_NEAR(*ada.productiveHourlyCost, ada.trueHourlyCost * 2080 / 1856, 1e-9);
    EXPECT_NEAR(ada.productiveCost().value_or(0), 50 * ada.trueHourlyCost * 2080 / 1856, 1e-9);
    EXPECT_NEAR(data->employeeProductiveTotal.value_or(0), *ada.productiveCost(), 1e-9); // Bea: no hours
    EXPECT_NEAR(data->totalProductiveLabourCost().value_or(0), *ada.productiveCost() + 700, 1e-9);
    EXPECT_NEAR(data->productiveVariance().value_or(0), 1000 - *ada.productiveCost() - 700, 1e-9);

    // With no contracted hours, Bea has no productive hours. Her empty productive cost empties the
    // productive total and variance, even though she recorded none of the project's hours.
    db().execute(QStringLiteral("UPDATE employment_records SET contracted_hours_per_week = 0 "
                                "WHERE employee_id = ?"),
                 {m_beaId});
    data = report();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->employees[1].productiveHourlyCost);
    EXPECT_FALSE(data->employeeProductiveTotal);
    EXPECT_FALSE(data->productiveVariance());
    EXPECT_TRUE(data->variance()); // the other columns stand
}

TEST_F(ProjectLabourReportDataTest, DateRangeKeepsTheAssignmentsThatOverlapIt) {
    const struct {
        std::optional<QDate> from;
        std::optional<QDate> to;
        int employees;
        int subcontractors;
        double total;
    } cases[] = {
        {QDate(2024, 4, 1), std::nullopt, 1, 1, 0},          // Ada ended in March, Brick in February
        {std::nullopt, QDate(2024, 1, 31), 1, 0, 600},       // before Brick and Bea started
        {QDate(2024, 3, 31), QDate(2024, 3, 31), 1, 0, 600}, // Ada's last day counts
        {QDate(2024, 2, 28), QDate(2024, 5, 1), 2, 1, 1300}, // both ends touch
        {QDate(2023, 1, 1), QDate(2023, 12, 31), 0, 0, 0},
    };
    // Ranges include both ends and keep any assignment that overlaps them, but each kept
    // assignment is costed whole. The range ending 31 January still costs Ada's full 600, and the
    // one ending 1 May keeps Brick's whole 700.
    for (const auto& c : cases) {
        const std::optional<ProjectLabourReportData> data = report(c.from, c.to);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->employees.size(), c.employees);
        EXPECT_EQ(data->subcontractors.size(), c.subcontractors);
        EXPECT_DOUBLE_EQ(data->totalLabourCost(), c.total);
    }
}

TEST_F(ProjectLabourReportDataTest, NoneForAnotherCompanysOrAMissingProjectAndNoVarianceWithoutAQuote) {
    // The project exists but belongs to the other company, so it is refused.
    const qint64 elsewhere = addProject(m_otherCompanyId, 500);
    EXPECT_FALSE(projectLabourReportData(db(), m_companyId, elsewhere, standardDefaults()));
    // No project has this id.
    EXPECT_FALSE(projectLabourReportData(db(), m_companyId, 999, standardDefaults()));

    const qint64 unquoted = addProject(m_companyId, std::nullopt);
    const std::optional<ProjectLabourReportData> data =
        projectLabourReportData(db(), m_companyId, unquoted, standardDefaults());
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->employees.isEmpty());
    // No quote means no variance, rather than a variance against zero.
    EXPECT_FALSE(data->variance());
}

// 20 hours at £15 and 10 overtime hours: the overtime adds 10 x £15 x the multiplier, the record's own or
// else the company's default (1.5 without company rates), to the base pay and, hour for hour, the true cost.
TEST_F(ProjectLabourReportDataTest, OvertimeHoursAreCostedAtTheirMultiplierOnTopOfTheHours) {
    // 20 × £15 = 300, plus 10 × £15 × 1.5 = 225, or × 2.0 = 300; the record's own multiplier wins
    // over the company's.
    const struct {
        const char* what;
        std::optional<double> recordMultiplier;
        std::optional<double> companyMultiplier; // none: no company rates
        double cost;
    } cases[] = {
        {"the record's 1.5", 1.5, 2.0, 300 + 225},
        {"the company's 2.0", std::nullopt, 2.0, 300 + 300},
        {"1.5 without company rates", std::nullopt, std::nullopt, 300 + 225},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 projectId = addProject(m_companyId, 1000);
        const qint64 employeeId = addEmployee(QStringLiteral("Oti"));
        EmploymentRecord terms = hourlyVersionFor(employeeId, 15, true);
        terms.overtimeRateMultiplier = c.recordMultiplier;
        store(terms);
        db().execute(QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, "
                                    "company_id, assigned_from, actual_hours, overtime_hours) "
                                    "VALUES (?, ?, ?, ?, 20, 10)"),
                     {projectId, employeeId, m_companyId, day(QDate(2024, 3, 1))});
        // Left empty so the report runs with no company rates at all.
        std::optional<CompanyDefaults> defaults;
        if (c.companyMultiplier) {
            defaults = standardDefaults();
            defaults->defaultOvertimeMultiplier = *c.companyMultiplier;
        }
        const std::optional<ProjectLabourReportData> data =
            projectLabourReportData(db(), m_companyId, projectId, defaults);
        ASSERT_TRUE(data && data->employees.size() == 1);
        const ProjectEmployeeLabour& oti = data->employees[0];
        EXPECT_DOUBLE_EQ(oti.cost(), c.cost);
        EXPECT_DOUBLE_EQ(data->employeeTotal, c.cost);
        EXPECT_DOUBLE_EQ(data->variance().value_or(0), 1000 - c.cost);
        // The true cost counts the paid hours as cost / rate, 525 / 15 = 35 hour-equivalents, each
        // at the true hourly cost.
        EXPECT_NEAR(oti.trueCost(), c.cost / 15 * oti.trueHourlyCost, 1e-9);
        EXPECT_NEAR(data->employeeTrueTotal, oti.trueCost(), 1e-9);
    }
}

// A variance is over or under the quote as it reads to the penny.
TEST(QuoteSideTest, FollowsTheVarianceRoundedToThePenny) {
    // The variance is rounded to the penny first: −0.006 becomes −0.01 and is over, −0.004 becomes
    // −0.00 and is on, and 0.006 becomes 0.01 and is under. A positive variance means the cost is
    // under the quote.
    const std::pair<double, QuoteSide> cases[] = {
        {-200, QuoteSide::Over}, {-0.006, QuoteSide::Over}, {-0.004, QuoteSide::On},
        {0, QuoteSide::On},      {0.004, QuoteSide::On},    {0.006, QuoteSide::Under},
    };
    for (const auto& [variance, side] : cases)
        EXPECT_EQ(quoteSide(variance), side) << variance;
}

} // namespace
} // namespace vexlow::test

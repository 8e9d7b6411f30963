/*
 * Exercises employee_list_queries::loadActiveCompanyEmployees against a database built with the
 * EmployeeListFixture helpers and some raw SQL. Each test seeds companies and employees, calls the
 * load helper with a cost period, and compares the returned EmployeeCostRow values with what
 * annualCost gives for the same costInputs. The expected amounts therefore come from the labour
 * cost calculator rather than being written out. The tests pin down which employees are listed,
 * how null or non-numeric stored values are treated, and how age picks both the under-21 relief
 * and the list marker. They also check that having no active company gives no result at all.
 */
#include "employee_list_fixture.h"

#include "core/costing/labour_cost_calculator.h"
#include "core/database/database_helper.h"
#include "features/employees/employee_list_model.h"
#include "features/employees/employee_list_queries.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

class EmployeeListQueriesTest : public EmployeeListFixture {
protected:
    // Records a failure without stopping the test when the query gives no list, then returns an
    // empty list so the caller's size assertion also reports it. The period defaults to monthly.
    QList<EmployeeCostRow> load(const QString& period = QStringLiteral("monthly")) {
        const std::optional<QList<EmployeeCostRow>> rows =
            employee_list_queries::loadActiveCompanyEmployees(context().database(), state, period);
        EXPECT_TRUE(rows.has_value());
        return rows.value_or(QList<EmployeeCostRow>{});
    }
    // Returns a pointer into the caller's list, so it is valid only while that list lives. nullptr
    // means the employee was not loaded.
    static const EmployeeCostRow* find(const QList<EmployeeCostRow>& rows, qint64 id) {
        for (const EmployeeCostRow& row : rows)
            if (row.employeeId == id)
                return &row;
        return nullptr;
    }
};

// Only Elsewhere is employed only at Other Ltd, Two Companies has records at both companies, Gone
// Away is inactive at Active Ltd, and Past Record's only record is not current. The expected two
// rows hold only if the last company added is the active one and addEmployee employs at it.
TEST_F(EmployeeListQueriesTest, ListsEveryEmployeeWithACurrentRecordAtTheActiveCompanyOnly) {
    const qint64 other = addCompany(QStringLiteral("Other Ltd"));
    const qint64 elsewhere = addEmployee(QStringLiteral("Only"), QStringLiteral("Elsewhere"));
    const qint64 both = addEmployee(QStringLiteral("Two"), QStringLiteral("Companies"),
                                    {.jobTitle = QStringLiteral("Driver")});
    const qint64 active = addCompany(QStringLiteral("Active Ltd"));
    addEmployment(both, active, {.jobTitle = QStringLiteral("Foreman")});
    const qint64 inactive =
        addEmployee(QStringLiteral("Gone"), QStringLiteral("Away"), {}, QDate(1980, 1, 1), false);
    const qint64 past = addEmployee(QStringLiteral("Past"), QStringLiteral("Record"), {.isCurrent = false});
    ASSERT_NE(other, active);

    const QList<EmployeeCostRow> rows = load();

    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(find(rows, elsewhere), nullptr);
    EXPECT_EQ(find(rows, past), nullptr);
    ASSERT_NE(find(rows, both), nullptr);
    // The job title must come from the record at the active company, not from the Driver record at
    // the other one.
    EXPECT_EQ(find(rows, both)->jobTitle, QStringLiteral("Foreman"));
    EXPECT_TRUE(find(rows, both)->isActive);
    // The status filter belongs to the screen: an inactive employee is still loaded.
    ASSERT_NE(find(rows, inactive), nullptr);
    EXPECT_FALSE(find(rows, inactive)->isActive);
}

// The bonus inserted below must not change the cost: the expected figure is the base annualCost of
// the terms alone.
TEST_F(EmployeeListQueriesTest, CostIsTheBaseModelOfTheCurrentRecord) {
    addCompany(QStringLiteral("Acme"));
    const TestEmployment terms{.payRate = 15,
                               .overtimeHoursPerWeek = 6,
                               .recruitmentCost = 800,
                               .uniformPpe = 120,
                               .training = 300,
                               .tools = 75,
                               .travel = 410,
                               .otherOverhead = 55};
    const qint64 id = addEmployee(QStringLiteral("Ann"), QStringLiteral("Base"), terms);
    // Copies the new employment record's ids and start date into a fixed monthly bonus of 1000, so
    // the bonus belongs to exactly that record.
    DatabaseHelper::instance().database().execute(
        QStringLiteral(
            "INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, bonus_type, "
            "bonus_amount, bonus_frequency, effective_date) "
            "SELECT id, employee_id, company_id, 'fixed', 1000, 'monthly', start_date "
            "FROM employment_records WHERE employee_id = ?"),
        {QVariant::fromValue(id)});

    const QList<EmployeeCostRow> rows = load(QStringLiteral("annual"));

    ASSERT_EQ(rows.size(), 1);
    // Asked for the annual period, trueCostAnnual must equal the calculator's annual cost for the
    // same terms, with no bonus added.
    EXPECT_DOUBLE_EQ(rows.first().trueCostAnnual, annualCost(costInputs(terms)));
    EXPECT_DOUBLE_EQ(rows.first().payRate, 15);
    EXPECT_EQ(rows.first().payType, QStringLiteral("hourly"));
}

// Nulled overhead columns stand for a record whose overheads were never filled in.
TEST_F(EmployeeListQueriesTest, NullOverheadsCountAsNothingAndKeepTheListLoading) {
    addCompany(QStringLiteral("Acme"));
    const TestEmployment terms{
        .uniformPpe = 100, .training = 200, .tools = 300, .travel = 400, .otherOverhead = 500};
    const qint64 imported = addEmployee(QStringLiteral("Imported"), QStringLiteral("Record"), terms);
    const qint64 normal = addEmployee(QStringLiteral("Normal"), QStringLiteral("Record"), terms);
    DatabaseHelper::instance().database().execute(
        QStringLiteral("UPDATE employment_records SET uniform_ppe = NULL, training = NULL, tools = NULL, "
                       "travel = NULL, other_overhead = NULL WHERE employee_id = ?"),
        {QVariant::fromValue(imported)});

    const QList<EmployeeCostRow> rows = load();

    ASSERT_EQ(rows.size(), 2);
    // With its overheads nulled, the first record costs the same as default terms, while its twin
    // keeps full overheads. This shows that one record's nulls neither fail the load nor affect
    // other rows.
    EXPECT_DOUBLE_EQ(find(rows, imported)->trueCostAnnual, annualCost(costInputs({})));
    EXPECT_DOUBLE_EQ(find(rows, normal)->trueCostAnnual, annualCost(costInputs(terms)));
}

TEST_F(EmployeeListQueriesTest, PeriodCostIsTheAnnualCostRestatedForThePeriod) {
    addCompany(QStringLiteral("Acme"));
    addEmployee(QStringLiteral("Pat"), QStringLiteral("Period"));
    // trueCostAnnual stays the same for every period, while trueCost is that figure divided by the
    // periods in a year. For weekly, that is annual / 52.
    const double annual = annualCost(costInputs({}));
    for (const auto& [period, periods] :
         {std::pair{"weekly", 52.0}, {"fortnightly", 26.0}, {"monthly", 12.0}, {"annual", 1.0}}) {
        SCOPED_TRACE(period);
        const QList<EmployeeCostRow> rows = load(QString::fromLatin1(period));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_DOUBLE_EQ(rows.first().trueCostAnnual, annual);
        // A tolerance is used instead of exact equality to leave room for rounding in the
        // division.
        EXPECT_NEAR(rows.first().trueCost, annual / periods, 1e-9);
    }
}

TEST_F(EmployeeListQueriesTest, AgeGivesTheReliefAndTheMarker) {
    addCompany(QStringLiteral("Acme"));
    const QDate today = QDate::currentDate();
    // One stored birth date text with its expected isUnder21 flag, whether the relief lowers the
    // cost, and the marker the model gives.
    struct Case {
        const char* name;
        QString dateOfBirth; // stored text
        bool apprentice;
        bool under21;
        bool relief;
        EmployeeListModel::Indicator indicator;
    };
    const auto iso = [](const QDate& date) { return date.toString(Qt::ISODate); };
    // Someone born exactly 21 years ago is 21 today and gets nothing, while a day later they are
    // still 20. An apprentice keeps the relief up to 24 (born 25 years ago plus a day), loses it
    // on turning 25, and keeps the Apprentice marker unless Under21 applies. A missing or
    // unreadable date counts as not under 21, and a date with a time suffix is still read.
    const Case cases[] = {
        {"exactly 21 today", iso(today.addYears(-21)), false, false, false,
         EmployeeListModel::Indicator::None},
        {"21 tomorrow", iso(today.addYears(-21).addDays(1)), false, true, true,
         EmployeeListModel::Indicator::Under21},
        {"apprentice aged 19", iso(today.addYears(-19)), true, true, true,
         EmployeeListModel::Indicator::Under21},
        {"apprentice aged 24", iso(today.addYears(-25).addDays(1)), true, false, true,
         EmployeeListModel::Indicator::Apprentice},
        {"apprentice aged 25", iso(today.addYears(-25)), true, false, false,
         EmployeeListModel::Indicator::Apprentice},
        {"apprentice without a birth date", QString(), true, false, false,
         EmployeeListModel::Indicator::Apprentice},
        {"unreadable birth date", QStringLiteral("14th March"), false, false, false,
         EmployeeListModel::Indicator::None},
        {"timestamp birth date", iso(today.addYears(-20)) + QStringLiteral("T00:00:00.000"), false, true,
         true, EmployeeListModel::Indicator::Under21},
    };
    // The relieved cost sets isUnder21 on otherwise default inputs. The assertion below makes sure
    // relief really lowers the cost, or the relief checks could pass by accident.
    const double relieved = annualCost([] {
        LabourCostInputs inputs = costInputs({});
        inputs.isUnder21 = true;
        return inputs;
    }());
    const double full = annualCost(costInputs({}));
    ASSERT_LT(relieved, full);

    // All cases are stored first and loaded once. Each uses its case name as first name, which the
    // lookup below matches on.
    for (const Case& c : cases) {
        const qint64 id =
            addEmployee(QString::fromLatin1(c.name), QStringLiteral("Case"), {.isApprentice = c.apprentice});
        setDateOfBirthText(id, c.dateOfBirth);
    }
    const QList<EmployeeCostRow> rows = load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const EmployeeCostRow& r) {
            return r.firstName == QLatin1String(c.name);
        });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->isUnder21, c.under21);
        EXPECT_EQ(EmployeeListModel::indicatorOf(*row), c.indicator);
        EXPECT_DOUBLE_EQ(row->trueCostAnnual, c.relief ? relieved : full);
    }
}

// With the company's default rates removed, both costs come out as zero, yet the stored pay rate
// of 12.5 is still reported.
TEST_F(EmployeeListQueriesTest, WithoutCompanyDefaultsEveryCostIsZero) {
    const qint64 company = addCompany(QStringLiteral("Acme"));
    addEmployee(QStringLiteral("No"), QStringLiteral("Rates"));
    removeCompanyDefaults(company);

    const QList<EmployeeCostRow> rows = load();

    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().trueCost, 0);
    EXPECT_EQ(rows.first().trueCostAnnual, 0);
    EXPECT_DOUBLE_EQ(rows.first().payRate, 12.5);
}

// No company has been added, so the query must return no value rather than an empty list.
TEST_F(EmployeeListQueriesTest, WithoutAnActiveCompanyNothingIsLoaded) {
    EXPECT_FALSE(employee_list_queries::loadActiveCompanyEmployees(context().database(), state,
                                                                   QStringLiteral("monthly"))
                     .has_value());
}

TEST_F(EmployeeListQueriesTest, ARecordThatCannotBeCostedIsListedWithoutACost) {
    addCompany(QStringLiteral("Acme"));
    const qint64 broken = addEmployee(QStringLiteral("Broken"), QStringLiteral("Rate"));
    const qint64 sound = addEmployee(QStringLiteral("Sound"), QStringLiteral("Rate"));
    // A pay rate stored as a word cannot be costed. That row is still listed with a zero cost, and
    // the other employee is costed normally.
    DatabaseHelper::instance().database().execute(
        QStringLiteral("UPDATE employment_records SET pay_rate = 'twelve' WHERE employee_id = ?"),
        {QVariant::fromValue(broken)});

    const QList<EmployeeCostRow> rows = load();

    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(find(rows, broken)->trueCost, 0);
    EXPECT_DOUBLE_EQ(find(rows, sound)->trueCostAnnual, annualCost(costInputs({})));
}

} // namespace
} // namespace vexlow::test

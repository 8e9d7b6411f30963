/*
 * Tests MinimumWageService against two companies. Only active employees of the company asked for
 * are checked, ordered by last name, and an employee with two current records is checked once on
 * the latest. addEmployee writes the employee with one current hourly version effective 1 January
 * 2024. summary reduces each check to name, today's outcome and the label of the second check.
 */
#include "support/database_fixture.h"
#include "support/employment_record_builder.h"

#include "core/minimum_wage/minimum_wage_rate_store.h"
#include "core/minimum_wage/minimum_wage_service.h"
#include "core/utils/date_time.h"

namespace vexlow::test {
namespace {

const QDate kToday(2026, 12, 15);

class MinimumWageServiceTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db().execute(QStringLiteral("INSERT INTO companies (id, name) VALUES (1, 'Acme'), (2, 'Other')"));
    }

    static qint64 addEmployee(const char* first, const char* last, const QVariant& born, double rate,
                              bool apprentice = false, qint64 company = 1, bool active = true) {
        db().execute(QStringLiteral("INSERT INTO employees (first_name, last_name, date_of_birth, is_active) "
                                    "VALUES (?, ?, ?, ?)"),
                     {QLatin1String(first), QLatin1String(last), born, active ? 1 : 0});
        const qint64 id = db().lastInsertId();
        EmploymentRecord record = hourlyVersion(id, company, rate, QDate(2024, 1, 1), true);
        record.isApprentice = apprentice;
        // A start of 1 September 2024 puts every apprentice past the first year by kToday.
        record.startDate = QDateTime(QDate(2024, 9, 1), QTime(0, 0));
        storedVersion(db(), record);
        return id;
    }

    static QStringList summary(const CompanyMinimumWageCheck& check) {
        QStringList lines;
        for (const EmployeeMinimumWageCheck& employee : check.employees)
            lines << employee.name + QStringLiteral(": ") +
                         (employee.today.isBelow() ? QStringLiteral("below") : QStringLiteral("meets")) +
                         QStringLiteral(", ") + employee.nextChangeLabel;
        return lines;
    }
};

TEST_F(MinimumWageServiceTest, ChecksTheActiveStaffOfTheCompanyByName) {
    // Kieran is a 20-year-old apprentice past the first year at 9.00, below 10.85. Amy is 20 at
    // 11.00, which meets 10.85, and she turns 21 on 14 March 2027. Zoe has no date of birth, so
    // 13.00 meets 12.71. Gone is inactive and Else belongs to company 2, so neither appears.
    addEmployee("Kieran", "Walsh", toIsoLocal(QDate(2006, 6, 8)), 9.00, true);
    addEmployee("Amy", "Bell", toIsoLocal(QDate(2006, 3, 14)), 11.00);
    addEmployee("Zoe", "Adams", QVariant(), 13.00);
    addEmployee("Gone", "Away", QVariant(), 5.00, false, 1, false);
    addEmployee("Else", "Where", QVariant(), 5.00, false, 2);

    const CompanyMinimumWageCheck check = MinimumWageService::checkCompany(db(), 1, kToday);

    EXPECT_EQ(summary(check), (QStringList{
                                  QStringLiteral("Zoe Adams: meets, from 1 April 2027"),
                                  QStringLiteral("Amy Bell: meets, from 14 March 2027 when Amy turns 21"),
                                  QStringLiteral("Kieran Walsh: below, from 1 April 2027"),
                              }));
    // Amy is the one below at the second check: at 21 on 14 March she is held to 12.71. Zoe's
    // April has no rates yet either.
    EXPECT_EQ(check.belowToday(), 1);
    EXPECT_EQ(check.belowAtNextChange(), 1); // Kieran's April is not checked without its rates
    EXPECT_EQ(check.nextRateChange, QDate(2027, 4, 1));
    EXPECT_EQ(check.unenteredRatesNote(),
              QStringLiteral("Rates from 1 April 2027 not entered yet — Settings › Statutory Rates"));

    // With the 2027 set entered, Zoe's 13.00 is below 13.20, Kieran's 9.00 is below 11.40 and Amy
    // stays below 12.71, giving three.
    minimum_wage_rate_store::add(db(), {std::nullopt, QDate(2027, 4, 1), 13.2, 11.4, 8.5, 8.5});
    const CompanyMinimumWageCheck entered = MinimumWageService::checkCompany(db(), 1, kToday);
    EXPECT_EQ(entered.unenteredRatesNote(), QString());
    EXPECT_EQ(entered.belowAtNextChange(), 3);
}

// A pay change marks a new record current; a file where the old one was left current is checked on the
// record with the latest effective date, once.
TEST_F(MinimumWageServiceTest, AnEmployeeWithTwoCurrentRecordsIsCheckedOnceOnTheLatest) {
    const qint64 id = addEmployee("Kieran", "Walsh", toIsoLocal(QDate(1990, 6, 8)), 9.00);
    // A second current record at 14.00 with a later effective date, 1 January 2026, so it is the
    // one checked.
    storedVersion(db(), hourlyVersion(id, 1, 14.00, QDate(2026, 1, 1), true));

    const CompanyMinimumWageCheck check = MinimumWageService::checkCompany(db(), 1, kToday);
    ASSERT_EQ(check.employees.size(), 1);
    EXPECT_EQ(check.employees.first().today.hourlyPay, 14.00);

    const std::optional<EmployeeMinimumWageCheck> one =
        MinimumWageService::checkEmployee(db(), 1, id, kToday);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->today.hourlyPay, 14.00);
    // The employee belongs to company 1, so asking through company 2 finds no check.
    EXPECT_FALSE(MinimumWageService::checkEmployee(db(), 2, id, kToday).has_value());
}

} // namespace
} // namespace vexlow::test

/*
 * Checks dashboard_alerts::minimumWageAlerts against a two-row rate table. Pay below the rate
 * today gives an error alert and pay falling below it within ninety days gives a warning, each
 * opening that employee. A coming April with no rates entered gives a reminder that opens nothing.
 * checked() assembles the company check from the minimum_wage functions for any date, so one staff
 * list can be checked on two days.
 */
#include "core/reporting/minimum_wage_alerts.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Each row holds an id, the date it takes effect and four rates. The first rate is the 21 and over
// one, and the 2026 row's second rate, £10.85, is the one Kieran's alert quotes. No row exists for
// April 2027.
const MinimumWageRateTable kRates({{1, QDate(2025, 4, 1), 12.21, 10.00, 7.55, 7.55},
                                   {2, QDate(2026, 4, 1), 12.71, 10.85, 8.00, 8.00}});

// An hourly worker paid weekly for 40 hours over five days, on a record that began 1 September
// 2024.
MinimumWageSubject person(qint64 id, const char* first, const char* last, const QDate& born, double rate) {
    MinimumWageSubject subject;
    subject.employeeId = id;
    subject.firstName = QLatin1String(first);
    subject.lastName = QLatin1String(last);
    subject.dateOfBirth = born;
    subject.recordStart = QDate(2024, 9, 1);
    subject.payType = QStringLiteral("hourly");
    subject.payRate = rate;
    subject.payPeriod = QStringLiteral("weekly");
    subject.contractedHoursPerWeek = 40;
    subject.workingDaysPerWeek = 5;
    return subject;
}

// The next rate change and the unentered coming April are worked out from `today`, and each person
// is checked on that same day.
CompanyMinimumWageCheck checked(const QDate& today, const QList<MinimumWageSubject>& staff) {
    CompanyMinimumWageCheck check;
    check.today = today;
    check.nextRateChange = minimum_wage::nextRateChange(kRates, today);
    check.unenteredApril = minimum_wage::unenteredApril(kRates, minimum_wage::comingApril(today));
    for (const MinimumWageSubject& subject : staff)
        check.employees.append(minimum_wage::check(subject, kRates, today));
    return check;
}

QStringList textsOf(const QList<Alert>& alerts) {
    QStringList texts;
    for (const Alert& alert : alerts)
        texts << alert.text;
    return texts;
}

TEST(MinimumWageAlertsTest, RedForBelowTodayAmberForBelowWithinNinetyDaysOneEachOpeningTheEmployee) {
    MinimumWageSubject apprentice = person(3, "Kieran", "Walsh", QDate(2006, 6, 8), 9.00);
    apprentice.isApprentice = true;
    const QList<MinimumWageSubject> staff{
        person(1, "Amy", "Bell", QDate(2006, 3, 14), 11.00), // 21 on 14 March: 58 days away
        person(2, "Ben", "Cole", QDate(2006, 5, 20), 11.00), // 21 on 20 May, after the April change
        person(4, "Dora", "Ash", QDate(1980, 1, 1), 13.00),  // comfortably above
        apprentice,                                          // below today
    };
    // On 15 January 2027, Amy's 21st birthday on 14 March is 16 + 28 + 14 = 58 days away. Ben's on
    // 20 May is 125 days away, beyond the ninety, and 1 April 2027 has no rates. From 10 December
    // 2026 the birthday is 94 days away and April 112, so both drop out.
    const CompanyMinimumWageCheck check = checked(QDate(2027, 1, 15), staff);

    const QList<Alert> alerts = dashboard_alerts::minimumWageAlerts(check);

    EXPECT_EQ(
        textsOf(alerts),
        (QStringList{
            QStringLiteral("Below minimum wage: Kieran Walsh, £9.00 an hour against £10.85"),
            QStringLiteral("Below minimum wage from 14 March 2027 when Amy turns 21: Amy Bell, £11.00 an "
                           "hour against £12.71"),
            QStringLiteral("Rates from 1 April 2027 not entered yet — Settings › Statutory Rates"),
        }));
    ASSERT_EQ(alerts.size(), 3);
    EXPECT_EQ(alerts[0].kind, Alert::Kind::Error);
    EXPECT_EQ(alerts[0].employeeId, 3);
    EXPECT_EQ(alerts[1].kind, Alert::Kind::Warning);
    EXPECT_EQ(alerts[1].employeeId, 1);
    // The missing-rates reminder names no employee and no target.
    EXPECT_FALSE(alerts[2].employeeId || alerts[2].target);

    // The same people a month earlier: Amy's birthday and the April rates are more than 90 days away.
    EXPECT_EQ(textsOf(dashboard_alerts::minimumWageAlerts(checked(QDate(2026, 12, 10), staff))),
              QStringList{QStringLiteral("Below minimum wage: Kieran Walsh, £9.00 an hour against £10.85")});

    // They come before every other alert.
    DashboardData data;
    data.minimumWage = check;
    // A birthday row adds one alert of another kind, making four, and it is expected last.
    data.birthdayRows.append({QStringLiteral("Amy"), QStringLiteral("Bell"), QDate(2006, 3, 14)});
    const QList<Alert> all = dashboard_alerts::alertsOf(data);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all.first().employeeId, 3);
    EXPECT_EQ(all.last().kind, Alert::Kind::Info);
}

} // namespace
} // namespace vexlow::test

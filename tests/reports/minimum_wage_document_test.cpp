/*
 * Builds a minimum wage check of two hourly workers against a rate table, renders it to PDF and
 * checks the text in order. The text shows who falls below the minimum today and what happens at
 * each one's next change, with and without rates entered for the coming April.
 */
#include "support/pdf_read_back.h"

#include "core/minimum_wage/minimum_wage_check.h"
#include "reports/report_documents.h"
#include "reports/report_letterhead.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

const QDate kToday(2026, 12, 15);

// The expected yearly shortfall is the hourly gap × 40 hours × 52: £1.85 an hour gives 1.85 × 2080
// = £3,848.00.
MinimumWageSubject hourlyWorker(qint64 id, const char* first, const char* last, const QDate& born,
                                double rate, bool apprentice) {
    MinimumWageSubject subject;
    subject.employeeId = id;
    subject.firstName = QLatin1String(first);
    subject.lastName = QLatin1String(last);
    subject.dateOfBirth = born;
    subject.isApprentice = apprentice;
    subject.recordStart = QDate(2024, 9, 1);
    subject.payType = QStringLiteral("hourly");
    subject.payRate = rate;
    subject.payPeriod = QStringLiteral("weekly");
    subject.contractedHoursPerWeek = 40;
    subject.workingDaysPerWeek = 5;
    return subject;
}

CompanyMinimumWageCheck checkOf(const MinimumWageRateTable& rates) {
    CompanyMinimumWageCheck check;
    check.today = kToday;
    check.nextRateChange = minimum_wage::nextRateChange(rates, kToday);
    check.unenteredApril = minimum_wage::unenteredApril(rates, minimum_wage::comingApril(kToday));
    // On 15/12/2026 both are 20, so both fall in the 18 to 20 band at £10.85, apprentice or not.
    // The first turns 21 on 14 March 2027, before April, so her next change is her birthday, at
    // £12.71.
    for (const MinimumWageSubject& subject :
         {hourlyWorker(1, "Amy", "Bell", QDate(2006, 3, 14), 11.00, false),
          hourlyWorker(2, "Kieran", "Walsh", QDate(2006, 6, 8), 9.00, true)})
        check.employees.append(minimum_wage::check(subject, rates, kToday));
    return check;
}

QString documentText(const MinimumWageRateTable& rates) {
    Company company;
    company.name = QStringLiteral("Acme Builders Ltd");
    return pdfText(report_documents::minimumWageCheck(
        letterheadFor(company, QStringLiteral("Minimum Wage Check")), checkOf(rates)));
}

// The 2026 row, in force from 1 April 2026; the document shows 12.71 for 21 and over and 10.85 for
// 18 to 20.
const MinimumWageRates k2026{1, QDate(2026, 4, 1), 12.71, 10.85, 8.00, 8.00};

// With no row for April 2027, the document announces the missing rates, and the apprentice's April
// change shows no rate or margin.
TEST(MinimumWageDocumentTest, ListsEveryoneTodayThenAtTheNextChange) {
    const QString text = documentText(MinimumWageRateTable({k2026}));
    expectInOrder(
        text, {"Minimum Wage Check",
               "2 employees checked on 15/12/2026: 1 below the minimum wage today, 1 at their next change.",
               "Rates from 1 April 2027 not entered yet — Settings › Statutory Rates",
               "Today, 15/12/2026",
               "Employee",
               "Hourly pay",
               "Band",
               "Rate",
               "Margin",
               "Outcome",
               "Amy Bell",
               "£11.00",
               "18 to 20",
               "£10.85",
               "+£0.15",
               "Meets",
               "Kieran Walsh",
               "£9.00",
               "18 to 20",
               "£10.85",
               "-£1.85",
               "Below: £1.85 an hour, £3,848.00",
               "At the next change",
               "Employee",
               "Change",
               "Amy Bell",
               "From 14 March 2027 when Amy turns 21",
               "21 and over",
               "£12.71",
               "-£1.71",
               "Kieran Walsh",
               "From 1 April 2027",
               "18 to 20",
               "-",
               "-",
               "Rates not entered"});
}

TEST(MinimumWageDocumentTest, EnteredRatesForTheComingAprilAreUsedAndNotAnnounced) {
    // With a 2027 row, the apprentice's April change uses £11.40: 11.40 − 9.00 = £2.40 short, or
    // £4,992.00 over the year. Both employees now count at their next change.
    const QString text =
        documentText(MinimumWageRateTable({k2026, {2, QDate(2027, 4, 1), 13.20, 11.40, 8.50, 8.50}}));
    EXPECT_FALSE(text.contains(QStringLiteral("not entered")));
    expectInOrder(text, {"2 at their next change", "At the next change", "Kieran Walsh", "From 1 April 2027",
                         "18 to 20", "£11.40", "-£2.40", "Below: £2.40 an hour, £4,992.00"});
}

} // namespace
} // namespace vexlow::test

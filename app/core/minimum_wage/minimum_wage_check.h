#pragma once

#include "core/minimum_wage/minimum_wage_rates.h"
#include "core/minimum_wage/minimum_wage_subject.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vexlow {

// The band an employee is in on one day.
struct MinimumWageBandOnDate {
    MinimumWageBand band = MinimumWageBand::Age21AndOver;
    std::optional<int> age; // none without a date of birth, who is then taken as 21 and over
};

// An employee's pay set against the minimum wage on one day.
struct MinimumWageAssessment {
    enum class Outcome {
        Meets,
        Below,
        NoRates,     // no rates are entered for the day
        NotCheckable // the pay has no hourly equivalent (a lump sum, no contracted hours)
    };

    QDate date;
    MinimumWageBandOnDate band;
    std::optional<double> hourlyPay;
    std::optional<double> rate; // the band's rate on the day; none without rates
    Outcome outcome = Outcome::NotCheckable;
    double shortPerHour = 0; // above 0 only when Below
    double shortPerYear = 0; // shortPerHour × 52 × contracted hours

    bool isBelow() const { return outcome == Outcome::Below; }
    // Hourly pay less the rate: negative when below; none unless both are known.
    std::optional<double> margin() const;
};

// The day of the second check: the next change of the rates, or a birthday or the end of an
// apprenticeship's first year that moves the employee into a higher band before it.
struct MinimumWageChange {
    enum class Kind { RateChange, Birthday, ApprenticeshipYearEnds };

    QDate date;
    Kind kind = Kind::RateChange;
    int age = 0; // the age reached, for a birthday
};

// One employee checked today and at the next change.
struct EmployeeMinimumWageCheck {
    qint64 employeeId = 0;
    QString name; // display name
    QString jobTitle;
    MinimumWageAssessment today;
    MinimumWageChange nextChange;
    MinimumWageAssessment atNextChange;
    // "from 1 April 2027", "from 14 March 2027 when Kieran turns 21", "from 1 September 2027 when Kieran's
    // first apprenticeship year ends".
    QString nextChangeLabel;
    QString notCheckableReason; // why the pay has no hourly equivalent; empty when it has one
};

// The rules of the check, free of storage.
namespace minimum_wage {

inline constexpr double kWeeksPerYear = 52;

// The day on which someone born (or an apprenticeship started) on `from` completes `years` years. In a common
// year 29 February falls on 1 March, the legal reading for UK ages and the day Employee::ageOn counts from.
QDate anniversary(const QDate& from, int years);

// The pay per hour the check uses: the hourly rate; a salary's annual amount ÷ (52 × contracted weekly
// hours); a day rate ÷ (contracted hours ÷ working days). None for a lump sum or another pay type, and when
// the hours or days needed are not above 0.
std::optional<double> hourlyPay(const MinimumWageSubject& subject);
// Whether hourly pay falls short of the rate; pay a rounding error under it (a salary's division) does not.
bool isBelowRate(double hourlyPay, double rate);
// Why hourlyPay has none, to follow "Not checked: "; empty when it has one.
QString notCheckableReason(const MinimumWageSubject& subject);

// The band on `date`: the apprentice rate for an apprentice under 19, or of 19 and over within the first 12
// months from the current record's start; else by age, 21 and over when the date of birth is unknown.
MinimumWageBandOnDate bandOn(const MinimumWageSubject& subject, const QDate& date);

// The rates that apply on `date` as far as they are entered: none before the first set, and none once a
// 1 April has come since the set in force began without rates entered for it, so rates are never guessed.
const MinimumWageRates* ratesOn(const MinimumWageRateTable& rates, const QDate& date);
// The first 1 April up to `date` whose rates are not entered; none when ratesOn has rates for `date`, or
// when no set is in force on it at all.
std::optional<QDate> unenteredApril(const MinimumWageRateTable& rates, const QDate& date);

// The employee's pay against the rates of ratesOn(`date`).
MinimumWageAssessment assess(const MinimumWageSubject& subject, const MinimumWageRateTable& rates,
                             const QDate& date);

// The next day after `today` on which the rates change: the coming 1 April, or an earlier day from which
// rates are entered.
QDate nextRateChange(const MinimumWageRateTable& rates, const QDate& today);
// The coming 1 April after `today`.
QDate comingApril(const QDate& today);

// The day of the second check for `subject` (see MinimumWageChange).
MinimumWageChange nextChange(const MinimumWageSubject& subject, const MinimumWageRateTable& rates,
                             const QDate& today);
QString changeLabel(const MinimumWageChange& change, const MinimumWageSubject& subject);

// Both checks of one employee.
EmployeeMinimumWageCheck check(const MinimumWageSubject& subject, const MinimumWageRateTable& rates,
                               const QDate& today);

// "1 April 2027".
QString longDate(const QDate& date);

} // namespace minimum_wage
} // namespace vexlow

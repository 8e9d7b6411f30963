/*
 * Sets an employee's pay against the minimum wage. It derives an hourly equivalent from the pay
 * type, finds the band from age and apprenticeship on a day, and looks up the rate in force in a
 * table. assess combines these for one day. nextChange finds the earliest day after today on which
 * the band rises or the rates change. check assesses both today and that day, then adds a label
 * and any reason the pay cannot be checked.
 */
#include "core/minimum_wage/minimum_wage_check.h"

#include "core/costing/labour_cost_calculator.h"
#include "core/models/stored_codes.h"

namespace vexlow::minimum_wage {
namespace {

// Pay this little under the rate is the rounding of a salary's division, not a shortfall.
constexpr double kTolerance = 1e-9;

// The ages at which a band boundary falls; nextChange tries each one as a birthday.
constexpr int kApprenticeRateUntilAge = 19;
constexpr int kAdultAge = 21;
constexpr int kYouthAge = 18;

// Zero or negative hours leave a salary or day rate without an hourly equivalent.
bool hasHours(const MinimumWageSubject& subject) {
    return subject.contractedHoursPerWeek > 0;
}

MinimumWageAssessment::Outcome outcomeOf(const MinimumWageAssessment& assessment) {
    // Missing hourly pay is tested before missing rates, so pay without an hourly equivalent is
    // NotCheckable even when no rates are entered.
    if (!assessment.hourlyPay)
        return MinimumWageAssessment::Outcome::NotCheckable;
    if (!assessment.rate)
        return MinimumWageAssessment::Outcome::NoRates;
    return isBelowRate(*assessment.hourlyPay, *assessment.rate) ? MinimumWageAssessment::Outcome::Below
                                                                : MinimumWageAssessment::Outcome::Meets;
}

} // namespace

QDate anniversary(const QDate& from, int years) {
    const QDate day(from.year() + years, from.month(), from.day());
    // A 29 February with no match in the target year falls to 1 March.
    return day.isValid() ? day : QDate(from.year() + years, 3, 1);
}

std::optional<double> hourlyPay(const MinimumWageSubject& subject) {
    if (subject.payType == codes::kPayHourly)
        return subject.payRate;
    // Annual pay is the rate per period times periods per year, divided by kWeeksPerYear times the
    // weekly contracted hours.
    if (subject.payType == codes::kPaySalary && hasHours(subject))
        return subject.payRate * LabourCostCalculator::periodsPerYear(subject.payPeriod) /
               (kWeeksPerYear * subject.contractedHoursPerWeek);
    // A day rate is divided by hours per working day. For example, 80 a day over 40 hours in 5
    // days gives 80 / (40 / 5) = 10 an hour.
    if (subject.payType == codes::kPayDayRate && hasHours(subject) && subject.workingDaysPerWeek > 0)
        return subject.payRate / (subject.contractedHoursPerWeek / subject.workingDaysPerWeek);
    return std::nullopt;
}

bool isBelowRate(double hourlyPay, double rate) {
    // Pay counts as below only when it is short by more than kTolerance. For example,
    // 11.4399999999 against 11.44 meets the rate.
    return hourlyPay < rate - kTolerance;
}

QString notCheckableReason(const MinimumWageSubject& subject) {
    // Any subject with an hourly equivalent is checkable. Otherwise the reason follows the pay
    // type, and an unknown type is named as stored.
    if (hourlyPay(subject))
        return QString();
    if (subject.payType == codes::kPayLumpSum)
        return QStringLiteral("lump-sum pay has no hourly rate");
    if (subject.payType == codes::kPaySalary)
        return QStringLiteral("no contracted hours to divide the salary by");
    if (subject.payType == codes::kPayDayRate)
        return QStringLiteral("no contracted hours or working days to divide the day rate by");
    return QStringLiteral("pay type \"") + subject.payType + QStringLiteral("\" has no hourly rate");
}

MinimumWageBandOnDate bandOn(const MinimumWageSubject& subject, const QDate& date) {
    // Without a date of birth, age stays empty, which puts a non-apprentice in the 21-and-over
    // band.
    std::optional<int> age;
    if (subject.dateOfBirth)
        age = Employee::ageOn(*subject.dateOfBirth, date);
    // An apprentice takes the apprentice band while under 19, or before the first anniversary of
    // the record's start. For example, an apprentice aged 20 is in the apprentice band in the
    // first year and in Age18To20 after it. An unknown age or start date counts toward neither
    // condition.
    if (subject.isApprentice) {
        const bool under19 = age && *age < kApprenticeRateUntilAge;
        const bool firstYear = subject.recordStart.isValid() && date < anniversary(subject.recordStart, 1);
        if (under19 || firstYear)
            return {MinimumWageBand::Apprentice, age};
    }
    if (!age || *age >= kAdultAge)
        return {MinimumWageBand::Age21AndOver, age};
    return {*age >= kYouthAge ? MinimumWageBand::Age18To20 : MinimumWageBand::Under18, age};
}

const MinimumWageRates* ratesOn(const MinimumWageRateTable& rates, const QDate& date) {
    // No rates are returned when the rates in force were followed by an April that has already
    // come by `date`. For example, rates effective from 1 April, tested a year and a day later,
    // give none.
    return unenteredApril(rates, date) ? nullptr : rates.inForceOn(date);
}

std::optional<QDate> unenteredApril(const MinimumWageRateTable& rates, const QDate& date) {
    const MinimumWageRates* inForce = rates.inForceOn(date);
    if (!inForce)
        return std::nullopt;
    const QDate april = comingApril(inForce->effectiveFrom);
    return april <= date ? std::optional<QDate>(april) : std::nullopt;
}

MinimumWageAssessment assess(const MinimumWageSubject& subject, const MinimumWageRateTable& rates,
                             const QDate& date) {
    MinimumWageAssessment assessment;
    assessment.date = date;
    assessment.band = bandOn(subject, date);
    assessment.hourlyPay = hourlyPay(subject);
    // rate stays empty when ratesOn gives none, which outcomeOf then reports as NoRates.
    if (const MinimumWageRates* known = ratesOn(rates, date))
        assessment.rate = known->rateFor(assessment.band.band);
    assessment.outcome = outcomeOf(assessment);
    if (assessment.isBelow()) {
        assessment.shortPerHour = *assessment.rate - *assessment.hourlyPay;
        // The hourly shortfall is scaled by the weekly contracted hours and kWeeksPerYear. For
        // example, 0.50 short on 30 hours gives 0.50 × 30 × kWeeksPerYear.
        assessment.shortPerYear = assessment.shortPerHour * kWeeksPerYear * subject.contractedHoursPerWeek;
    }
    return assessment;
}

QDate comingApril(const QDate& today) {
    const QDate april(today.year(), 4, 1);
    // The result is strictly after today, so on 1 April itself the following year's April is
    // returned.
    return april > today ? april : april.addYears(1);
}

QDate nextRateChange(const MinimumWageRateTable& rates, const QDate& today) {
    const QDate april = comingApril(today);
    const std::optional<QDate> entered = rates.nextEffectiveDateAfter(today);
    // An entered rate change before the coming April wins; otherwise the coming April is the
    // default.
    return entered && *entered < april ? *entered : april;
}

MinimumWageChange nextChange(const MinimumWageSubject& subject, const MinimumWageRateTable& rates,
                             const QDate& today) {
    // The search starts at the next rate change. A birthday or the end of an apprenticeship's
    // first year replaces it only when it falls strictly between today and the current candidate
    // and moves the band above today's, with bands compared in enum order.
    MinimumWageChange next{nextRateChange(rates, today), MinimumWageChange::Kind::RateChange, 0};
    const MinimumWageBand bandToday = bandOn(subject, today).band;
    const auto consider = [&](const QDate& day, MinimumWageChange::Kind kind, int age) {
        if (day > today && day < next.date && bandOn(subject, day).band > bandToday)
            next = {day, kind, age};
    };
    if (subject.dateOfBirth) {
        // The loop order does not matter, because consider keeps only a day earlier than the
        // current candidate, so the earliest qualifying day wins.
        for (const int age : {kYouthAge, kApprenticeRateUntilAge, kAdultAge})
            consider(anniversary(*subject.dateOfBirth, age), MinimumWageChange::Kind::Birthday, age);
    }
    if (subject.isApprentice && subject.recordStart.isValid())
        consider(anniversary(subject.recordStart, 1), MinimumWageChange::Kind::ApprenticeshipYearEnds, 0);
    return next;
}

// Joined rather than formatted with arg(): a name holding "%1" must stay as typed.
QString changeLabel(const MinimumWageChange& change, const MinimumWageSubject& subject) {
    const QString from = QStringLiteral("from ") + longDate(change.date);
    switch (change.kind) {
    case MinimumWageChange::Kind::Birthday:
        return from + QStringLiteral(" when ") + subject.calledName() + QStringLiteral(" turns ") +
               QString::number(change.age);
    case MinimumWageChange::Kind::ApprenticeshipYearEnds:
        return from + QStringLiteral(" when ") + subject.calledName() +
               QStringLiteral("'s first apprenticeship year ends");
    case MinimumWageChange::Kind::RateChange:
        break;
    }
    // RateChange, and any value the switch does not name, give only the date.
    return from;
}

EmployeeMinimumWageCheck check(const MinimumWageSubject& subject, const MinimumWageRateTable& rates,
                               const QDate& today) {
    EmployeeMinimumWageCheck result;
    result.employeeId = subject.employeeId;
    result.name = subject.displayName();
    result.jobTitle = subject.jobTitle;
    result.today = assess(subject, rates, today);
    result.nextChange = nextChange(subject, rates, today);
    // The change's day is assessed with the rates in force then, which may be none.
    result.atNextChange = assess(subject, rates, result.nextChange.date);
    result.nextChangeLabel = changeLabel(result.nextChange, subject);
    result.notCheckableReason = notCheckableReason(subject);
    return result;
}

QString longDate(const QDate& date) {
    return date.toString(QStringLiteral("d MMMM yyyy"));
}

} // namespace vexlow::minimum_wage

namespace vexlow {

std::optional<double> MinimumWageAssessment::margin() const {
    // The margin is positive when pay is above the rate and negative when below; it is empty
    // unless both figures are known.
    if (!hourlyPay || !rate)
        return std::nullopt;
    return *hourlyPay - *rate;
}

} // namespace vexlow

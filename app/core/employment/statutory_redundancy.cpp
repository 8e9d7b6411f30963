#include "core/employment/statutory_redundancy.h"

#include "core/errors.h"
#include "core/models/employee.h"

#include <algorithm>
#include <array>

namespace vexlow {
namespace {

struct WeeklyLimit {
    QDate from;
    double amount;
};

// Each limit applies from its date until the next one; the newest stays in force until a later one is
// added here, as the limit is only ever raised each April.
const std::array<WeeklyLimit, 3>& weeklyLimits() {
    static const std::array<WeeklyLimit, 3> limits{{
        {QDate(2024, 4, 6), 700},
        {QDate(2025, 4, 6), 719},
        {QDate(2026, 4, 6), 751},
    }};
    return limits;
}

constexpr double kWeeksPerYear = 52;
constexpr int kOlderAge = 41;
constexpr int kAdultAge = 22;

int completeYears(const QDate& from, const QDate& to) {
    return to < from ? 0 : Employee::ageOn(from, to);
}

// A year counted back from the day is spent wholly at an age when the age is reached by its first day.
double weeksForYearStarting(const QDate& born, const QDate& yearStart) {
    const int age = Employee::ageOn(born, yearStart);
    if (age >= kOlderAge)
        return 1.5;
    return age >= kAdultAge ? 1.0 : 0.5;
}

} // namespace

double StatutoryRedundancy::weeklyPayLimit(const QDate& day) {
    double limit = -1;
    for (const WeeklyLimit& entry : weeklyLimits()) {
        if (day >= entry.from)
            limit = entry.amount;
    }
    if (limit < 0)
        throw InvalidArgumentError(
            QStringLiteral("Statutory redundancy limits are held from 6 April 2024 onwards."));
    return limit;
}

double StatutoryRedundancy::redundancyWeeks(const QDate& born, const QDate& started, const QDate& day) {
    const int years = completeYears(started, day);
    if (years < kQualifyingYears)
        return 0;
    double weeks = 0;
    for (int back = 1; back <= std::min(years, kMostYearsCounted); ++back)
        weeks += weeksForYearStarting(born, day.addYears(-back));
    return weeks;
}

int StatutoryRedundancy::noticeWeeks(const QDate& started, const QDate& day) {
    if (started.addMonths(1) > day)
        return 0;
    return std::clamp(completeYears(started, day), 1, kMostNoticeWeeks);
}

RedundancyFigures StatutoryRedundancy::figures(const QDate& born, const QDate& started, double annualBasePay,
                                               const QDate& day) {
    RedundancyFigures result;
    result.serviceYears = completeYears(started, day);
    result.qualifies = result.serviceYears >= kQualifyingYears;
    result.weekPay = annualBasePay / kWeeksPerYear;
    result.weeklyLimit = weeklyPayLimit(day);
    result.redundancyWeeks = redundancyWeeks(born, started, day);
    result.redundancyPay = result.redundancyWeeks * std::min(result.weekPay, result.weeklyLimit);
    result.noticeWeeks = noticeWeeks(started, day);
    result.noticePay = result.noticeWeeks * result.weekPay;
    return result;
}

} // namespace vexlow

#pragma once

#include <QDate>

namespace vexlow {

// What an employee would be owed by law if made redundant on a given day.
struct RedundancyFigures {
    int serviceYears = 0;       // complete years of continuous service on the day
    bool qualifies = false;     // at least two complete years
    double weekPay = 0;         // annual base pay / 52
    double weeklyLimit = 0;     // the statutory limit in force on the day
    double redundancyWeeks = 0; // weeks' pay owed, 0 without two years' service
    double redundancyPay = 0;   // redundancyWeeks at the week's pay capped by weeklyLimit
    int noticeWeeks = 0;
    double noticePay = 0; // noticeWeeks at the uncapped week's pay
};

// The statutory redundancy and notice rules of Great Britain.
class StatutoryRedundancy {
public:
    StatutoryRedundancy() = delete;

    static constexpr int kQualifyingYears = 2;
    static constexpr int kMostYearsCounted = 20;
    static constexpr int kMostNoticeWeeks = 12;

    // The cap on a week's pay in force on `day`; InvalidArgumentError before the first dated limit.
    static double weeklyPayLimit(const QDate& day);
    // Weeks' pay for the complete years of service before `day`, counted back from it and at most 20 of
    // them: 1.5 for a year spent wholly at 41 or over, 1 for one wholly at 22 or over, 0.5 for any other.
    // 0 with fewer than two complete years.
    static double redundancyWeeks(const QDate& born, const QDate& started, const QDate& day);
    // None before a month's service, one week up to two years, then one week per complete year up to 12.
    static int noticeWeeks(const QDate& started, const QDate& day);
    // Every figure for someone born on `born`, in continuous service since `started`, on `annualBasePay`.
    static RedundancyFigures figures(const QDate& born, const QDate& started, double annualBasePay,
                                     const QDate& day);
};

} // namespace vexlow

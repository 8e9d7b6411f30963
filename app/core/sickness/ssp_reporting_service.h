#pragma once

#include "core/costing/employment_cost_inputs.h"
#include "core/costing/labour_cost_breakdown.h"
#include "core/database/sqlite_connection.h"
#include "core/models/bonus_line.h"
#include "core/models/company_defaults.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/models/sickness_record.h"

#include <QDateTime>

namespace vexlow {

// SSP of a set of sickness records over a period. Confirmed payments and unpaid estimates are kept
// apart; an estimate never enters a cost total.
struct SspReportTotals {
    double paid = 0;
    double estimated = 0;
    int paidDays = 0;
    int estimatedDays = 0;
    // A counted day came from a record without exact SSP days, whose amount was spread over its
    // qualifying days.
    bool hasApportioned = false;
};

// The span over which confirmed SSP replaces normal pay, and the share of a year that the breakdown
// being adjusted stands for (1 for an annual breakdown).
struct SspAdjustmentSpan {
    QDateTime from;
    QDateTime to;
    bool isUnder21 = false;
    double thresholdScale = 1;
};

// The amounts that one adjustment moves, in pounds over the span.
struct SspReplacement {
    double unpaidEstimate = 0;
    double replacedPay = 0;  // normal pay of the days that confirmed SSP replaces
    double replacingSsp = 0; // the confirmed SSP of those days
    double unmatchedSsp = 0; // confirmed SSP that could not be set against pay
    double thresholdScale = 1;
};

// What an employee's annual cost reads besides the record itself: the record's current bonus lines, and the
// employee's sickness records and pay versions at the record's company.
struct EmployeeCostFacts {
    QList<BonusLine> bonusLines;
    QList<SicknessRecord> sickness;
    QList<EmploymentRecord> history;
};

// Turns stored sickness records into money for reports and cost figures. Stateless.
class SspReportingService {
public:
    SspReportingService() = delete;

    // 6 April (local midnight) of the tax year holding `now`.
    static QDateTime taxYearStart(const QDateTime& now = QDateTime::currentDateTime());

    // Totals of sickness records over the days from..to (calendar dates, both inclusive). Each
    // record's amount is apportioned over its days in whole pence, so its day shares add up exactly.
    // Throws InvalidArgumentError when `to` is before `from`.
    static SspReportTotals summarise(const QList<SicknessRecord>& records, const QDateTime& from,
                                     const QDateTime& to);
    static SspReportTotals forEmployee(SqliteConnection& connection, qint64 employeeId, qint64 companyId,
                                       const QDateTime& from, const QDateTime& to);
    static SspReportTotals forCompany(SqliteConnection& connection, qint64 companyId, const QDateTime& from,
                                      const QDateTime& to);

    // Normal base pay of one working day. Throws StateError without working days or for a pay type
    // other than hourly, day rate or salary.
    static double dailyBasePay(const EmploymentRecord& record);

    // The breakdown with confirmed SSP of the span replacing the normal pay of the days it was paid for,
    // day by day at the pay version then in force; NI and pension re-modelled on the changed pay.
    static LabourCostBreakdown adjustEmployee(SqliteConnection& connection, bool isApprenticeUnder25,
                                              qint64 companyId, const LabourCostBreakdown& breakdown,
                                              const EmploymentRecord& record, const CompanyDefaults& defaults,
                                              qint64 employeeId, const SspAdjustmentSpan& span);
    // What confirmed SSP of the span replaces, measured on records already read: the part of adjustEmployee
    // that depends on the sickness and the pay history only.
    static SspReplacement measureReplacement(const QList<SicknessRecord>& records,
                                             const QList<EmploymentRecord>& history,
                                             const SspAdjustmentSpan& span);
    // The arithmetic of adjustEmployee. The deduction never exceeds the breakdown's base pay.
    static LabourCostBreakdown applyReplacement(bool isApprenticeUnder25,
                                                const LabourCostBreakdown& breakdown,
                                                const CompanyDefaults& defaults,
                                                const EmploymentRecord& record, bool isUnder21,
                                                const SspReplacement& replacement);

    // The annual breakdown of a record under the rates and age reliefs, with the replacement applied.
    static LabourCostBreakdown annualCost(const EmploymentRecord& record, const CompanyDefaults& defaults,
                                          const QList<BonusLine>& bonusLines, const AgeReliefs& reliefs,
                                          const SspReplacement& replacement);

    // The facts annualEmployeeCost reads for the record.
    static EmployeeCostFacts costFacts(SqliteConnection& connection, const EmploymentRecord& record);

    // The annual breakdown of the record with its current bonus lines and the confirmed SSP of the tax
    // year up to `now`: the true cost every screen shows for an employee.
    static LabourCostBreakdown annualEmployeeCost(SqliteConnection& connection, const Employee& employee,
                                                  const EmploymentRecord& record,
                                                  const CompanyDefaults& defaults,
                                                  const QDateTime& now = QDateTime::currentDateTime());
    // The same from facts already read.
    static LabourCostBreakdown annualEmployeeCost(const Employee& employee, const EmploymentRecord& record,
                                                  const CompanyDefaults& defaults,
                                                  const EmployeeCostFacts& facts, const QDateTime& now);
};

} // namespace vexlow

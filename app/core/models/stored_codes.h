#pragma once

#include <QLatin1String>

// The code texts stored in the database columns that hold a choice. They are values in files people
// keep, so they never change; compare and write them through these names only. Latin-1 views, so that
// they are constants before any code runs and convert to QString where one is stored.
namespace vexlow::codes {

// employment_records.pay_type
inline constexpr QLatin1String kPayHourly{"hourly"};
inline constexpr QLatin1String kPaySalary{"salary"};
inline constexpr QLatin1String kPayDayRate{"day_rate"};
inline constexpr QLatin1String kPayLumpSum{"lump_sum"};

// pay_period of employment records and subcontractor links, default_pay_period of defaults and settings
inline constexpr QLatin1String kPeriodWeekly{"weekly"};
inline constexpr QLatin1String kPeriodFortnightly{"fortnightly"};
inline constexpr QLatin1String kPeriodMonthly{"monthly"};
inline constexpr QLatin1String kPeriodAnnual{"annual"};

// holiday_calc_method
inline constexpr QLatin1String kHolidayFixedDays{"fixed_days"};
inline constexpr QLatin1String kHolidayPercentage{"percentage"};

// pension_basis
inline constexpr QLatin1String kPensionQualifying{"qualifying"};
inline constexpr QLatin1String kPensionTotal{"total"};

// employee_bonuses.bonus_type (and the type of a saved calculation's bonus line)
inline constexpr QLatin1String kBonusFixed{"fixed"};
inline constexpr QLatin1String kBonusPercentage{"percentage"};
// employee_bonuses.bonus_frequency (also of a saved calculation's bonus line); "annual" is the default
inline constexpr QLatin1String kBonusWeekly{"weekly"};
inline constexpr QLatin1String kBonusFortnightly{"fortnightly"};
inline constexpr QLatin1String kBonusMonthly{"monthly"};
inline constexpr QLatin1String kBonusQuarterly{"quarterly"};
inline constexpr QLatin1String kBonusSixMonthly{"six_monthly"};
inline constexpr QLatin1String kBonusAnnual{"annual"};
inline constexpr QLatin1String kBonusOneOff{"one_off"};

// An employee's status as lists show and filter it (the word for employees.is_active); the status badge
// draws the same words
inline constexpr QLatin1String kEmployeeActive{"active"};
inline constexpr QLatin1String kEmployeeInactive{"inactive"};

// rate_type of subcontractor links, charge_out_rate_type of projects
inline constexpr QLatin1String kRateHourly{"hourly"};
// rate_type of subcontractor links; day_rate and fixed are also charge_out_rate_type values of projects
inline constexpr QLatin1String kRateDayRate{"day_rate"};
inline constexpr QLatin1String kRateFixed{"fixed"};

// pay_period of subcontractor links beside the four periods above
inline constexpr QLatin1String kPeriodPerJob{"per_job"};

// subcontractors.entity_type
inline constexpr QLatin1String kSoleTrader{"sole_trader"};
inline constexpr QLatin1String kLimitedCompany{"limited_company"};
inline constexpr QLatin1String kPartnership{"partnership"};

// employee_sickness.status
inline constexpr QLatin1String kSicknessEstimate{"estimate"};
inline constexpr QLatin1String kSicknessPaid{"paid"};

// employee_sickness.calculation_basis
inline constexpr QLatin1String kBasisStandard{"standard"};
inline constexpr QLatin1String kBasisEarnings{"earnings"};
inline constexpr QLatin1String kBasisManual{"manual"};
inline constexpr QLatin1String kBasisLegacy{"legacy"};

// projects.status
inline constexpr QLatin1String kProjectQuoted{"quoted"};
inline constexpr QLatin1String kProjectActive{"active"};
inline constexpr QLatin1String kProjectOnHold{"on_hold"};
inline constexpr QLatin1String kProjectCompleted{"completed"};
inline constexpr QLatin1String kProjectCancelled{"cancelled"};

} // namespace vexlow::codes

#pragma once

#include "core/forecast/forecast_basis.h"
#include "core/forecast/forecast_figures.h"
#include "core/minimum_wage/minimum_wage_rates.h"
#include "core/models/company_defaults.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vexlow {

// The rates and days that every employee's forecast shares.
struct ForecastRates {
    QDateTime now;
    QDate on;
    CompanyDefaults today;  // in force now, the rates every screen costs with
    CompanyDefaults onDate; // the greatest effective date not after `on`
    // In force on `on`, when pay is to be raised to the minimum wage and rates are entered for the day.
    const MinimumWageRates* minimumWage = nullptr;
};

// One employee's forecast.
struct EmployeeForecast {
    qint64 employeeId = 0;
    QString name; // display name
    QString jobTitle;
    double raisePct = 0; // the rise applied to this employee
    ForecastSteps steps;
    ForecastFigures annual;
    QString note; // why the pay was not set against the minimum wage although asked; else empty
};

// Works out the steps of one employee: today's true cost as the screens show it (the current record, the
// rates in force, ages today, the confirmed SSP of this tax year); then the SSP of the date's tax year up to
// the date in place of this year's; the statutory rates of the date; the age reliefs of NI on the date; the
// pay version in force on the date (the current record when none is); the rise; and, when asked, the pay
// raised to the minimum wage, first at today's band and then at the band of the date.
EmployeeForecast forecastEmployee(const ForecastBasis& basis, const ForecastPerson& person,
                                  const ForecastRates& rates, double raisePct);

} // namespace vexlow

#pragma once

#include "core/database/sqlite_connection.h"
#include "core/forecast/employee_forecast.h"
#include "core/forecast/forecast_basis.h"
#include "core/forecast/forecast_scenario.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// A company's annual true cost today and on a chosen date, employee by employee, with the difference split
// into its causes; totals per year (the rows summed) and per month.
struct CostForecast {
    qint64 companyId = 0;
    QDate today;
    ForecastScenario scenario;
    // The effective dates of the statutory rates costed today and on the date; none without rates, when
    // every cost is 0.
    std::optional<QDate> ratesToday;
    std::optional<QDate> ratesOnDate;
    // Why pay could not be set against the minimum wage on the date (no rates entered for it), when asked;
    // else empty.
    QString minimumWageNote;
    QList<EmployeeForecast> employees;
    ForecastFigures annualTotal;
    ForecastFigures monthlyTotal;
};

// The forecast of a scenario from a basis already read. Throws InvalidArgumentError for a scenario that
// cannot be forecast (see forecast_scenario::check), taking "today" from the basis.
CostForecast computeForecast(const ForecastBasis& basis, const ForecastScenario& scenario);

class CostForecastService {
public:
    CostForecastService() = delete;

    // Checks the scenario, reads the basis and works the forecast out. Throws InvalidArgumentError and
    // DatabaseError.
    static CostForecast forecast(SqliteConnection& connection, qint64 companyId,
                                 const ForecastScenario& scenario,
                                 const QDateTime& now = QDateTime::currentDateTime());
};

} // namespace vexlow

#pragma once

#include "core/forecast/cost_forecast.h"

#include <QDate>
#include <QString>

// What the cost forecast says around its figures, the same on screen and on paper.
namespace vexlow::forecast_texts {

// "£1,607.04" of whole pence.
QString money(qint64 pence);
// A change: "+£1,607.04", "£-399.20", "£0.00".
QString change(qint64 pence);
// The cause as a column heading or under a chart's bar, on two lines where it is long.
QString causeHeading(ForecastCause cause);
// A rise in percent: "3.5 %", "-2 %".
QString raise(double raisePct);
// "On 06/04/2027".
QString onDate(const QDate& on);
// The scenario in a sentence: "On 06/04/2027, with a pay rise of 3 % (2 employees have their own) and pay
// raised to the minimum wage of the date."
QString scenario(const CostForecast& forecast);
// Which statutory rates each figure uses: "Statutory rates from 06/04/2024 today (the latest entered, as on
// every screen) and from 06/04/2024 on 06/04/2027."; without rates, that every cost is 0.
QString rates(const CostForecast& forecast);
// How the difference is split, for the foot of the table and of the document.
QString method();

} // namespace vexlow::forecast_texts

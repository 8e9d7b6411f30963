/*
 * Builds the English labels and sentences around the forecast's figures. These cover money and
 * signed changes from pence, short column headings, the scenario and rates summaries, and the
 * fixed note on method. Each function reads only its arguments.
 */
#include "core/forecast/forecast_texts.h"

#include "core/utils/number_format.h"

namespace vexlow::forecast_texts {
namespace {

QString shortDate(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// A count of 1 takes the singular verb. The caller adds this clause only when some employee has
// their own rise.
QString ownRises(qsizetype count) {
    return count == 1 ? QStringLiteral(" (1 employee has their own)")
                      : QStringLiteral(" (%1 employees have their own)").arg(count);
}

} // namespace

QString money(qint64 pence) {
    return formatMoney(pounds(pence));
}

QString change(qint64 pence) {
    // Only a positive change gets a plus sign. A negative keeps whatever sign formatMoney gives
    // it, and zero shows none.
    return pence > 0 ? QLatin1Char('+') + money(pence) : money(pence);
}

QString causeHeading(ForecastCause cause) {
    // Four causes get a heading broken over two lines. Ages and PayRise are short enough to reuse
    // forecastCauseLabel unchanged.
    switch (cause) {
    case ForecastCause::ThisYearsSsp:
        return QStringLiteral("SSP this\ntax year");
    case ForecastCause::StatutoryRates:
        return QStringLiteral("Statutory\nrates");
    case ForecastCause::PayEntered:
        return QStringLiteral("Pay already\nentered");
    case ForecastCause::MinimumWage:
        return QStringLiteral("Minimum\nwage uplift");
    case ForecastCause::Ages:
    case ForecastCause::PayRise:
        break;
    }
    return forecastCauseLabel(cause);
}

QString raise(double raisePct) {
    return plainDecimal(raisePct) + QStringLiteral(" %");
}

QString onDate(const QDate& on) {
    return QStringLiteral("On ") + shortDate(on);
}

QString scenario(const CostForecast& forecast) {
    const ForecastScenario& scenario = forecast.scenario;
    QString text = onDate(scenario.on) + QStringLiteral(", with ");
    // A shared rise of exactly 0 reads as no pay rise, even when some employees have their own;
    // those are then counted after it.
    text += scenario.raisePct == 0 ? QStringLiteral("no pay rise")
                                   : QStringLiteral("a pay rise of ") + raise(scenario.raisePct);
    if (!scenario.employeeRaisePct.isEmpty())
        text += ownRises(scenario.employeeRaisePct.size());
    text += scenario.upliftToMinimumWage ? QStringLiteral(" and pay raised to the minimum wage of the date.")
                                         : QStringLiteral(" and pay left as it is against the minimum wage.");
    return text;
}

QString rates(const CostForecast& forecast) {
    // Both effective dates must be present before either is dereferenced. Either one missing means
    // the company has no rates.
    if (!forecast.ratesToday || !forecast.ratesOnDate)
        return QStringLiteral("The company has no statutory rates entered, so every cost is 0.");
    return QStringLiteral("Statutory rates from ") + shortDate(*forecast.ratesToday) +
           QStringLiteral(" today (the latest entered, as on every screen) and from ") +
           shortDate(*forecast.ratesOnDate) + QStringLiteral(" on ") + shortDate(forecast.scenario.on) +
           QLatin1Char('.');
}

// The text lists the causes in ForecastCause order and describes the two minimum wage steps. A
// change to the steps or causes needs this text changed to match.
QString method() {
    return QStringLiteral(
        "Today is each employee's annual true cost as the screens show it: the current pay, the latest "
        "statutory rates, ages today, and the confirmed SSP of this tax year in place of normal pay. The "
        "difference is split by changing one thing at a time, in the order of the columns: the SSP of the "
        "date's tax year up to the date; the statutory rates in force on the date; ages on the date (an "
        "under-21 or apprentice NI relief that ends, and, when pay is raised to the minimum wage, a higher "
        "band); the pay version in force on the date; the pay rise; the uplift to the minimum wage at the "
        "band of today. Each change is worked out on the one before and rounded to the penny so that the "
        "causes add up exactly to the difference.");
}

} // namespace vexlow::forecast_texts

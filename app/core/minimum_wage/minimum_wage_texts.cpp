/*
 * Turns an assessment or an employee's check into the words shown to users. Table fields (band,
 * pay, rate, margin, outcome) show "-" when a value is absent. sentence writes prose for each
 * outcome. summary joins today's sentence, the next-change label and that day's sentence.
 */
#include "core/minimum_wage/minimum_wage_texts.h"

#include "core/utils/number_format.h"

#include <cmath>

namespace vexlow::minimum_wage_texts {
namespace {

using Outcome = MinimumWageAssessment::Outcome;

const QString kMissing = QStringLiteral("-");

QString perHour(double amount) {
    return formatMoney(amount) + QStringLiteral(" an hour");
}

// "the apprentice rate of £8.00": the band's name within a sentence.
QString bandRate(const MinimumWageAssessment& assessment) {
    QString name = minimumWageBandName(assessment.band.band);
    // Only the first letter is lowered: "Under 18" becomes "under 18", and "21 and over" is
    // unchanged.
    name[0] = name[0].toLower();
    // bandRate is called only from the Meets and Below branches of sentence, where a rate was
    // found.
    return QStringLiteral("the ") + name + QStringLiteral(" rate of ") + formatMoney(*assessment.rate);
}

QString capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

QString band(const MinimumWageAssessment& assessment) {
    const QString name = minimumWageBandName(assessment.band.band);
    // A 21 and over band with no age means it came from a missing date of birth, so the label says
    // so.
    if (assessment.band.band == MinimumWageBand::Age21AndOver && !assessment.band.age)
        return name + QStringLiteral(" (no date of birth)");
    return name;
}

QString hourlyPay(const MinimumWageAssessment& assessment) {
    return assessment.hourlyPay ? formatMoney(*assessment.hourlyPay) : kMissing;
}

QString rate(const MinimumWageAssessment& assessment) {
    return assessment.rate ? formatMoney(*assessment.rate) : kMissing;
}

QString margin(const MinimumWageAssessment& assessment) {
    const std::optional<double> difference = assessment.margin();
    if (!difference)
        return kMissing;
    // A shortfall smaller than a penny still reads as one.
    const bool below = assessment.isBelow();
    return (below ? QStringLiteral("-") : QStringLiteral("+")) + formatMoney(std::fabs(*difference));
}

QString outcome(const MinimumWageAssessment& assessment, const QString& notCheckableReason) {
    switch (assessment.outcome) {
    case Outcome::Meets:
        return QStringLiteral("Meets");
    case Outcome::Below:
        return QStringLiteral("Below: ") + perHour(assessment.shortPerHour) + QStringLiteral(", ") +
               formatMoney(assessment.shortPerYear) + QStringLiteral(" a year short");
    case Outcome::NoRates:
        return QStringLiteral("Rates not entered");
    case Outcome::NotCheckable:
        break;
    }
    // NotCheckable falls through the switch to this return.
    return QStringLiteral("Not checked: ") + notCheckableReason;
}

QString sentence(const MinimumWageAssessment& assessment, const QString& notCheckableReason) {
    switch (assessment.outcome) {
    case Outcome::Meets:
        // The Meets and Below branches read hourlyPay and the rate directly, since neither outcome
        // is reached without both.
        return perHour(*assessment.hourlyPay) + QStringLiteral(" meets ") + bandRate(assessment) +
               QLatin1Char('.');
    case Outcome::Below:
        return perHour(*assessment.hourlyPay) + QStringLiteral(" is ") + perHour(assessment.shortPerHour) +
               QStringLiteral(" (") + formatMoney(assessment.shortPerYear) +
               QStringLiteral(" a year) below ") + bandRate(assessment) + QLatin1Char('.');
    case Outcome::NoRates:
        // Like "not checked", this starts in lower case so it can follow the next-change label in
        // summary; summary capitalises only today's sentence.
        return QStringLiteral("the minimum wage rates are not entered yet (Settings › Statutory Rates).");
    case Outcome::NotCheckable:
        break;
    }
    return QStringLiteral("not checked: ") + notCheckableReason + QLatin1Char('.');
}

QString nextChange(const EmployeeMinimumWageCheck& check) {
    // Labels start in lower case ("from 1 April 2027") for use mid-sentence, so a heading needs
    // its first letter raised.
    return capitalised(check.nextChangeLabel);
}

QString summary(const EmployeeMinimumWageCheck& check) {
    // One notCheckableReason serves both days. For example: "£9.00 an hour meets the apprentice
    // rate of £8.00. From 1 April 2027, £9.00 an hour is …".
    return capitalised(sentence(check.today, check.notCheckableReason)) + QLatin1Char(' ') +
           nextChange(check) + QStringLiteral(", ") + sentence(check.atNextChange, check.notCheckableReason);
}

} // namespace vexlow::minimum_wage_texts

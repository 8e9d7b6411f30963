/*
 * Renders the cost forecast report to PDF for a hand-built forecast of two employees. It reads the
 * text back and checks that the headings, totals, each cause and each employee appear in order.
 * Amounts are whole pence in the figures and pounds with two decimals in the text.
 */
#include "support/pdf_read_back.h"

#include "core/forecast/cost_forecast.h"
#include "reports/report_documents.h"
#include "reports/report_letterhead.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Whole pence: today, the date, and the causes in the order SSP, rates, ages, entered, rise, uplift.
ForecastFigures figures(qint64 today, std::array<qint64, kForecastCauses.size()> causes) {
    // onDate is today plus every cause, so the figures add up. For the first employee, 2,820,960 +
    // 433,576 gives 3,254,536 pence, printed as £32,545.36.
    ForecastFigures result;
    result.today = today;
    result.causes = causes;
    result.onDate = today;
    for (const qint64 cause : causes)
        result.onDate += cause;
    return result;
}

EmployeeForecast employee(qint64 id, const char* name, double raisePct, const ForecastFigures& annual,
                          const char* note = "") {
    EmployeeForecast result;
    result.employeeId = id;
    result.name = QString::fromUtf8(name);
    result.raisePct = raisePct;
    result.annual = annual;
    result.note = QString::fromUtf8(note);
    return result;
}

// Two employees on 6 April 2027: Ada's relief ends and her 3 % rise and the uplift apply; Bea has her own
// 5 % and lump-sum pay the minimum wage cannot be set against.
CostForecast twoEmployees() {
    // Only employee 2 has a raise of their own in employeeRaisePct, which the document words as 1
    // employee having their own.
    CostForecast forecast;
    forecast.today = QDate(2026, 12, 15);
    forecast.scenario.on = QDate(2027, 4, 6);
    forecast.scenario.raisePct = 3;
    forecast.scenario.employeeRaisePct.insert(2, 5);
    forecast.scenario.upliftToMinimumWage = true;
    forecast.ratesToday = QDate(2026, 4, 6);
    forecast.ratesOnDate = QDate(2024, 4, 6);
    forecast.employees = {employee(1, "Ada Stone", 3, figures(2820960, {0, -39920, 299400, 0, 80352, 93744})),
                          employee(2, "Bea Marsh", 5, figures(2000000, {0, 0, 0, 0, 100000, 0}),
                                   "Not checked against the minimum wage: lump-sum pay has no hourly rate")};
    // The annual totals are summed from the employees: 4,820,960 pence today and 5,354,536 on the
    // date, a difference of 533,576 (+£5,335.76). The monthly totals are set directly, not
    // derived.
    for (const EmployeeForecast& one : forecast.employees)
        forecast.annualTotal += one.annual;
    forecast.monthlyTotal = figures(401747, {0, -3327, 24950, 0, 15029, 7812});
    return forecast;
}

// expectInOrder needs each fragment after the previous one, so the list follows the page from top
// to bottom. A negative amount prints as £-399.20 and a rise carries a plus sign, as in the pay
// rise total +£1,803.52 = 80,352 + 100,000 pence.
TEST(CostForecastDocumentTest, PrintsTheScenarioTheTotalsAndEveryEmployee) {
    Company company;
    company.name = QStringLiteral("Acme Builders Ltd");
    const QString text = pdfText(report_documents::costForecast(
        letterheadFor(company, QStringLiteral("Cost Forecast")), twoEmployees()));
    expectInOrder(text,
                  {"Acme Builders Ltd",
                   "Cost Forecast",
                   "2 active employees as at 15/12/2026",
                   "On 06/04/2027, with a pay rise of 3 % (1 employee has their own) and pay raised to the "
                   "minimum wage of the date.",
                   "Statutory rates from 06/04/2026 today",
                   "from 06/04/2024 on 06/04/2027.",
                   "Totals",
                   "Today",
                   "£48,209.60",
                   "£4,017.47",
                   "SSP this tax year",
                   "Statutory rates",
                   "£-399.20",
                   "£-33.27",
                   "Ages",
                   "+£2,994.00",
                   "Pay already entered",
                   "Pay rise",
                   "+£1,803.52",
                   "Minimum wage uplift",
                   "+£937.44",
                   "On 06/04/2027",
                   "£53,545.36",
                   "Difference",
                   "+£5,335.76",
                   "Employees, per year",
                   "Ada Stone",
                   "£28,209.60",
                   "+£803.52",
                   "£32,545.36",
                   "Bea Marsh",
                   "+£1,000.00",
                   "TOTAL",
                   "+£5,335.76",
                   "Bea Marsh: Not checked against the minimum wage: lump-sum pay has no hourly rate",
                   "Today is each employee's annual true cost"});
}

} // namespace
} // namespace vexlow::test

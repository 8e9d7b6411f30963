#pragma once

#include "core/forecast/cost_forecast.h"
#include "core/minimum_wage/minimum_wage_service.h"
#include "core/personal_data/personal_data_report.h"
#include "core/reporting/calculator_estimate.h"
#include "core/reporting/charge_out_rates_data.h"
#include "core/reporting/company_overview_data.h"
#include "core/reporting/employee_cost_report_data.h"
#include "core/reporting/job_cost_comparison.h"
#include "core/reporting/project_labour_report_data.h"
#include "core/reporting/rate_history_report_data.h"
#include "core/reporting/redundancy_report_data.h"
#include "core/reporting/report_lists.h"
#include "core/reporting/subcontractor_report_data.h"
#include "core/reporting/team_cost_report_data.h"
#include "reports/pdf_document.h"

#include <QByteArray>
#include <QDate>
#include <QList>

// Each document is a function from its gathered data to the bytes of its PDF file. They read no database
// and no file, so they may run on a worker thread; each throws StateError when a page cannot be built.
namespace vexlow::report_documents {

QByteArray employeeCost(const PdfLetterhead& letterhead, const EmployeeCostReportData& data,
                        const QDate& today);
QByteArray teamCost(const PdfLetterhead& letterhead, const TeamCostReportData& data);
QByteArray projectLabour(const PdfLetterhead& letterhead, const ProjectLabourReportData& data);
QByteArray subcontractors(const PdfLetterhead& letterhead, const SubcontractorReportData& data,
                          const QDate& today);
QByteArray rateHistory(const PdfLetterhead& letterhead, const QList<RateHistoryEntry>& versions,
                       const QDate& today);
QByteArray redundancyCost(const PdfLetterhead& letterhead, const RedundancyReportData& data);
QByteArray companyOverview(const PdfLetterhead& letterhead, const CompanyOverviewData& data,
                           const QDate& today);
QByteArray employeeList(const PdfLetterhead& letterhead, const QList<EmployeeListEntry>& employees,
                        const QDate& today);
QByteArray companyList(const PdfLetterhead& letterhead, const QList<CompanyListEntry>& companies,
                       const QDate& today);
// The quick calculator's one-page cost estimate; it carries its own heading in place of the letterhead.
QByteArray estimate(const CalculatorEstimate& estimate);
// Every active employee's cost per paid and per productive hour and charge-out rate, by job title, under the
// company's productive-time settings printed above the table.
QByteArray chargeOutRates(const PdfLetterhead& letterhead, const ChargeOutRatesData& data,
                          const QDate& today);
// The job comparison as the screen shows it: the candidates cheapest first, the notes, the break-evens.
QByteArray jobCost(const PdfLetterhead& letterhead, const JobCostComparison& comparison, const QDate& today);
QByteArray unassignedEmployees(const PdfLetterhead& letterhead, const QList<EmployeeListEntry>& employees,
                               const QDate& today);
// The cost forecast as the screen shows it: the scenario, the totals per year and per month, and every
// employee's cost today and on the date with the causes of the difference.
QByteArray costForecast(const PdfLetterhead& letterhead, const CostForecast& forecast);
// Everyone checked, in two tables: today, and at each one's next change.
QByteArray minimumWageCheck(const PdfLetterhead& letterhead, const CompanyMinimumWageCheck& check);
// A subject access export: every stored field about one person with its label, section by section, and the
// files copied beside it. It carries its own letterhead: the person, not a company.
QByteArray personalData(const PersonalDataReport& report);

} // namespace vexlow::report_documents

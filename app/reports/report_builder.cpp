/*
 * Maps a catalogue report number to the work of producing its PDF, in two stages. The data is read
 * from the SQLite connection now, on the calling thread. The layout is deferred into the returned
 * closure, which captures the letterhead, the gathered data and often today's date by value, and
 * calls the matching report_documents function. A case returns no renderer when a required id or
 * the company defaults are absent, or when its reader finds nothing to show. A number no case
 * handles throws InvalidArgumentError.
 */
#include "reports/report_builder.h"

#include "core/errors.h"
#include "core/minimum_wage/minimum_wage_service.h"
#include "core/reporting/quick_calculation_report_data.h"
#include "core/reporting/report_titles.h"
#include "reports/pdf_fonts.h"
#include "reports/report_documents.h"
#include "reports/report_letterhead.h"

namespace vexlow {

std::optional<ReportRenderer> prepareReport(SqliteConnection& connection, int reportId,
                                            const ReportConfig& config, const ReportContext& context) {
    const PdfLetterhead letterhead = letterheadFor(context.company, report_titles::title(reportId));
    const QDate today = context.now.date();
    // The typeface is registered here, on the calling thread, so that a missing one fails before any work.
    pdfFont(10);
    // The company may have no id yet; every case except 9 and 10 refuses to build without one.
    const std::optional<qint64> companyId = context.company.id;

    switch (reportId) {
    case 0: {
        if (!config.employeeId || !context.defaults || !companyId)
            return std::nullopt;
        std::optional<EmployeeCostReportData> data = report_data::employeeCost(
            connection, *companyId, *context.defaults, *config.employeeId, config, context.now);
        if (!data)
            return std::nullopt;
        // The optional is unwrapped and moved into the capture, so the closure owns its data and
        // never needs the connection when it runs.
        return [letterhead, data = std::move(*data), today] {
            return report_documents::employeeCost(letterhead, data, today);
        };
    }
    case 1: {
        if (!context.defaults || !companyId)
            return std::nullopt;
        // The team data is read here, in the capture initialiser, so the query runs now while the
        // closure is built, not when the renderer is called.
        return [letterhead, data = report_data::teamCost(connection, *companyId, *context.defaults, config,
                                                         context.now)] {
            return report_documents::teamCost(letterhead, data);
        };
    }
    case 2: {
        if (!companyId || !config.projectId)
            return std::nullopt;
        std::optional<ProjectLabourReportData> data = projectLabourReportData(
            connection, *companyId, *config.projectId, context.defaults, config.from, config.to);
        if (!data)
            return std::nullopt;
        return [letterhead, data = std::move(*data)] {
            return report_documents::projectLabour(letterhead, data);
        };
    }
    case 3: {
        if (!companyId)
            return std::nullopt;
        return [letterhead, data = subcontractorReportData(connection, *companyId, context.now), today] {
            return report_documents::subcontractors(letterhead, data, today);
        };
    }
    case 4: {
        if (!companyId)
            return std::nullopt;
        return [letterhead, data = report_data::companyOverview(connection, *companyId, config, context.now),
                today] { return report_documents::companyOverview(letterhead, data, today); };
    }
    case 5: {
        if (!companyId)
            return std::nullopt;
        QList<RateHistoryEntry> versions = rateHistoryReportData(connection, *companyId);
        // An empty rate history counts as nothing to show rather than as an empty document.
        if (versions.isEmpty())
            return std::nullopt;
        return [letterhead, versions = std::move(versions), today] {
            return report_documents::rateHistory(letterhead, versions, today);
        };
    }
    case 6: {
        if (!companyId)
            return std::nullopt;
        // The employee id is passed through as an optional; unlike case 0, a missing employee does
        // not stop this report here.
        std::optional<RedundancyReportData> data =
            redundancyReportData(connection, *companyId, config.employeeId, today);
        if (!data)
            return std::nullopt;
        return [letterhead, data = std::move(*data)] {
            return report_documents::redundancyCost(letterhead, data);
        };
    }
    case 7: {
        if (!config.calculationId || !companyId)
            return std::nullopt;
        std::optional<CalculatorEstimate> estimate = report_data::quickCalculation(
            connection, *companyId, context.company.displayName(), *config.calculationId, context.now);
        if (!estimate)
            return std::nullopt;
        // The estimate prints its own heading, so this is the one case that captures no
        // letterhead.
        return [estimate = std::move(*estimate)] { return report_documents::estimate(estimate); };
    }
    case 8: {
        if (!companyId)
            return std::nullopt;
        return [letterhead, employees = report_data::employeeList(connection, *companyId), today] {
            return report_documents::employeeList(letterhead, employees, today);
        };
    }
    // Cases 9 and 10 read across all companies and check neither the company id nor the defaults,
    // so they always return a renderer.
    case 9:
        return [letterhead, companies = report_data::companyList(connection), today] {
            return report_documents::companyList(letterhead, companies, today);
        };
    case 10:
        return [letterhead, employees = report_data::unassignedEmployees(connection), today] {
            return report_documents::unassignedEmployees(letterhead, employees, today);
        };
    case report_titles::kChargeOutRatesId: {
        if (!context.defaults || !companyId)
            return std::nullopt;
        ChargeOutRatesData data =
            report_data::chargeOutRates(connection, *companyId, *context.defaults, context.now);
        // A result with zero employees yields no document.
        if (data.employees == 0)
            return std::nullopt;
        return [letterhead, data = std::move(data), today] {
            return report_documents::chargeOutRates(letterhead, data, today);
        };
    }
    case report_titles::kMinimumWageCheckId: {
        if (!companyId)
            return std::nullopt;
        return [letterhead, check = MinimumWageService::checkCompany(connection, *companyId, today)] {
            return report_documents::minimumWageCheck(letterhead, check);
        };
    }
    default:
        break;
    }
    // Reached only by a number that no case handles, which is distinct from a known report with
    // nothing to show (that returns nullopt).
    throw InvalidArgumentError(QStringLiteral("There is no document for report %1.").arg(reportId));
}

} // namespace vexlow

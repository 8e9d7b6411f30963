#include "reports/report_builder.h"

#include "core/errors.h"
#include "core/reporting/quick_calculation_report_data.h"
#include "reports/pdf_fonts.h"
#include "reports/report_documents.h"
#include "reports/report_letterhead.h"

namespace vexlow {
namespace {

// The catalogue's documents by id; the visual reports (11 and up) are not documents.
constexpr const char* kDocumentTitles[] = {
    "Employee Cost Report",   "Team Cost Report",         "Project Labour Cost Report",
    "Subcontractor Report",   "Company Labour Overview",  "Statutory Rate History",
    "Redundancy Cost Report", "Quick Calculation Report", "Employee List",
    "Company List",           "Unassigned Employees",
};

QString documentTitle(int reportId) {
    if (reportId < 0 || reportId >= static_cast<int>(std::size(kDocumentTitles)))
        throw InvalidArgumentError(QStringLiteral("There is no document for report %1.").arg(reportId));
    return QString::fromUtf8(kDocumentTitles[reportId]);
}

} // namespace

std::optional<ReportRenderer> prepareReport(SqliteConnection& connection, int reportId,
                                            const ReportConfig& config, const ReportContext& context) {
    const PdfLetterhead letterhead = letterheadFor(context.company, documentTitle(reportId));
    const QDate today = context.now.date();
    // The typeface is registered here, on the calling thread, so that a missing one fails before any work.
    pdfFont(10);
    const std::optional<qint64> companyId = context.company.id;

    switch (reportId) {
    case 0: {
        if (!config.employeeId || !context.defaults || !companyId)
            return std::nullopt;
        std::optional<EmployeeCostReportData> data = report_data::employeeCost(
            connection, *companyId, *context.defaults, *config.employeeId, config, context.now);
        if (!data)
            return std::nullopt;
        return [letterhead, data = std::move(*data), today] {
            return report_documents::employeeCost(letterhead, data, today);
        };
    }
    case 1: {
        if (!context.defaults || !companyId)
            return std::nullopt;
        return [letterhead, data = report_data::teamCost(connection, *companyId, *context.defaults, config,
                                                         context.now)] {
            return report_documents::teamCost(letterhead, data);
        };
    }
    case 4: {
        if (!companyId)
            return std::nullopt;
        return [letterhead, data = report_data::companyOverview(connection, *companyId, config, context.now),
                today] { return report_documents::companyOverview(letterhead, data, today); };
    }
    case 7: {
        if (!config.calculationId || !companyId)
            return std::nullopt;
        std::optional<CalculatorEstimate> estimate = report_data::quickCalculation(
            connection, *companyId, context.company.displayName(), *config.calculationId, context.now);
        if (!estimate)
            return std::nullopt;
        return [estimate = std::move(*estimate)] { return report_documents::estimate(estimate); };
    }
    case 8: {
        if (!companyId)
            return std::nullopt;
        return [letterhead, employees = report_data::employeeList(connection, *companyId), today] {
            return report_documents::employeeList(letterhead, employees, today);
        };
    }
    case 9:
        return [letterhead, companies = report_data::companyList(connection), today] {
            return report_documents::companyList(letterhead, companies, today);
        };
    case 10:
        return [letterhead, employees = report_data::unassignedEmployees(connection), today] {
            return report_documents::unassignedEmployees(letterhead, employees, today);
        };
    default:
        return [letterhead, today] { return report_documents::titlePage(letterhead, today); };
    }
}

} // namespace vexlow

/*
 * Installs the demo data and picks its company with the most current employment records. It
 * renders every report for that company twice: for a whole year, and for a period starting two
 * years back. Each PDF is read back and split into pages. A page fails if nothing is left after
 * its header and footer text are removed.
 */
#include "support/database_fixture.h"
#include "support/pdf_read_back.h"

#include "core/database/record_writer.h"
#include "core/demo_data/demo_data_service.h"
#include "core/models/quick_calculation.h"
#include "core/reporting/report_titles.h"
#include "reports/report_builder.h"

namespace vexlow::test {
namespace {

using DemoDocumentsTest = DatabaseFixture;

// Every document of the demo company with the most staff, for its first employee and project: each has pages,
// and no page holds only its header and footer.
TEST_F(DemoDocumentsTest, EveryDocumentHasContentOnEveryPage) {
    DemoDataService::install(db());
    // count returns the single value of the query, here an id rather than a number of rows.
    const qint64 companyId = count(
        QStringLiteral("SELECT company_id FROM employment_records WHERE is_current = 1 GROUP BY company_id "
                       "ORDER BY COUNT(*) DESC LIMIT 1"));
    const Company company =
        Company::fromMap(onlyRow(QStringLiteral("SELECT * FROM companies WHERE id = ?"), {companyId}));
    const CompanyDefaults defaults = CompanyDefaults::fromMap(onlyRow(
        QStringLiteral(
            "SELECT * FROM company_defaults WHERE company_id = ? ORDER BY effective_date DESC LIMIT 1"),
        {companyId}));
    const qint64 employeeId = count(
        QStringLiteral(
            "SELECT employee_id FROM employment_records WHERE company_id = ? AND is_current = 1 LIMIT 1"),
        {companyId});
    const ReportContext context{company, defaults, QDateTime::currentDateTime()};
    // The demo keeps no saved calculations: the Quick Calculation Report prints one made here.
    QuickCalculation calculation;
    calculation.companyId = companyId;
    calculation.label = QStringLiteral("Site Manager");
    calculation.payRate = 14.5;
    calculation.createdAt = context.now;
    ReportConfig annual;
    annual.employeeId = employeeId;
    annual.projectId = count(
        QStringLiteral("SELECT id FROM projects WHERE company_id = ? ORDER BY id LIMIT 1"), {companyId});
    // The calculation is stored so the Quick Calculation Report has a row to find by
    // calculationId.
    annual.calculationId = insertRow(db(), QStringLiteral("quick_calculations"), calculation.toMap());
    ReportConfig period = annual;
    period.from = QDate::currentDate().addYears(-2);

    const QString footer = company.reportFooter.value_or(QString());
    // Ids 0 to 10 and the minimum wage check; prepareReport must return a renderer for each.
    for (const int reportId : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, report_titles::kMinimumWageCheckId}) {
        for (const ReportConfig& config : {annual, period}) {
            const auto renderer = prepareReport(db(), reportId, config, context);
            ASSERT_TRUE(renderer.has_value()) << reportId;
            const QString text = pdfText((*renderer)());
            ASSERT_GE(pageCount(text), 1) << reportId;
            // Pages are separated by form feeds; SkipEmptyParts drops any empty piece between them
            // or at the end.
            const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            for (qsizetype page = 0; page < pages.size(); ++page) {
                QString rest = pages[page];
                rest.remove(footer).remove(company.displayName()).remove(QStringLiteral("Vexlow - Orvane"));
                EXPECT_FALSE(rest.trimmed().isEmpty()) << "report " << reportId << " page " << page + 1;
            }
        }
    }
}

} // namespace
} // namespace vexlow::test

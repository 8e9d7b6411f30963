#include "support/pdf_read_back.h"

#include "reports/report_documents.h"
#include "reports/report_letterhead.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

const QDate kToday(2025, 3, 14);
constexpr char kDefaultFooter[] = "This document contains confidential commercial information.";

PdfLetterhead letterhead(const QString& title) {
    Company company;
    company.name = QStringLiteral("Acme Builders Ltd");
    company.reportFooter = std::nullopt;
    return letterheadFor(company, title);
}

// Ada Stone on £12.00 an hour: the annual model and its monthly form.
EmployeeCostReportData annualData(const LabourCostBreakdown& annual) {
    EmployeeCostReportData data;
    data.employee.firstName = QStringLiteral("Ada");
    data.employee.lastName = QStringLiteral("Stone");
    data.record.jobTitle = QStringLiteral("Site Manager");
    data.record.payRate = 12;
    data.record.payType = QStringLiteral("hourly");
    data.annual = annual;
    for (const LabourCostBreakdown::Field& field : LabourCostBreakdown::fields())
        data.monthly.*field.value = annual.*field.value / 12;
    return data;
}

LabourCostBreakdown workedExample() {
    LabourCostBreakdown breakdown;
    breakdown.basePay = 24960;
    breakdown.employerNi = 2994;
    breakdown.pension = 561.6;
    breakdown.holiday = 2688;
    return breakdown;
}

QList<EmployeeListEntry> employees(int count) {
    QList<EmployeeListEntry> list;
    for (int i = 1; i <= count; ++i) {
        EmployeeListEntry entry;
        entry.firstName = QStringLiteral("First%1").arg(i);
        entry.lastName = QStringLiteral("Last%1").arg(i, 3, 10, QLatin1Char('0'));
        entry.employeeNumber = QStringLiteral("E%1").arg(i);
        entry.jobTitle = QStringLiteral("Joiner");
        entry.payRate = 15.5;
        entry.payType = QStringLiteral("hourly");
        entry.startDate = QDate(2021, 2, 1);
        list.append(entry);
    }
    return list;
}

TEST(ReportDocumentsTest, TypefaceIsOpenSansEmbedded) {
    const QString fonts = pdfFonts(report_documents::employeeCost(
        letterhead(QStringLiteral("Employee Cost Report")), annualData(workedExample()), kToday));
    // pdffonts names the regular face plainly; the column after the encoding says whether it is embedded.
    for (const char* face : {"OpenSans", "OpenSans-Bold"}) {
        const QRegularExpression line(
            QStringLiteral("^%1\\s+CID TrueType\\s+Identity-H\\s+yes\\b").arg(QLatin1String(face)),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(line.match(fonts).hasMatch()) << face << " not embedded:\n" << fonts.toStdString();
    }
}

TEST(ReportDocumentsTest, AnnualEmployeeReportPrintsItsCostTablesInOrder) {
    const QString text = pdfText(report_documents::employeeCost(
        letterhead(QStringLiteral("Employee Cost Report")), annualData(workedExample()), kToday));
    expectInOrder(text, {"Acme Builders Ltd",
                         "Vexlow - Orvane",
                         "Employee Cost Report",
                         "Employee: Ada Stone",
                         "Job title",
                         "Site Manager",
                         "Pay rate",
                         "£12.00 / hourly",
                         "Report generated",
                         "14/03/2025",
                         "Monthly Cost Breakdown",
                         "Base pay before SSP",
                         "£2,080.00",
                         "Employer NI",
                         "£249.50",
                         "Pension contribution",
                         "£46.80",
                         "Holiday provision",
                         "£224.00",
                         "TOTAL TRUE COST",
                         "£2,600.30",
                         "True cost is 25.0% above base pay",
                         "Annual Cost Breakdown",
                         "Base pay before SSP",
                         "£24,960.00",
                         "TOTAL TRUE COST",
                         "£31,203.60",
                         "Annual model includes confirmed SSP",
                         "NI and pension are cost-model"});
    for (const char* absent : {"SSP paid", "replaced", "Overtime", "Bonus", "Uniform", "excluded from total"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    EXPECT_TRUE(text.contains(QString::fromUtf8(kDefaultFooter)));
}

TEST(ReportDocumentsTest, ReplacedPayPrintsAsANegativeAmountAndExcludedLinesFollowTheOthers) {
    LabourCostBreakdown breakdown = workedExample();
    breakdown.normalPayReplacedBySsp = 1200;
    breakdown.sspCost = 246.5;
    breakdown.tools = 300;
    breakdown.unpaidSspEstimate = 98.6;
    breakdown.unmatchedSspPaid = 49.3;
    const QString text = pdfText(report_documents::employeeCost(
        letterhead(QStringLiteral("Employee Cost Report")), annualData(breakdown), kToday));
    const QString annual = text.mid(text.indexOf(QStringLiteral("Annual Cost Breakdown")));
    expectInOrder(annual, {"Base pay before SSP", "£24,960.00", "Less normal pay replaced by SSP",
                           "£-1,200.00", "Confirmed SSP paid", "£246.50", "Employer NI",
                           "Pension contribution", "Holiday provision", "Tools / equipment", "£300.00",
                           "Unpaid SSP estimate (excluded from total)", "£98.60",
                           "SSP awaiting paid dates/pay history (excluded)", "£49.30", "TOTAL TRUE COST",
                           "£30,550.10"}); // 31,203.60 + 300 - 953.50
}

TEST(ReportDocumentsTest, PeriodEmployeeReportListsItsBandsWithATotal) {
    EmployeeCostReportData data = annualData(workedExample());
    data.hasDateRange = true;
    data.from = QDate(2023, 1, 1);
    data.to = QDate(2023, 12, 31);
    EmploymentRecord older = data.record;
    older.isCurrent = false;
    LabourCostBreakdown first;
    first.basePay = 1000;
    LabourCostBreakdown second;
    second.basePay = 2000;
    data.bands = {{older, QDate(2023, 1, 1), QDate(2023, 6, 30), 181, first},
                  {data.record, QDate(2023, 7, 1), QDate(2023, 12, 31), 184, second}};
    data.periodDays = 365;
    data.periodTotal.basePay = 3000;

    const QString text = pdfText(
        report_documents::employeeCost(letterhead(QStringLiteral("Employee Cost Report")), data, kToday));
    expectInOrder(text, {"Employee: Ada Stone",
                         "Report period",
                         "01/01/2023 \u2013 31/12/2023 (365 days)",
                         "Pay Rate Bands During Period",
                         "From",
                         "To",
                         "Pay Rate",
                         "Days",
                         "Period Cost",
                         "01/01/2023",
                         "30/06/2023",
                         "£12.00 / hourly",
                         "181",
                         "£1,000.00",
                         "01/07/2023",
                         "31/12/2023",
                         "£12.00 / hourly (current)",
                         "184",
                         "£2,000.00",
                         "TOTAL",
                         "365",
                         "£3,000.00",
                         "Total Cost Breakdown for Period",
                         "TOTAL TRUE COST",
                         "£3,000.00",
                         "Normal pay is replaced only",
                         "True cost is 0.0% above base pay"});
    EXPECT_EQ(text.count(QStringLiteral("(current)")), 1);
}

TEST(ReportDocumentsTest, CountsAreWordedForOneAndForMany) {
    const struct {
        int count;
        const char* expected;
    } cases[] = {{1, "1 active employee as at 14/03/2025"}, {2, "2 active employees as at 14/03/2025"}};
    for (const auto& c : cases) {
        const QString text = pdfText(report_documents::employeeList(
            letterhead(QStringLiteral("Employee List")), employees(c.count), kToday));
        EXPECT_TRUE(text.contains(QLatin1String(c.expected))) << c.expected << "\n" << text.toStdString();
    }
    const QString none =
        pdfText(report_documents::companyList(letterhead(QStringLiteral("Company List")), {}, kToday));
    expectInOrder(none, {"0 active companies as at 14/03/2025", "Name", "Reg. Number", "VAT", "Email"});
    CompanyListEntry one{QStringLiteral("Acme Builders Ltd"), QStringLiteral("01234567"), std::nullopt,
                         QStringLiteral("info@acme.test")};
    expectInOrder(
        pdfText(report_documents::companyList(letterhead(QStringLiteral("Company List")), {one}, kToday)),
        {"1 active company as at 14/03/2025", "Acme Builders Ltd", "01234567", "-", "info@acme.test"});
}

TEST(ReportDocumentsTest, LongListRepeatsHeaderHeadingRowAndFooterOnEveryPage) {
    const QString text = pdfText(
        report_documents::employeeList(letterhead(QStringLiteral("Employee List")), employees(90), kToday));
    const int pages = pageCount(text);
    EXPECT_GE(pages, 3);
    EXPECT_EQ(text.count(QStringLiteral("Emp #")), pages);
    EXPECT_EQ(text.count(QStringLiteral("Vexlow - Orvane")), pages);
    EXPECT_EQ(text.count(QString::fromUtf8(kDefaultFooter)), pages);
    expectInOrder(text, {"Last001", "Last002", "Last090"});
    // A row is whole on one page: every employee's name, number and pay appear on one line.
    for (int i : {1, 45, 90}) {
        const QRegularExpression row(
            QStringLiteral("First%1 Last%2\\s+E%1\\s+Joiner\\s+-\\s+£15.50 / hourly\\s+"
                           "01/02/2021\\s+-")
                .arg(i)
                .arg(i, 3, 10, QLatin1Char('0')));
        EXPECT_TRUE(row.match(text).hasMatch()) << i;
    }
}

TEST(ReportDocumentsTest, UnassignedEmployeesShowsAMessageWhenThereAreNone) {
    const PdfLetterhead head = letterhead(QStringLiteral("Unassigned Employees"));
    expectInOrder(
        pdfText(report_documents::unassignedEmployees(head, {}, kToday)),
        {"0 employees with no company assignment as at 14/03/2025", "No unassigned employees found."});
    QList<EmployeeListEntry> one = employees(1);
    one[0].dateOfBirth = QDate(1990, 5, 17);
    const QString text = pdfText(report_documents::unassignedEmployees(head, one, kToday));
    expectInOrder(text, {"1 employee with no company assignment as at 14/03/2025", "Name", "Emp #", "Email",
                         "Phone", "Date of Birth", "First1 Last001", "E1", "-", "-", "17/05/1990"});
    EXPECT_FALSE(text.contains(QStringLiteral("No unassigned employees found.")));
}

TEST(ReportDocumentsTest, TeamReportPrintsAmountsWithoutPoundSignAndATotal) {
    TeamCostReportData data;
    LabourCostBreakdown sick = workedExample();
    sick.normalPayReplacedBySsp = 1200;
    sick.sspCost = 246.5;
    sick.unpaidSspEstimate = 40;
    data.rows = {{QStringLiteral("Ada Stone"), sick}, {QStringLiteral("Ben Stone"), {}}};
    data.total = sick;
    const QString text =
        pdfText(report_documents::teamCost(letterhead(QStringLiteral("Team Cost Report")), data));
    expectInOrder(text, {"Team Cost Report",
                         "Annual cost model; confirmed SSP replaces normal pay",
                         "Employee",
                         "Base pay",
                         "Pay replaced",
                         "SSP paid",
                         "NI",
                         "Pension",
                         "Total cost",
                         "Ada Stone",
                         "24,960.00",
                         "-1,200.00",
                         "246.50",
                         "2,994.00",
                         "561.60",
                         "30,250.10",
                         "Ben Stone",
                         "0.00",
                         "0.00",
                         "0.00",
                         "0.00",
                         "0.00",
                         "0.00",
                         "TOTAL",
                         "24,960.00",
                         "Unpaid SSP estimates excluded: £40.00. Payments needing paid dates/pay history "
                         "excluded: £0.00.",
                         "Cost-model NI and pension provisions"});
    EXPECT_FALSE(text.contains(QStringLiteral("-0.00")));
}

TEST(ReportDocumentsTest, HeaderNamesTheTradingNameAndFooterTheCompanysOwnText) {
    Company company;
    company.name = QStringLiteral("Acme Builders Ltd");
    company.tradingName = QStringLiteral("Acme Homes");
    company.reportFooter = QStringLiteral("Prepared for the board only.");
    const QString text = pdfText(report_documents::titlePage(
        letterheadFor(company, QStringLiteral("Statutory Rate History")), kToday));
    expectInOrder(text, {"Acme Homes", "Statutory Rate History", "Report generated: 14/03/2025",
                         "Prepared for the board only."});
    EXPECT_FALSE(text.contains(QStringLiteral("Acme Builders Ltd")));
    EXPECT_EQ(pageCount(text), 1);
}

TEST(ReportDocumentsTest, CompanyOverviewIsOnePage) {
    CompanyOverviewData data;
    data.activeEmployees = 12;
    data.activeSubcontractors = 3;
    data.activeProjects = 1;
    data.from = QDate(2024, 4, 6);
    data.to = kToday;
    data.ssp.paid = 493;
    data.ssp.estimated = 123.25;
    const QString text = pdfText(report_documents::companyOverview(
        letterhead(QStringLiteral("Company Labour Overview")), data, kToday));
    expectInOrder(text, {"Company Labour Overview", "Summary as at 14/03/2025", "Active employees", "12",
                         "Active subcontractors", "3", "Active projects", "1", "Sickness & SSP", "Period",
                         "06/04/2024 - 14/03/2025", "Confirmed SSP paid", "£493.00", "Unpaid estimates",
                         "£123.25", "Confirmed SSP replaces normal pay", kDefaultFooter});
    EXPECT_EQ(pageCount(text), 1);
}

} // namespace
} // namespace vexlow::test

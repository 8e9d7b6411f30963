/*
 * Renders each report document directly from hand-built data, with no database, and checks the
 * PDF's text, fonts and page count. A letterhead built from a company and a title frames each
 * document, and the helpers below supply a cost breakdown, its monthly form and lists of generated
 * entries. Most tests fix the wording and money formatting of one report, including how empty
 * lists, singular and plural counts, missing values and excluded amounts print. The long-list test
 * checks that the header, table heading row and footer repeat on every page.
 */
#include "support/pdf_read_back.h"

#include "reports/report_documents.h"
#include "reports/report_letterhead.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Fixed report date, so as-at lines in the expected text do not depend on when the test runs.
const QDate kToday(2025, 3, 14);
// The footer expected whenever a company has no footer of its own. The letterhead helper clears
// the company's footer, so every document built with it should show this line.
constexpr char kDefaultFooter[] = "This document contains confidential commercial information.";

// Letterhead for a company with only a legal name set: no trading name and no footer of its own.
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
    // fields() yields a pointer to each amount member, so every amount is divided by 12 for the
    // monthly form; base pay 24,960 becomes 2,080.
    for (const LabourCostBreakdown::Field& field : LabourCostBreakdown::fields())
        data.monthly.*field.value = annual.*field.value / 12;
    return data;
}

// Annual figures for the 12-an-hour employee: 24,960 base pay plus 2,994 NI, 561.60 pension and
// 2,688 holiday gives the 31,203.60 total expected below. That is 25.0% above base pay, since
// 31,203.60 / 24,960 ≈ 1.2501.
LabourCostBreakdown workedExample() {
    LabourCostBreakdown breakdown;
    breakdown.basePay = 24960;
    breakdown.employerNi = 2994;
    breakdown.pension = 561.6;
    breakdown.holiday = 2688;
    return breakdown;
}

// Generates count entries with numbered names. Last names are zero-padded to three digits, so a
// text search for one entry cannot also match another, as Last1 would inside Last10.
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
        // Anchored at the line start, so the regular face's pattern cannot match the bold face's
        // line, where a hyphen follows the name instead of whitespace.
        const QRegularExpression line(
            QStringLiteral("^%1\\s+CID TrueType\\s+Identity-H\\s+yes\\b").arg(QLatin1String(face)),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(line.match(fonts).hasMatch()) << face << " not embedded:\n" << fonts.toStdString();
    }
}

TEST(ReportDocumentsTest, AnnualEmployeeReportPrintsItsCostTablesInOrder) {
    const QString text = pdfText(report_documents::employeeCost(
        letterhead(QStringLiteral("Employee Cost Report")), annualData(workedExample()), kToday));
    // Monthly lines are the annual figures divided by 12: 2,994 / 12 = 249.50 NI and 31,203.60 /
    // 12 = 2,600.30 total. The monthly table is expected before the annual one.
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
    // With no sickness, tools, extras or excluded amounts set, none of those optional lines should
    // print, and the footer falls back to the default text.
    for (const char* absent : {"SSP paid", "replaced", "Overtime", "Bonus", "Uniform", "excluded from total"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    EXPECT_TRUE(text.contains(QString::fromUtf8(kDefaultFooter)));
}

TEST(ReportDocumentsTest, ReplacedPayPrintsAsANegativeAmountAndExcludedLinesFollowTheOthers) {
    LabourCostBreakdown breakdown = workedExample();
    // Sickness, tools and two excluded amounts are added on top of the worked example. The 98.60
    // and 49.30 estimates are expected to print after tools but stay out of the total.
    breakdown.normalPayReplacedBySsp = 1200;
    breakdown.sspCost = 246.5;
    breakdown.tools = 300;
    breakdown.unpaidSspEstimate = 98.6;
    breakdown.unmatchedSspPaid = 49.3;
    const QString text = pdfText(report_documents::employeeCost(
        letterhead(QStringLiteral("Employee Cost Report")), annualData(breakdown), kToday));
    // Searches only from the annual heading onwards, so the monthly table's matching labels cannot
    // satisfy the order check.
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
    // A copy of the record marked not current backs the first band, so only the second band
    // carries the current marker, as the count at the end checks.
    EmploymentRecord older = data.record;
    older.isCurrent = false;
    LabourCostBreakdown first;
    first.basePay = 1000;
    LabourCostBreakdown second;
    second.basePay = 2000;
    // Two bands of 181 and 184 days whose base pay sums to the period total: 181 + 184 = 365 days
    // and 1,000 + 2,000 = 3,000.
    data.bands = {{older, QDate(2023, 1, 1), QDate(2023, 6, 30), 181, first},
                  {data.record, QDate(2023, 7, 1), QDate(2023, 12, 31), 184, second}};
    data.periodDays = 365;
    // Only base pay is set in the period total, so the true cost equals it and the uplift reads
    // 0.0%.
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
    // The noun follows the count: one takes the singular and two takes the plural.
    for (const auto& c : cases) {
        const QString text = pdfText(report_documents::employeeList(
            letterhead(QStringLiteral("Employee List")), employees(c.count), kToday));
        EXPECT_TRUE(text.contains(QLatin1String(c.expected))) << c.expected << "\n" << text.toStdString();
    }
    const QString none =
        pdfText(report_documents::companyList(letterhead(QStringLiteral("Company List")), {}, kToday));
    // Zero takes the plural, and an empty list still prints its column headings.
    expectInOrder(none, {"0 active companies as at 14/03/2025", "Name", "Reg. Number", "VAT", "Email"});
    // With no VAT number, that cell prints a dash.
    CompanyListEntry one{QStringLiteral("Acme Builders Ltd"), QStringLiteral("01234567"), std::nullopt,
                         QStringLiteral("info@acme.test")};
    expectInOrder(
        pdfText(report_documents::companyList(letterhead(QStringLiteral("Company List")), {one}, kToday)),
        {"1 active company as at 14/03/2025", "Acme Builders Ltd", "01234567", "-", "info@acme.test"});
}

TEST(ReportDocumentsTest, LongListRepeatsHeaderHeadingRowAndFooterOnEveryPage) {
    // The test requires ninety rows to run to at least three pages.
    const QString text = pdfText(
        report_documents::employeeList(letterhead(QStringLiteral("Employee List")), employees(90), kToday));
    const int pages = pageCount(text);
    EXPECT_GE(pages, 3);
    // Each page should hold exactly one copy of the column heading, the letterhead line and the
    // footer, so each count equals the page count.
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
    // Only a date of birth is added; email and phone stay empty and print as dashes.
    one[0].dateOfBirth = QDate(1990, 5, 17);
    const QString text = pdfText(report_documents::unassignedEmployees(head, one, kToday));
    expectInOrder(text, {"1 employee with no company assignment as at 14/03/2025", "Name", "Emp #", "Email",
                         "Phone", "Date of Birth", "First1 Last001", "E1", "-", "-", "17/05/1990"});
    // Once a row is present, the empty-list message must not print.
    EXPECT_FALSE(text.contains(QStringLiteral("No unassigned employees found.")));
}

TEST(ReportDocumentsTest, TeamReportPrintsAmountsWithoutPoundSignAndATotal) {
    TeamCostReportData data;
    LabourCostBreakdown sick = workedExample();
    sick.normalPayReplacedBySsp = 1200;
    sick.sspCost = 246.5;
    sick.unpaidSspEstimate = 40;
    // The second row's breakdown is all defaults, so it should print zeros throughout. The last
    // check rules out a negative zero in any cell.
    data.rows = {{QStringLiteral("Ada Stone"), sick}, {QStringLiteral("Ben Stone"), {}}};
    // The total is the first row's breakdown alone: 24,960 − 1,200 + 246.50 + 2,994 + 561.60 +
    // 2,688 = 30,250.10. The 40 unpaid estimate appears in the note under the table, not in the
    // sums.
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
    // A trading name replaces the legal name in the header, and the company's own footer replaces
    // the default. The legal name must then not appear anywhere.
    company.tradingName = QStringLiteral("Acme Homes");
    company.reportFooter = QStringLiteral("Prepared for the board only.");
    const QString text = pdfText(
        report_documents::companyList(letterheadFor(company, QStringLiteral("Company List")), {}, kToday));
    expectInOrder(text, {"Acme Homes", "Company List", "0 active companies as at 14/03/2025",
                         "Prepared for the board only."});
    EXPECT_FALSE(text.contains(QStringLiteral("Acme Builders Ltd")));
    // An empty company list with its own footer fits on a single page.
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
    // All counts and SSP figures, with the default footer, fit on one page.
    EXPECT_EQ(pageCount(text), 1);
}

// A day-rate roofer with a public liability entry carrying the given status, and agreed and actual
// totals of 1,000 and 1,250.50.
SubcontractorReportRow subcontractor(const QString& name, InsuranceStatus status) {
    SubcontractorReportRow row;
    row.name = name;
    row.trade = QStringLiteral("Roofing");
    row.rateAmount = 180;
    row.rateType = QStringLiteral("day_rate");
    row.publicLiability = {QDateTime(QDate(2025, 4, 1), QTime()), status};
    row.agreedTotal = 1000;
    row.actualTotal = 1250.5;
    return row;
}

TEST(ReportDocumentsTest, SubcontractorReportWordsEachInsuranceStatusAndTotalsTheWork) {
    const PdfLetterhead head = letterhead(QStringLiteral("Subcontractor Report"));
    SubcontractorReportData one;
    one.rows = {subcontractor(QStringLiteral("Slate & Co"), InsuranceStatus::valid)};
    // A single row uses the singular wording.
    EXPECT_TRUE(pdfText(report_documents::subcontractors(head, one, kToday))
                    .contains(QStringLiteral("1 active subcontractor as at 14/03/2025")));

    SubcontractorReportData data;
    SubcontractorReportRow verified =
        subcontractor(QStringLiteral("Slate & Co"), InsuranceStatus::expiringSoon);
    verified.vatRegistered = true;
    verified.vatNumber = QStringLiteral("GB123456789");
    verified.professionalIndemnity = {QDateTime(QDate(2025, 1, 31), QTime()), InsuranceStatus::expired};
    verified.otherInsurance = {QDateTime(QDate(2026, 1, 31), QTime()), InsuranceStatus::valid};
    verified.rightToWorkVerified = true;
    verified.rightToWorkDate = QDateTime(QDate(2024, 2, 5), QTime());
    data.rows = {verified, subcontractor(QStringLiteral("Tom Mason"), InsuranceStatus::valid)};
    // Clearing the second row's public liability entry leaves all three insurance columns empty,
    // which should print None. With no VAT and no verification, the row also reads No and Not
    // verified.
    data.rows[1].publicLiability = {};
    // Totals are set directly, matching two rows of 1,000 agreed and 1,250.50 actual: 2,000 and
    // 2,501.
    data.agreedTotal = 2000;
    data.actualTotal = 2501;
    const QString text = pdfText(report_documents::subcontractors(head, data, kToday));
    // The expected order puts each insurance date on the row's first line and the status words
    // Expiring, Expired and Valid after the row's totals, with the right-to-work date last.
    expectInOrder(text, {"2 active subcontractors as at 14/03/2025",
                         "Name",
                         "Trade",
                         "Rate",
                         "VAT",
                         "Public",
                         "Professional",
                         "Other",
                         "Right to work",
                         "Agreed",
                         "Actual",
                         "Slate & Co",
                         "Roofing",
                         "£180.00 / day_rate",
                         "GB123456789",
                         "01/04/2025",
                         "31/01/2025",
                         "31/01/2026",
                         "Verified",
                         "£1,000.00",
                         "£1,250.50",
                         "Expiring",
                         "Expired",
                         "Valid",
                         "05/02/2024",
                         "Tom Mason",
                         "No",
                         "None",
                         "None",
                         "None",
                         "Not verified",
                         "TOTAL",
                         "£2,000.00",
                         "£2,501.00"});
}

TEST(ReportDocumentsTest, RateHistoryMarksTheVersionInForceAndAnUnclaimedAllowance) {
    // The entry in force sets the NI rate, the allowance, the SSP rate and an audit record. The
    // threshold, limit and percentage figures it leaves unset are expected from the version type's
    // defaults.
    RateHistoryEntry current;
    current.version.effectiveDate = QDateTime(QDate(2025, 4, 6), QTime());
    current.version.employerNiRate = 15;
    current.version.employmentAllowanceEnabled = true;
    current.version.employmentAllowanceAmount = 10500;
    current.version.sspWeeklyRate = 118.75;
    current.isInForce = true;
    current.audit = RateChangeAudit{QDateTime(QDate(2025, 3, 1), QTime(9, 30)), QStringLiteral("update"), {}};
    // The older entry claims no allowance and has no audit. It should therefore read Not claimed
    // and show a dash in the changed column, with the default SSP rate.
    RateHistoryEntry first;
    first.version.effectiveDate = QDateTime(QDate(2024, 4, 6), QTime());
    first.version.employerNiRate = 13.8;
    first.version.niSecondaryThreshold = 9100;
    first.version.defaultPensionBasis = QStringLiteral("total");
    const QString text = pdfText(report_documents::rateHistory(
        letterhead(QStringLiteral("Statutory Rate History")), {current, first}, kToday));
    expectInOrder(text, {"2 versions of the statutory rates as at 14/03/2025",
                         "Effective date",
                         "NI threshold",
                         "Changed",
                         "06/04/2025 (in force)",
                         "£5,000.00",
                         "15.0%",
                         "£6,240.00",
                         "£50,270.00",
                         "3.0%",
                         "Qualifying",
                         "£10,500.00",
                         "£118.75",
                         "01/03/2025 09:30",
                         "update",
                         "06/04/2024",
                         "£9,100.00",
                         "13.8%",
                         "Total earnings",
                         "Not claimed",
                         "£123.25",
                         "-"});
    // Only the entry flagged in force carries the marker.
    EXPECT_EQ(text.count(QStringLiteral("(in force)")), 1);
}

TEST(ReportDocumentsTest, RedundancyReportFlagsMissingDataAndTotalsTheRest) {
    RedundancyReportData data;
    data.reportDate = kToday;
    // The limit for the report date, which the heading line is expected to print as 700.
    data.weeklyPayLimit = StatutoryRedundancy::weeklyPayLimit(kToday);
    RedundancyReportRow ada;
    ada.name = QStringLiteral("Ada Stone");
    ada.jobTitle = QStringLiteral("Site Manager");
    ada.dateOfBirth = QDate(1970, 6, 1);
    // At the report date this employee is 54 with ten complete years of service. A salary of
    // 52,000 a year is 1,000 a week, above the redundancy cap but used in full for notice pay.
    ada.figures = StatutoryRedundancy::figures(QDate(1970, 6, 1), QDate(2015, 3, 1), 52000, kToday);
    // With no date of birth or start date there are no figures. The row prints a dash and not
    // enough data, and is counted in the footnote rather than in the totals.
    RedundancyReportRow ben;
    ben.name = QStringLiteral("Ben Stone");
    ben.jobTitle = QStringLiteral("Joiner");
    data.rows = {ada, ben};
    // Totals come from the first row alone: 10,500 + 10,000 = 20,500.
    data.redundancyPayTotal = ada.figures->redundancyPay;
    data.noticePayTotal = ada.figures->noticePay;
    data.notEnoughDataCount = 1;
    // Ten years from 44 to 54: 1.5 weeks each at the capped £700, ten weeks' notice at the full £1,000.
    ASSERT_DOUBLE_EQ(ada.figures->redundancyWeeks, 15);
    const QString text =
        pdfText(report_documents::redundancyCost(letterhead(QStringLiteral("Redundancy Cost Report")), data));
    expectInOrder(text, {"Figures as at 14/03/2025. Weekly pay limit for redundancy pay: £700.00.",
                         "Employee",
                         "Job title",
                         "Age",
                         "Total",
                         "Ada Stone",
                         "Site Manager",
                         "54",
                         "10",
                         "£700.00",
                         "15.0",
                         "£10,500.00",
                         "10",
                         "£10,000.00",
                         "£20,500.00",
                         "Ben Stone",
                         "Joiner",
                         "-",
                         "not enough data",
                         "TOTAL",
                         "£10,500.00",
                         "£10,000.00",
                         "£20,500.00",
                         "1 employee without a date of birth or start date",
                         "Statutory minimums only: contracts may give more."});
}

// 20 hours and 10 of overtime at £15 and 1.5: 300 + 225 = £525.00, against a quote £0.004 short of it,
// which reads as on the quote.
TEST(ReportDocumentsTest, ProjectReportCostsOvertimeBesideTheAllocatedAndActualHours) {
    ProjectLabourReportData data;
    data.project.projectName = QStringLiteral("Mill Lane");
    data.project.status = QStringLiteral("active");
    // The quote sits 0.004 below the 525.00 cost, so the variance rounds to 0.00 and reads as on
    // quote. Against the productive total, 524.996 − 700 = −175.004 prints as −175.00 over quote.
    data.project.quotedLabourCost = 524.996;
    ProjectEmployeeLabour ada;
    ada.firstName = QStringLiteral("Ada");
    ada.lastName = QStringLiteral("Stone");
    ada.roleOnProject = QStringLiteral("Joiner");
    ada.allocatedHours = 40;
    ada.actualHours = 20;
    ada.overtimeHours = 10;
    ada.overtimeMultiplier = 1.5;
    ada.payRate = 15;
    ada.payType = QStringLiteral("hourly");
    ada.hourlyRate = 15;
    ada.productiveHourlyCost = 20; // 35 costed hours: £700.00
    data.employees = {ada};
    // Totals come from the employee's own cost methods, so the total row and summary repeat the
    // row's 525.00 and 700.00.
    data.employeeTotal = ada.cost();
    data.employeeProductiveTotal = ada.productiveCost();
    const QString text = pdfText(
        report_documents::projectLabour(letterhead(QStringLiteral("Project Labour Cost Report")), data));
    expectInOrder(text, {"Allocated",
                         "Actual",
                         "Overtime",
                         "Productive cost",
                         "Ada Stone",
                         "Joiner",
                         "40.0",
                         "20.0",
                         "10.0",
                         "£15.00 / hourly",
                         "£525.00",
                         "£700.00",
                         "TOTAL",
                         "40.0",
                         "20.0",
                         "10.0",
                         "£525.00",
                         "£700.00",
                         "Summary",
                         "Employee labour",
                         "£525.00",
                         "Total at productive cost",
                         "£700.00",
                         "Variance",
                         "£0.00 (on quote)",
                         "Variance at productive cost",
                         "£-175.00 (over quote)",
                         "per productive hour"});
}

TEST(ReportDocumentsTest, ProjectReportSaysWhenASectionIsEmptyAndWhenUnderQuote) {
    ProjectLabourReportData data;
    data.project.projectName = QStringLiteral("Mill Lane");
    data.project.status = QStringLiteral("active");
    data.project.quotedLabourCost = 5000;
    // Only a start date is set, with no report period, and the final check expects the period line
    // to be left out.
    data.project.startDate = QDateTime(QDate(2025, 1, 6), QTime());
    ProjectSubcontractorLabour roofer;
    roofer.name = QStringLiteral("Slate & Co");
    roofer.scopeOfWork = QStringLiteral("Re-roof");
    roofer.actualCost = 1200;
    // A subcontractor with no agreed cost prints a dash in that column, and the total row shows
    // 0.00 agreed.
    data.subcontractors = {roofer};
    data.subcontractorTotal = 1200;
    const QString text = pdfText(
        report_documents::projectLabour(letterhead(QStringLiteral("Project Labour Cost Report")), data));
    // With no employees, the section prints its empty message and employee labour is zero. The
    // variance is 5,000 − 1,200 = 3,800 under quote at both cost bases.
    expectInOrder(text, {"Project",
                         "Mill Lane",
                         "Reference",
                         "-",
                         "Status",
                         "active",
                         "Start date",
                         "06/01/2025",
                         "Quoted labour cost",
                         "£5,000.00",
                         "Employees",
                         "No employees assigned.",
                         "Subcontractors",
                         "Name",
                         "Scope",
                         "Agreed",
                         "Actual",
                         "Slate & Co",
                         "Re-roof",
                         "-",
                         "£1,200.00",
                         "TOTAL",
                         "£0.00",
                         "£1,200.00",
                         "Summary",
                         "Employee labour",
                         "£0.00",
                         "Subcontractor labour",
                         "£1,200.00",
                         "Total labour cost",
                         "£1,200.00",
                         "Total at true cost",
                         "£1,200.00",
                         "Variance",
                         "£3,800.00 (under quote)",
                         "Variance at true cost",
                         "£3,800.00 (under quote)"});
    EXPECT_FALSE(text.contains(QStringLiteral("Report period")));
}

TEST(ReportDocumentsTest, ProjectReportShowsHoursToAtMostTwoDecimals) {
    ProjectLabourReportData data;
    data.project.projectName = QStringLiteral("Mill Lane");
    // Thirds give endless decimals: 22/3 prints as 7.33, 10/3 as 3.33, and their sum 32/3 as
    // 10.67.
    for (const auto& [name, hours] : {std::pair{"Ann", 22.0 / 3}, std::pair{"Bob", 10.0 / 3}}) {
        ProjectEmployeeLabour employee;
        employee.firstName = QString::fromLatin1(name);
        employee.lastName = QStringLiteral("Stone");
        employee.actualHours = hours;
        data.employees.append(employee);
    }
    const QString text = pdfText(
        report_documents::projectLabour(letterhead(QStringLiteral("Project Labour Cost Report")), data));
    expectInOrder(text, {"Ann Stone", "7.33", "Bob Stone", "3.33", "TOTAL", "10.67"});
    EXPECT_FALSE(text.contains(QStringLiteral("7.333"))) << text.toStdString();
}

} // namespace
} // namespace vexlow::test

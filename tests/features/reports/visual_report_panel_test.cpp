// The chart entries of the Reports page as they are shown: what each chart draws, the employee choice of
// the pie, the failure text and the sideways scrolling of a crowded chart.
#include "features/reports/visual_report_panel.h"

#include "core/utils/number_format.h"
#include "reports_fixture.h"
#include "shared/charts/bar_chart.h"
#include "shared/controls/vx_dropdown.h"
#include "support/widgets/visible_texts.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace vexlow::test {
namespace {

// open() builds a panel for one chart id, 700×600 unless a size is given, and waits for its load.
// A second open() replaces the previous panel.
class VisualReportPanelTest : public ReportsFixture {
protected:
    VisualReportPanel* open(int id, QSize size = {700, 600}) {
        m_panel = std::make_unique<VisualReportPanel>(context(), id);
        m_panel->resize(size);
        m_panel->show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_panel->isLoading(); }));
        return m_panel.get();
    }
    // The UPDATE matches on employee_id, so it changes the single record addEmployee made. The
    // rate is bound first and the id second, in the order of the placeholders.
    qint64 employeePaid(const QString& first, const QString& last, double rate) {
        const qint64 id = addEmployee(first, last, m_company);
        // The fixture's record holds only the pay rate; give it the terms of a full-time hourly worker.
        db().execute(QStringLiteral("UPDATE employment_records SET pay_type = 'hourly', pay_rate = ?, "
                                    "pay_period = 'monthly', contracted_hours_per_week = 40, "
                                    "working_days_per_week = 5, holiday_entitlement = 28, "
                                    "holiday_calc_method = 'fixed_days', pension_basis = 'qualifying', "
                                    "employer_pension_pct = 3 WHERE employee_id = ?"),
                     {rate, id});
        return id;
    }
    // Returns null when the panel shows no chart, as after a failed load.
    BarChart* chart() const { return m_panel->findChild<BarChart*>(); }
    QStringList categories() const { return chart()->categoryLabels(); }
    QStringList labels() const { return visibleLabelTexts(m_panel.get()); }

    qint64 m_company = 0;
    std::unique_ptr<VisualReportPanel> m_panel;
};

// Bea at rate 30 comes before Ada at 12, and entries follow the same order. Categories show the
// first name and last initial. The axis reaches the largest total × 1.15. tooltipText(0, 1) is
// part 0 of category 1 (Ada); it shows her total with no decimals and SSP of £0.00. SSP is the
// last of the six parts.
TEST_F(VisualReportPanelTest, EmployeeCostsStackEachEmployeeLargestFirst) {
    m_company = addCompany(QStringLiteral("Acme Ltd"));
    employeePaid(QStringLiteral("Ada"), QStringLiteral("Low"), 12);
    employeePaid(QStringLiteral("Bea"), QStringLiteral("High"), 30);
    open(VisualReportPanel::kEmployeeCostsId);

    const QList<VizEmpEntry>& entries = m_panel->employeeEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(categories(), (QStringList{QStringLiteral("Bea H."), QStringLiteral("Ada L.")}));
    ASSERT_EQ(chart()->partLabels().size(), 6);
    EXPECT_EQ(chart()->partLabels().last(), QStringLiteral("SSP paid")) << "SSP on top";
    EXPECT_NEAR(chart()->partValues(0)[0], entries[0].payPart, 0.001);
    EXPECT_NEAR(chart()->axisMax(), entries[0].total() * 1.15, 0.001);
    EXPECT_EQ(chart()->tooltipText(0, 1), QStringLiteral("Ada Low\nTotal £") +
                                              groupedNumber(entries[1].total(), 0) +
                                              QStringLiteral("\nSSP paid £0.00"));
    const QStringList shown = labels();
    for (const char* text : {"Employee Annual True Cost (stacked)", "Base Pay", "SSP paid", "Employer NI",
                             "Pension", "Holiday", "Overheads"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& text) {
        return text.startsWith(QStringLiteral("Annual cost model"));
    }));
}

// Thirty bars in a 600-wide panel make the view at least 30 × 40 = 1200 wide, so the horizontal
// scroll bar gets a range.
TEST_F(VisualReportPanelTest, ACrowdedChartScrollsSidewaysInsteadOfSqueezingItsBars) {
    m_company = addCompany(QStringLiteral("Acme Ltd"));
    for (int i = 0; i < 30; ++i)
        employeePaid(QStringLiteral("Worker"), QString::number(i), 12 + i);
    open(VisualReportPanel::kEmployeeCostsId, {600, 600});
    QScrollArea* scroll = chart()->scrollArea();
    EXPECT_TRUE(scroll->horizontalScrollBar()->maximum() > 0);
    EXPECT_GE(chart()->view()->width(), 30 * 40);
}

// Item 0 is the company total and the employees follow. Setting the index alone does not emit
// valueChosen, so the test emits it with the current data. The panel then records Bea's id and
// retitles the pie.
TEST_F(VisualReportPanelTest, ThePieShowsTheCompanyTotalOrTheChosenEmployee) {
    m_company = addCompany(QStringLiteral("Acme Ltd"));
    employeePaid(QStringLiteral("Ada"), QStringLiteral("Low"), 12);
    const qint64 bea = employeePaid(QStringLiteral("Bea"), QStringLiteral("High"), 30);
    open(VisualReportPanel::kCostBreakdownId);

    auto* choice = m_panel->findChild<VxDropdown*>(QStringLiteral("visual-report-employee"));
    ASSERT_TRUE(choice->isVisible());
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(0), QStringLiteral("All (company total)"));
    EXPECT_EQ(choice->itemText(1), QStringLiteral("Bea High"));
    EXPECT_TRUE(labels().contains(QStringLiteral("Cost Breakdown — All Employees")));
    EXPECT_TRUE(labels().contains(QStringLiteral("TOTAL")));

    choice->setCurrentIndex(1);
    emit choice->valueChosen(choice->currentData());
    EXPECT_EQ(m_panel->pieChoice(), bea);
    EXPECT_TRUE(labels().contains(QStringLiteral("Cost Breakdown — Bea High")));
}

// With a company but no employees or projects, each chart id shows its own empty message.
TEST_F(VisualReportPanelTest, EachChartHasItsEmptyState) {
    m_company = addCompany(QStringLiteral("Acme Ltd"));
    const std::pair<int, const char*> cases[] = {
        {VisualReportPanel::kEmployeeCostsId, "No active employees found."},
        {VisualReportPanel::kCostBreakdownId, "No active employees found."},
        {VisualReportPanel::kCompanyCostsId, "No companies with active employees found."},
        {VisualReportPanel::kProjectHeadcountId, "No active projects found."}};
    for (const auto& [id, message] : cases) {
        open(id);
        EXPECT_TRUE(labels().contains(QString::fromUtf8(message))) << id;
    }
}

// One assigned employee and no subcontractors. The long project name is cut to "Riverside Ex…",
// the axis tops at 2.4 and its labels stay whole numbers. The first argument of tooltipText picks
// the series: 0 for employees and 1 for subcontractors.
TEST_F(VisualReportPanelTest, HeadcountsPairEmployeesWithSubcontractorsInWholeNumbers) {
    m_company = addCompany(QStringLiteral("Acme Ltd"));
    const qint64 project = addProject(QStringLiteral("Riverside Extension"), m_company);
    const qint64 ada = addEmployee(QStringLiteral("Ada"), QStringLiteral("Low"), m_company);
    db().execute(
        QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, company_id, "
                       "assigned_from) VALUES (?, ?, ?, '2026-01-01')"),
        {project, ada, m_company});
    open(VisualReportPanel::kProjectHeadcountId);

    EXPECT_EQ(categories(), QStringList{QStringLiteral("Riverside Ex…")});
    EXPECT_DOUBLE_EQ(chart()->axisMax(), 2.4);
    EXPECT_EQ(chart()->axisLabels(),
              (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(chart()->tooltipText(0, 0), QStringLiteral("Employees: 1"));
    EXPECT_EQ(chart()->tooltipText(1, 0), QStringLiteral("Subcontractors: 0"));
}

// Dropping employee_bonuses makes the cost load fail. The panel then shows errorText as a label
// and creates no BarChart.
TEST_F(VisualReportPanelTest, AFailedLoadSaysSoInPlaceOfTheChart) {
    m_company = addCompany(QStringLiteral("Acme Ltd"));
    db().execute(QStringLiteral("DROP TABLE employee_bonuses"));
    addEmployee(QStringLiteral("Ada"), QStringLiteral("Low"), m_company);
    open(VisualReportPanel::kEmployeeCostsId);
    EXPECT_EQ(m_panel->errorText(),
              QStringLiteral("Could not load cost data. Check employee pay history and try Refresh."));
    EXPECT_TRUE(labels().contains(m_panel->errorText()));
    EXPECT_EQ(chart(), nullptr);
}

} // namespace
} // namespace vexlow::test

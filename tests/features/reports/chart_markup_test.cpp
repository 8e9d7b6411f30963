// Names that look like markup, drawn by every chart: the charting library reads its labels as rich text,
// so what it is handed must render back to the stored name (cut as the chart cuts it), never to a heading.
#include "core/database/record_writer.h"
#include "features/dashboard/workforce_cost_chart.h"
#include "features/employees/employee_compare_list.h"
#include "features/employees/employee_compare_screen.h"
#include "features/reports/ssp_report_panel.h"
#include "features/reports/visual_report_panel.h"
#include "reports_fixture.h"
#include "shared/charts/bar_chart.h"
#include "support/ssp_fixture.h"

#include <QLabel>
#include <QTest>
#include <QTextDocumentFragment>

namespace vexlow::test {
namespace {

// Each name holds markup. If a label were passed through unescaped, it would render as a heading,
// bold or underline instead of the typed text.
const QString kFirstName = QStringLiteral("<h1>Big</h1>");
const QString kFullName = kFirstName + QStringLiteral(" Stone");
const QString kCompanyName = QStringLiteral("<b>Bold</b> Co");
const QString kProjectName = QStringLiteral("<u>Yard</u>");

// What the rich-text renderer shows of a label.
QString rendered(const QString& label) {
    // Renders a label the way Qt's rich-text engine would, then keeps only its plain text.
    return QTextDocumentFragment::fromHtml(label).toPlainText();
}

// The chart's category and part labels, as its axis and bar sets hold them, render to the given texts
// (in any order) and to the parts' names; its pop-up shows plain text, as it quotes names whole.
void expectDrawnAsText(const BarChart* chart, QStringList categories) {
    ASSERT_NE(chart, nullptr);
    QStringList shown;
    for (const QString& label : chart->categoryLabels())
        shown.append(rendered(label));
    // Both lists are sorted, so the check ignores the order the chart gives its categories.
    std::sort(shown.begin(), shown.end());
    std::sort(categories.begin(), categories.end());
    EXPECT_EQ(shown, categories);
    const QStringList parts = chart->partLabels();
    // Parts and setup entries must match one for one before they are compared by index.
    ASSERT_EQ(parts.size(), chart->setup().parts.size());
    for (int part = 0; part < parts.size(); ++part)
        EXPECT_EQ(rendered(parts[part]), chart->setup().parts[part].label);
    const auto* tooltip = chart->findChild<QLabel*>(QStringLiteral("chart-tooltip"));
    ASSERT_NE(tooltip, nullptr);
    // A plain-text tooltip shows a stored name literally, whatever markup it holds.
    EXPECT_EQ(tooltip->textFormat(), Qt::PlainText);
}

class ChartMarkupTest : public ReportsFixture {
protected:
    // The employer, an employee's first name and a project all carry markup. A second plain
    // employee gives the charts more than one category.
    void SetUp() override {
        ReportsFixture::SetUp();
        m_company = addCompany(kCompanyName);
        m_employee = addEmployee(kFirstName, QStringLiteral("Stone"), m_company);
        addEmployee(QStringLiteral("Ada"), QStringLiteral("Low"), m_company);
        // The fixture's records hold only the pay rate; give them the terms of full-time hourly workers.
        db().execute(QStringLiteral("UPDATE employment_records SET pay_type = 'hourly', pay_rate = 12, "
                                    "pay_period = 'monthly', contracted_hours_per_week = 40, "
                                    "working_days_per_week = 5, holiday_entitlement = 28, "
                                    "holiday_calc_method = 'fixed_days', pension_basis = 'qualifying', "
                                    "employer_pension_pct = 3"));
        // Only the markup employee is assigned to the project, so the headcount chart has a single
        // category.
        const qint64 project = addProject(kProjectName, m_company);
        db().execute(
            QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, company_id, "
                           "assigned_from) VALUES (?, ?, ?, '2026-01-01')"),
            {project, m_employee, m_company});
    }

    // The panel is sized and shown before waiting, because the checks assume its load only
    // finishes after it appears.
    template <typename Panel> void waitFor(Panel& panel) {
        panel.resize(900, 600);
        panel.show();
        EXPECT_TRUE(QTest::qWaitFor([&panel] { return !panel.isLoading(); }));
    }

    qint64 m_company = 0;
    qint64 m_employee = 0;
};

TEST_F(ChartMarkupTest, TheDashboardChartDrawsStoredNamesAsText) {
    // The rows are passed directly, so this checks the chart's own labels without any database
    // query.
    const WorkforceCostChart widget(
        {{kFullName, 30000, 3000, 900, 2500, 0}, {QStringLiteral("Ada Low"), 20000, 2000, 600, 1500, 0}});
    // Names are cut to the first name plus the last name's initial. "<h1>Big</h1> Stone" becomes
    // "<h1>Big</h1> S.", and it must render as those literal characters.
    expectDrawnAsText(widget.chart(), {QStringLiteral("<h1>Big</h1> S."), QStringLiteral("Ada L.")});
}

TEST_F(ChartMarkupTest, TheVisualReportsDrawStoredNamesAsText) {
    const struct {
        int id;
        QStringList categories;
    } cases[] = {
        {VisualReportPanel::kEmployeeCostsId, {QStringLiteral("<h1>Big</h1> S."), QStringLiteral("Ada L.")}},
        {VisualReportPanel::kCompanyCostsId, {QStringLiteral("<b>Bold</b")}},
        {VisualReportPanel::kProjectHeadcountId, {kProjectName}},
    };
    for (const auto& [id, categories] : cases) {
        SCOPED_TRACE(id);
        VisualReportPanel panel(context(), id);
        waitFor(panel);
        expectDrawnAsText(panel.findChild<BarChart*>(), categories);
    }

    VisualReportPanel pie(context(), VisualReportPanel::kCostBreakdownId);
    waitFor(pie);
    // After an employee is chosen for the pie, one heading must end with the full stored name, and
    // that heading must be plain text.
    pie.choosePieEmployee(m_employee);
    bool headed = false;
    for (const auto* heading : pie.findChildren<QLabel*>(QStringLiteral("visual-report-heading"))) {
        if (heading->text().endsWith(kFullName)) {
            headed = true;
            EXPECT_EQ(heading->textFormat(), Qt::PlainText);
        }
    }
    // This fails if no heading named the employee, so the plain-text check above cannot pass
    // without running.
    EXPECT_TRUE(headed);
}

TEST_F(ChartMarkupTest, TheComparisonChartDrawsTheNameAsTextWithItsFirstWordInBold) {
    EmployeeCompareScreen screen(context());
    waitFor(screen);
    CompareListModel* model = screen.listModel();
    // Each row is toggled once, which puts both employees into the comparison chart.
    for (int row = 0; row < model->rowCount(); ++row)
        model->toggle(row);
    const BarChart* chart = screen.findChild<BarChart*>();
    ASSERT_NE(chart, nullptr);
    // Here the label carries markup of its own: the escaped first name in bold, then a `<br>` and
    // the initial. Only the stored text is escaped.
    EXPECT_TRUE(chart->categoryLabels().contains(QStringLiteral("<b>&lt;h1&gt;Big&lt;/h1&gt;</b><br>S.")));
    // Rendering turns the `<br>` into a line break, so each category reads as a first name over an
    // initial.
    expectDrawnAsText(chart, {QStringLiteral("Ada\nL."), QStringLiteral("<h1>Big</h1>\nS.")});
}

TEST_F(ChartMarkupTest, TheSspChartDrawsStoredNamesAsText) {
    // The sickness runs from 2 to 4 March 2026, inside the report range set below, so the markup
    // employee appears in the chart.
    insertRow(db(), QStringLiteral("employee_sickness"),
              sicknessRow(absence(QDate(2026, 3, 2), QDate(2026, 3, 4), 100.0), m_employee, m_company));
    SspReportPanel panel(context(), m_company);
    waitFor(panel);
    panel.setFrom(QDate(2026, 3, 1));
    panel.setTo(QDate(2026, 3, 31));
    // Changing the range starts another load, so the test waits again before reading the chart.
    EXPECT_TRUE(QTest::qWaitFor([&panel] { return !panel.isLoading(); }));
    expectDrawnAsText(panel.findChild<BarChart*>(), {kFullName});
}

} // namespace
} // namespace vexlow::test

// The SSP report panel as it is shown: its period rules, totals, chart width and table.
#include "features/reports/ssp_report_panel.h"

#include "core/database/record_writer.h"
#include "reports_fixture.h"
#include "shared/charts/bar_chart.h"
#include "support/ssp_fixture.h"
#include "support/widgets/visible_texts.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QTest>

namespace vexlow::test {
namespace {

// SetUp adds and activates a company before each test. open() builds the panel for that company,
// shows it at 800×600 and waits for the first load.
class SspReportPanelTest : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        m_company = addCompany(QStringLiteral("Acme Ltd"));
    }
    SspReportPanel* open() {
        m_panel = std::make_unique<SspReportPanel>(context(), m_company);
        m_panel->resize(800, 600);
        m_panel->show();
        waitForLoad();
        return m_panel.get();
    }
    // Changing either date starts a reload, so rows and labels are only read after isLoading turns
    // false.
    void waitForLoad() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_panel->isLoading(); }));
    }
    // Stores a sickness row built by sicknessRow for the employee, under the fixture's company.
    void sick(qint64 employeeId, const Sickness& sickness) {
        insertRow(db(), QStringLiteral("employee_sickness"), sicknessRow(sickness, employeeId, m_company));
    }
    QStringList labels() const { return visibleLabelTexts(m_panel.get()); }

    qint64 m_company = 0;
    std::unique_ptr<SspReportPanel> m_panel;
};

TEST_F(SspReportPanelTest, ShowsThePeriodsSspPerEmployeeWithTotalsChartAndTable) {
    const qint64 ada = addEmployee(QStringLiteral("Ada"), QStringLiteral("Stone"), m_company);
    const qint64 bob = addEmployee(QStringLiteral("Bob"), QStringLiteral("Abel"), m_company);
    const qint64 cy = addEmployee(QStringLiteral("Cy"), QStringLiteral("Cole"), m_company);
    sick(ada, absence(QDate(2026, 3, 2), QDate(2026, 3, 4), 100.0)); // apportioned
    sick(bob,
         absence(QDate(2026, 3, 2), QDate(2026, 3, 4), 60.0, QStringLiteral("estimate"))); // estimate only
    sick(cy, absence(QDate(2026, 1, 5), QDate(2026, 1, 7), 80.0));                         // wholly outside
    open();
    m_panel->setFrom(QDate(2026, 3, 1));
    m_panel->setTo(QDate(2026, 3, 31));
    waitForLoad();

    ASSERT_EQ(m_panel->rows().size(), 2);
    EXPECT_EQ(m_panel->rows()[0].name, QStringLiteral("Bob Abel"));
    const QStringList shown = labels();
    EXPECT_TRUE(shown.contains(QStringLiteral("Confirmed paid: £100.00    Unpaid estimates: £60.00")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Blue: confirmed SSP paid    Orange: unpaid estimate")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Older/manual entries without exact SSP dates are apportioned "
                                              "across their qualifying absence days.")));
    const auto* table = m_panel->findChild<QTableView*>(QStringLiteral("ssp-report-table"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->index(0, 1).data().toString(), QStringLiteral("0.00"));
    EXPECT_EQ(table->model()->index(0, 2).data().toString(), QStringLiteral("60.00"));
    EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Unpaid estimate (£)"));
    EXPECT_EQ(m_panel->findChild<BarChart*>()->view()->width(), 500);
}

// Ten employees at 110 each give 1100, wider than the scroll area's viewport inside the 800-wide
// panel.
TEST_F(SspReportPanelTest, TheChartIs110WideAnEmployee) {
    for (int i = 0; i < 10; ++i) {
        const qint64 id = addEmployee(QStringLiteral("Worker"), QString::number(i), m_company);
        sick(id, absence(QDate(2026, 3, 2), QDate(2026, 3, 4), 30.0));
    }
    open();
    m_panel->setFrom(QDate(2026, 3, 1));
    waitForLoad();
    const BarChart* chart = m_panel->findChild<BarChart*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->view()->width(), 1100);
    EXPECT_GT(chart->view()->width(), chart->scrollArea()->viewport()->width()) << "scrolled sideways";
}

// A reversed period sets errorText and shows it as a label. Moving the end date to equal the start
// clears the error, and the empty-period message returns.
TEST_F(SspReportPanelTest, AReversedPeriodIsRefusedUntilADateIsCorrected) {
    open();
    EXPECT_TRUE(labels().contains(QStringLiteral("No SSP records in this period.")));
    m_panel->setFrom(QDate(2026, 5, 1));
    m_panel->setTo(QDate(2026, 4, 1));
    waitForLoad();
    EXPECT_EQ(m_panel->errorText(), QStringLiteral("Select an end date on or after the start date."));
    EXPECT_TRUE(labels().contains(m_panel->errorText()));
    m_panel->setTo(QDate(2026, 5, 1)); // a single day is a period
    waitForLoad();
    EXPECT_TRUE(m_panel->errorText().isEmpty());
    EXPECT_TRUE(labels().contains(QStringLiteral("No SSP records in this period.")));
}

} // namespace
} // namespace vexlow::test

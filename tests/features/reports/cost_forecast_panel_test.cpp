/*
 * Tests the cost forecast panel against the demo data's electrical company. It covers the default
 * date, how a company-wide pay rise and a per-employee rise show in the table, totals and chart,
 * the messages shown for input that cannot be forecast, and the saved PDF. `open` builds a panel
 * whose file chooser always returns a path in a temporary folder, so saving never shows a dialog.
 * The other helpers find cells by employee name and column, and they type the rise into the
 * panel's field.
 */
#include "reports_fixture.h"

#include "core/demo_data/demo_data_service.h"
#include "core/forecast/forecast_texts.h"
#include "features/reports/cost_forecast_panel.h"
#include "features/reports/cost_forecast_summary.h"
#include "features/reports/cost_forecast_table_model.h"
#include "shared/charts/bar_chart.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_text_field.h"
#include "support/pdf_read_back.h"
#include "support/widgets/accessible_tree.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace vexlow::test {
namespace {

using Outcome = pdf_target::DialogAnswer::Outcome;
using Model = CostForecastTableModel;

// The demo's electrical company, whose electrician Amelia Thornbury is paid £20 an hour: a rise of £1 an hour
// costs her employer 2,080 x (1 + 0.15 + 0.03 + 28 / 260) = £2,678.40 a year.
class CostForecastPanelTest : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        // The demo data is installed before companies are loaded, so the loop below can find and
        // select the electrical company.
        DemoDataService::install(db());
        state.loadCompanies();
        for (const Company& company : state.companies())
            if (company.name == QLatin1String("Merrow Electrical Services Ltd"))
                state.selectCompany(company);
    }

    CostForecastPanel* open() {
        // The chooser answers Chosen with a fixed file, which lets `savePdf` write without user
        // input.
        auto chooser = [this](QWidget*, const QString&, const QString&) {
            return pdf_target::DialogAnswer{Outcome::Chosen,
                                            m_folder.filePath(QStringLiteral("forecast.pdf"))};
        };
        // `activeCompany()` is dereferenced, so SetUp must have found and selected the demo
        // company.
        m_panel = std::make_unique<CostForecastPanel>(context(), *state.activeCompany()->id, chooser);
        m_panel->resize(1200, 800);
        m_panel->show();
        return m_panel.get();
    }

    void typeRaise(const QString& text) {
        QLineEdit* edit = m_panel->findChild<VxTextField*>(QStringLiteral("cost-forecast-raise"))->lineEdit();
        // Selecting all first makes the typed text replace the old rise instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    int rowOf(const QString& name) const {
        const QAbstractItemModel* model = m_panel->table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, Model::NameColumn).data() == name)
                return row;
        // -1 means the name is not in the table. An index built from it is invalid, so `cell` then
        // returns an empty string.
        return -1;
    }

    QString cell(const QString& name, int column, int role = Qt::DisplayRole) const {
        return m_panel->table()->model()->index(rowOf(name), column).data(role).toString();
    }

    // The cause columns follow `FirstCauseColumn` in the enum's order, one column per cause.
    static int causeColumn(ForecastCause cause) { return Model::FirstCauseColumn + static_cast<int>(cause); }

    QString message() const {
        return m_panel->findChild<QLabel*>(QStringLiteral("cost-forecast-message"))->text();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<CostForecastPanel> m_panel;
};

const QString kAmelia = QStringLiteral("Amelia Thornbury");

TEST_F(CostForecastPanelTest, OpensOnTheNextSixthOfAprilAndFollowsTheRiseInTheTableTotalsAndChart) {
    CostForecastPanel* panel = open();
    const QDate nextApril = forecast_scenario::nextSixthApril(QDate::currentDate());
    EXPECT_EQ(panel->findChild<VxDateField*>(QStringLiteral("cost-forecast-on"))->date(), nextApril);
    ASSERT_TRUE(panel->forecast());
    EXPECT_EQ(panel->table()->model()->rowCount(), 10);

    typeRaise(QStringLiteral("10"));
    ASSERT_TRUE(panel->forecast());
    // A 10 % rise on £20 is £2 an hour, which costs 2 x 2,678.40 = £5,356.80 a year.
    EXPECT_EQ(cell(kAmelia, causeColumn(ForecastCause::PayRise)), QStringLiteral("+£5,356.80"));
    EXPECT_EQ(cell(kAmelia, Model::RaiseColumn), QStringLiteral("10 %"));

    const ForecastFigures& year = panel->forecast()->annualTotal;
    const QAbstractItemModel* totals =
        panel->summary()->findChild<QTableView*>(QStringLiteral("cost-forecast-totals"))->model();
    // Row 5 of the totals table is the pay-rise line, and row 8 is checked against the total
    // difference.
    EXPECT_EQ(totals->index(5, 0).data().toString(), QStringLiteral("Pay rise"));
    EXPECT_EQ(totals->index(5, 1).data().toString(),
              forecast_texts::change(year.cause(ForecastCause::PayRise)));
    EXPECT_EQ(totals->index(8, 1).data().toString(), forecast_texts::change(year.difference()));
    const BarChart* chart = panel->summary()->chart();
    EXPECT_EQ(chart->categoryLabels().size(), 8);
    EXPECT_EQ(chart->tooltipText(2, 5),
              QStringLiteral("Pay rise\n") + forecast_texts::change(year.cause(ForecastCause::PayRise)));
    // The names are joined into one string compared to an empty one, so a failure prints every
    // unnamed control.
    EXPECT_EQ(unnamedActionables(panel).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(CostForecastPanelTest, AnEmployeesOwnRiseIsTypedInTheTableAndClearedAgain) {
    CostForecastPanel* panel = open();
    typeRaise(QStringLiteral("10"));
    QAbstractItemModel* model = panel->table()->model();
    const QModelIndex raise = model->index(rowOf(kAmelia), Model::RaiseColumn);
    EXPECT_TRUE(model->flags(raise) & Qt::ItemIsEditable);

    // An employee's own 5 % replaces the company-wide 10 %. That is £1 an hour, so the cost is
    // £2,678.40.
    ASSERT_TRUE(model->setData(raise, QStringLiteral("5")));
    // A zero wait lets queued events run, so the table is recomputed before it is read.
    QTest::qWait(0);
    EXPECT_EQ(cell(kAmelia, Model::RaiseColumn), QStringLiteral("5 %"));
    EXPECT_EQ(cell(kAmelia, causeColumn(ForecastCause::PayRise)), QStringLiteral("+£2,678.40"));
    EXPECT_EQ(cell(kAmelia, Model::RaiseColumn, Qt::EditRole), QStringLiteral("5"));

    // Text that is not a number is rejected. The notice says why, and the earlier 5 % stays.
    EXPECT_FALSE(model->setData(model->index(rowOf(kAmelia), Model::RaiseColumn), QStringLiteral("half")));
    EXPECT_EQ(NoticeBar::of(panel)->text(), QStringLiteral("Enter the pay rise as a number of percent."));
    QTest::qWait(0);
    EXPECT_EQ(cell(kAmelia, Model::RaiseColumn), QStringLiteral("5 %"));

    // An empty value clears the employee's own rise, so the 10 % applies again and the cost goes
    // back to £5,356.80.
    ASSERT_TRUE(model->setData(model->index(rowOf(kAmelia), Model::RaiseColumn), QString()));
    QTest::qWait(0);
    EXPECT_EQ(cell(kAmelia, causeColumn(ForecastCause::PayRise)), QStringLiteral("+£5,356.80"));
    EXPECT_EQ(cell(kAmelia, Model::RaiseColumn, Qt::EditRole), QString());
}

TEST_F(CostForecastPanelTest, SaysWhyItCannotForecastAndOffersNoPdfThen) {
    CostForecastPanel* panel = open();
    auto* on = panel->findChild<VxDateField*>(QStringLiteral("cost-forecast-on"));
    auto* save = panel->findChild<QPushButton*>(QStringLiteral("cost-forecast-save-pdf"));
    const struct {
        const char* raise;
        QDate on;
        const char* message;
    } cases[] = {
        {"-150", QDate(), "A pay rise must be above -100 % and at most 1,000 %."},
        {"ten", QDate(), "Enter the pay rise as a number of percent."},
        {"2", QDate::currentDate().addDays(-1), "The forecast date cannot be in the past."},
    };
    for (const auto& c : cases) {
        // An invalid date in a case means the default next sixth of April is used, so only the
        // rise is at fault.
        on->setDate(c.on.isValid() ? c.on : forecast_scenario::nextSixthApril(QDate::currentDate()));
        typeRaise(QString::fromLatin1(c.raise));
        panel->recompute();
        // Each case must leave no forecast, show its reason and disable saving, because a PDF
        // needs a forecast.
        EXPECT_FALSE(panel->forecast()) << c.message;
        EXPECT_EQ(message(), QString::fromUtf8(c.message));
        EXPECT_FALSE(save->isEnabled());
    }
    // Today is the earliest date allowed: yesterday was rejected above.
    on->setDate(QDate::currentDate());
    panel->recompute();
    EXPECT_TRUE(panel->forecast()) << "today itself can be forecast";
    EXPECT_TRUE(save->isEnabled());
}

TEST_F(CostForecastPanelTest, TheForecastIsSavedAsAPdfOnlyItsOwnerCanRead) {
    CostForecastPanel* panel = open();
    typeRaise(QStringLiteral("10"));
    panel->savePdf();
    QFile pdf(m_folder.filePath(QStringLiteral("forecast.pdf")));
    ASSERT_TRUE(QTest::qWaitFor([&pdf] { return pdf.exists(); }));
    // The user bits are masked out because they describe the current user and may repeat the
    // owner's. What remains must be exactly read and write for the owner.
    EXPECT_EQ(pdf.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The file can exist before anything is written to it, so the test also waits for it to have
    // content.
    ASSERT_TRUE(QTest::qWaitFor([&pdf] { return pdf.size() > 0; }));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    expectInOrder(pdfText(pdf.readAll(), false),
                  {"Merrow Electrical", "Cost Forecast", "with a pay rise of 10 %", "Totals", "Pay rise",
                   "Employees, per year", "Amelia Thornbury", "10 %", "+£5,356.80", "TOTAL"});
}

} // namespace
} // namespace vexlow::test

/*
 * Tests the job cost panel against the demo data's electrical company. After an amount of work is
 * entered and candidates are ticked, the panel compares what the company's employees and a
 * subcontractor would cost, cheapest first, with a break-even sentence. A VAT choice changes the
 * subcontractor's cost and is stored per company, so a new panel opens with it. `open` gives the
 * panel a chooser that returns a fixed file in a temporary folder, so `savePdf` writes without a
 * dialog.
 */
#include "reports_fixture.h"

#include "core/demo_data/demo_data_service.h"
#include "core/productive_time/job_cost_choices.h"
#include "features/reports/job_cost_candidate_list.h"
#include "features/reports/job_cost_panel.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_text_field.h"
#include "support/pdf_read_back.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace vexlow::test {
namespace {

using Outcome = pdf_target::DialogAnswer::Outcome;

// The demo's electrical company: four electricians and Priya Lakhani, an electrical subcontractor at £45 an
// hour with VAT at 20 %.
class JobCostPanelTest : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        DemoDataService::install(db());
        state.loadCompanies();
        for (const Company& company : state.companies())
            if (company.name == QLatin1String("Merrow Electrical Services Ltd"))
                state.selectCompany(company);
        // The company id is kept so that panels and the stored VAT choice can be checked against
        // the same company.
        m_companyId = *state.activeCompany()->id;
    }

    JobCostPanel* open() {
        auto chooser = [this](QWidget*, const QString&, const QString&) {
            return pdf_target::DialogAnswer{Outcome::Chosen, m_folder.filePath(QStringLiteral("job.pdf"))};
        };
        // Assigning a new panel destroys the old one, so calling `open` again shows a fresh panel
        // that has to reload any stored choices.
        m_panel = std::make_unique<JobCostPanel>(context(), m_companyId, chooser);
        m_panel->resize(1100, 700);
        m_panel->show();
        return m_panel.get();
    }

    QStringList breakEvens() const {
        QStringList sentences;
        for (const QLabel* label : m_panel->findChildren<QLabel*>(QStringLiteral("job-cost-break-even")))
            sentences.append(label->text());
        return sentences;
    }

    qint64 m_companyId = 0;
    QTemporaryDir m_folder;
    std::unique_ptr<JobCostPanel> m_panel;
};

// 80 hours: the electricians' 239,728.80 a year over 4 x 1,856 productive hours is £2,583.28; Lakhani's
// 80 x £45 is £3,600 and, as the demo company has no VAT number to reclaim with, £4,320 with VAT. Their
// break-even: 59,932.20 / 54 = 1,110 hours a year.
TEST_F(JobCostPanelTest, TickedCandidatesAreCostedCheapestFirstWithTheBreakEvenSentence) {
    JobCostPanel* panel = open();
    // The message widget exists before any amount or candidate is given.
    EXPECT_NE(panel->findChild<QWidget*>(QStringLiteral("job-cost-message")), nullptr);
    panel->findChild<VxTextField*>(QStringLiteral("job-cost-amount"))->setText(QStringLiteral("80"));
    ASSERT_TRUE(panel->candidates()->tick(QStringLiteral("Electrician — every")));
    ASSERT_TRUE(panel->candidates()->tick(QStringLiteral("Priya Lakhani")));
    panel->recompute();

    ASSERT_TRUE(panel->comparison());
    const QList<JobCandidate>& candidates = panel->comparison()->candidates;
    ASSERT_EQ(candidates.size(), 2);
    EXPECT_EQ(candidates.at(0).name, QStringLiteral("Electrician (4 employees)"));
    // The employee cost is computed the same way as the panel, so small rounding differences only
    // matter past 1e-6.
    EXPECT_NEAR(*candidates.at(0).cost, 239728.80 / (4 * 1856) * 80, 1e-6);
    EXPECT_NEAR(*candidates.at(1).cost, 4320, 1e-9);
    // 1,110 hours a year is the point above which keeping the employee is cheaper than the
    // subcontractor.
    EXPECT_EQ(breakEvens(),
              QStringList{QStringLiteral("Above 1,110 hours a year (21 a week) your own electrician "
                                         "costs less than Priya Lakhani.")});
    EXPECT_TRUE(
        panel->findChild<QLabel*>(QStringLiteral("job-cost-cis"))->text().contains(QStringLiteral("CIS")));
}

TEST_F(JobCostPanelTest, TheVatChoiceChangesTheCostAndIsRememberedForTheCompany) {
    JobCostPanel* panel = open();
    panel->findChild<VxTextField*>(QStringLiteral("job-cost-amount"))->setText(QStringLiteral("10"));
    panel->candidates()->tick(QStringLiteral("Priya Lakhani"));
    auto* vat = panel->findChild<VxCheckbox*>(QStringLiteral("job-cost-vat-reclaimed"));
    EXPECT_FALSE(vat->isChecked()); // the demo company has no VAT number
    // 10 hours x £45 is £450, and VAT at 20 % makes it £540. The comparison updates without an
    // explicit recompute.
    EXPECT_NEAR(*panel->comparison()->candidates.at(0).cost, 450 * 1.2, 1e-9);

    vat->setChecked(true);
    // Once VAT is reclaimed, the subcontractor costs the net £450.
    EXPECT_NEAR(*panel->comparison()->candidates.at(0).cost, 450, 1e-9);
    EXPECT_TRUE(job_cost_choices::vatReclaimed(db(), m_companyId));
    // A newly opened panel reads the stored choice and starts ticked.
    EXPECT_TRUE(open()->findChild<VxCheckbox*>(QStringLiteral("job-cost-vat-reclaimed"))->isChecked());
}

TEST_F(JobCostPanelTest, TheComparisonIsSavedAsAPdf) {
    JobCostPanel* panel = open();
    panel->findChild<VxTextField*>(QStringLiteral("job-cost-amount"))->setText(QStringLiteral("80"));
    panel->candidates()->tick(QStringLiteral("Electrician — every"));
    panel->candidates()->tick(QStringLiteral("Priya Lakhani"));
    // The file chooser returns the fixed path, so the test only needs to wait for that file to
    // appear.
    panel->savePdf();
    QFile pdf(m_folder.filePath(QStringLiteral("job.pdf")));
    ASSERT_TRUE(QTest::qWaitFor([&pdf] { return pdf.exists(); }));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    expectInOrder(pdfText(pdf.readAll(), false),
                  {"Merrow Electrical", "Employee or Subcontractor", "Cheapest First",
                   "Electrician (4 employees)", "Priya Lakhani (subcontractor)", "CIS deductions",
                   "Above 1,110 hours a year (21 a week)"});
}

} // namespace
} // namespace vexlow::test

#include "employee_detail_fixture.h"

#include "core/demo_data/demo_data_service.h"
#include "core/productive_time/productive_time_store.h"

#include <QLabel>

namespace vexlow::test {
namespace {

// The demo's roofer at £21 an hour (Apexline Roofing): 40 hours over 5 days, 28 days' holiday, 3 % qualifying
// pension, £200 uniform, £150 training, £300 tools and £500 travel a year, no sickness recorded.
class DemoRooferProductiveHourTest : public EmployeeDetailFixture {
protected:
    void SetUp() override {
        EmployeeDetailFixture::SetUp();
        DemoDataService::install(db());
        state.loadCompanies();
        const Row roofer =
            db().query(
                    QStringLiteral("SELECT r.employee_id, r.company_id FROM employment_records r JOIN "
                                   "companies c ON c.id = r.company_id WHERE c.name = 'Apexline Roofing Ltd' "
                                   "AND r.job_title = 'Roofer' AND r.pay_rate = 21 AND r.is_current = 1"))
                .first();
        m_employeeId = roofer.value(QStringLiteral("employee_id")).toLongLong();
        m_companyId = roofer.value(QStringLiteral("company_id")).toLongLong();
        for (const Company& company : state.companies())
            if (company.id == m_companyId)
                state.selectCompany(company);
    }

    QString shown(const char* key) const {
        const auto* label =
            find<QLabel>((QStringLiteral("productive-") + QLatin1String(key)).toLatin1().constData());
        return label ? label->text() : QString();
    }
};

// By hand: 21 x 40 x 52 = 43,680 base pay; NI (43,680 - 5,000) x 15 % = 5,802; pension (43,680 - 6,240) x 3 %
// = 1,123.20; holiday 21 x 8 x 28 = 4,704; overheads 1,150: a true cost of 56,459.20 a year. 2,080 paid hours
// less 224 of holiday leave 1,856 productive ones: £27.14 a paid hour, £30.42 a productive hour, and at the
// default 20 % margin a charge-out rate of 30.4198 / 0.8 = £38.02.
TEST_F(DemoRooferProductiveHourTest, TheCostSummaryShowsTheFiguresWorkedByHand) {
    openScreen();
    openTab(EmployeeDetailScreen::CostSummary);
    EXPECT_EQ(shown("paid-hours"), QStringLiteral("2,080.0 hours"));
    EXPECT_EQ(shown("holiday"), QStringLiteral("-224.0 hours"));
    EXPECT_EQ(shown("bank-holidays"), QStringLiteral("0.0 hours"));
    EXPECT_EQ(shown("sickness"), QStringLiteral("0.0 hours"));
    EXPECT_EQ(shown("training"), QStringLiteral("0.0 hours"));
    EXPECT_EQ(shown("non-productive"), QStringLiteral("0.0 hours"));
    EXPECT_EQ(shown("productive-hours"), QStringLiteral("1,856.0 hours"));
    EXPECT_EQ(shown("cost-per-paid-hour"), QStringLiteral("£27.14"));
    EXPECT_EQ(shown("cost-per-productive-hour"), QStringLiteral("£30.42"));
    EXPECT_EQ(shown("charge-out"), QStringLiteral("£38.02"));
}

// With 8 bank holidays on top, 2 training days and 10 % non-productive time: 2,080 - 224 - 64 - 16 = 1,776,
// less 177.6, leaves 1,598.4 hours; 56,459.20 / 1,598.4 = £35.32; with 10 % overhead recovery and a 25 %
// margin, x 1.1 / 0.75 = £51.81.
TEST_F(DemoRooferProductiveHourTest, FollowsTheCompanysProductiveTimeSettings) {
    ProductiveTimeSettings settings;
    settings.companyId = m_companyId;
    settings.bankHolidayDays = 8;
    settings.trainingDays = 2;
    settings.nonProductivePct = 10;
    settings.targetMarginPct = 25;
    settings.overheadRecoveryPct = 10;
    productive_time_store::save(db(), settings, QDateTime::currentDateTime());
    openScreen();
    openTab(EmployeeDetailScreen::CostSummary);
    EXPECT_EQ(shown("bank-holidays"), QStringLiteral("-64.0 hours"));
    EXPECT_EQ(shown("training"), QStringLiteral("-16.0 hours"));
    EXPECT_EQ(shown("non-productive"), QStringLiteral("-177.6 hours"));
    EXPECT_EQ(shown("productive-hours"), QStringLiteral("1,598.4 hours"));
    EXPECT_EQ(shown("cost-per-productive-hour"), QStringLiteral("£35.32"));
    EXPECT_EQ(shown("charge-out"), QStringLiteral("£51.81"));
}

} // namespace
} // namespace vexlow::test

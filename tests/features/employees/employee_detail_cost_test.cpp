/*
 * Checks the cost summary tab of the employee detail screen for one salaried employee whose pay,
 * bonus and training are set in SetUp. Tests add SSP sickness rows straight into the database and
 * open the screen. They switch the averaging period through the cost-period combo box and read the
 * breakdown back as label and amount pairs with costRows. Each test writes its rows before
 * openScreen, and opens the CostSummary tab before looking for the period combo or the cost table.
 */
#include "employee_detail_fixture.h"

#include "core/sickness/ssp_reporting_service.h"
#include "shared/controls/cost_breakdown_table.h"

#include <QComboBox>
#include <QLabel>

namespace vexlow::test {
namespace {

using Rows2 = QList<std::pair<QString, QString>>;

// Fixture with one salary version starting 2020-01-06, a fixed annual bonus tied to that version
// and a training cost. Together these give the totals the tests expect.
class EmployeeDetailCostTest : public EmployeeDetailFixture {
protected:
    // £31,200 a year, £600 annual bonus, £1,200 training; one working day is worth £120.
    void SetUp() override {
        EmployeeDetailFixture::SetUp();
        EmploymentRecord record = salaryVersion(QDate(2020, 1, 6));
        record.training = 1200;
        // store hands back the saved record with its id, which the bonus row needs as its
        // employment_record_id.
        const EmploymentRecord stored = store(record);
        db().execute(
            QStringLiteral("INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, "
                           "bonus_type, bonus_amount, bonus_frequency, effective_date) "
                           "VALUES (?, ?, ?, 'fixed', 600, 'annual', '2020-01-06')"),
            {*stored.id, m_employeeId, m_companyId});
    }

    // A manual SSP record on the first day of the tax year.
    void addSickness(const QString& status, double amount, bool exactDays) {
        // The sickness day is midnight UTC on the tax year start, written as an ISO string with a
        // Z suffix. It is used as both start and end, so the record covers one day.
        const QString day = SspReportingService::taxYearStart().date().toString(Qt::ISODate) +
                            QStringLiteral("T00:00:00.000Z");
        // When exactDays is false, ssp_dates is stored as NULL, the case the screen flags as a
        // payment without exact paid dates. Otherwise it holds a one-element JSON array of the
        // day.
        db().execute(
            QStringLiteral("INSERT INTO employee_sickness (employee_id, company_id, start_date, end_date, "
                           "qualifying_weekdays, qualifying_days, ssp_dates, calculation_basis, amount, "
                           "status) VALUES (?, ?, ?, ?, '1,2,3,4,5,6,7', 1, ?, 'manual', ?, ?)"),
            {m_employeeId, m_companyId, day, day,
             exactDays ? QVariant(QStringLiteral("[\"%1\"]").arg(day)) : QVariant(), amount, status});
    }

    // Sets the averaging period by index. The tests use 0 for Weekly and 3 for Annual, and the
    // default is Monthly.
    void choosePeriod(int index) {
        auto* period = find<QComboBox>("cost-period");
        period->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the signal is raised by hand to make the screen react.
        emit period->activated(index);
    }

    // Returns each cost row as its label text and amount text. The list is empty when no
    // CostBreakdownTable exists, as on the empty state.
    Rows2 costRows() const {
        Rows2 rows;
        const auto* table = m_screen->findChild<CostBreakdownTable*>();
        if (!table)
            return rows;
        // Rows are picked out by their costRow property among all descendants, in findChildren
        // order, so widgets without the property are skipped.
        for (const QWidget* row : table->findChildren<QWidget*>()) {
            if (!row->property("costRow").isValid())
                continue;
            const QList<QLabel*> texts = row->findChildren<QLabel*>();
            // The first label is taken as the row name and the second as its amount. A marked row
            // with fewer than two labels would fail at().
            rows.append({texts.at(0)->text(), texts.at(1)->text()});
        }
        return rows;
    }

    // Yields an empty string for a missing label, so assertions can compare text without a null
    // check.
    QString text(const char* name) const {
        const auto* label = find<QLabel>(name);
        return label ? label->text() : QString();
    }
};

// The paid record with exact days removes one day of normal pay and adds its own amount. The
// estimate is only reported beside the table.
TEST_F(EmployeeDetailCostTest, ConfirmedSspReplacesNormalPayAndZeroRowsAreLeftOut) {
    addSickness(QStringLiteral("paid"), 25, true);
    addSickness(QStringLiteral("estimate"), 30, true);
    openScreen();
    openTab(EmployeeDetailScreen::CostSummary);
    choosePeriod(3); // Annual
    // 31,200 − 120 + 25 + 3,915.75 + 1,555.25 + 3,360 + 600 + 1,200 = 41,736. Rows whose amount
    // would be zero are absent from the list.
    const Rows2 expected{
        {QStringLiteral("Base pay before SSP"), QStringLiteral("£31,200.00")},
        {QStringLiteral("Normal pay replaced by SSP"), QStringLiteral("£-120.00")},
        {QStringLiteral("Confirmed SSP paid"), QStringLiteral("£25.00")},
        {QStringLiteral("Employer NI"), QStringLiteral("£3,915.75")},
        {QStringLiteral("Pension contribution"), QStringLiteral("£1,555.25")},
        {QStringLiteral("Holiday provision"), QStringLiteral("£3,360.00")},
        {QStringLiteral("Bonus provision"), QStringLiteral("£600.00")},
        {QStringLiteral("Training"), QStringLiteral("£1,200.00")},
        {QStringLiteral("TOTAL TRUE COST"), QStringLiteral("£41,736.00")},
    };
    EXPECT_EQ(costRows(), expected);
    // 41,736 / 31,200 = 1.3377, so the cost is 33.8% above base.
    EXPECT_EQ(text("cost-above-base"), QStringLiteral("True cost is 33.8% above base pay"));
    // The amount of 30 from the estimate record is excluded from the total above.
    EXPECT_EQ(text("ssp-estimate"),
              QStringLiteral("Unpaid SSP estimate (excluded): £30.00 per selected average period"));
    EXPECT_EQ(find<QLabel>("ssp-unmatched"), nullptr);
    EXPECT_EQ(find<QWidget>("under-21-panel"), nullptr);
}

// Monthly is the default, so the base row is 31,200 / 12 = 2,600. Weekly it is 31,200 / 52 = 600.
// The percentage text must not change with the period.
TEST_F(EmployeeDetailCostTest, WeeklyFiguresAreAveragesAndThePercentageStays) {
    openScreen();
    openTab(EmployeeDetailScreen::CostSummary);
    EXPECT_EQ(find<QComboBox>("cost-period")->currentText(), QStringLiteral("Monthly"));
    EXPECT_EQ(costRows().first().second, QStringLiteral("£2,600.00"));
    const QString percentage = text("cost-above-base");
    choosePeriod(0); // Weekly
    EXPECT_EQ(costRows().first().second, QStringLiteral("£600.00"));
    EXPECT_EQ(costRows().last().second, QStringLiteral("£804.81")); // 41,850 / 52
    EXPECT_EQ(text("cost-above-base"), percentage);
}

// Without ssp_dates, the paid record is not matched to a day. No normal pay is removed, and a
// notice asks for exact dates.
TEST_F(EmployeeDetailCostTest, SspWithoutExactDaysIsFlaggedAndReplacesNothing) {
    addSickness(QStringLiteral("paid"), 25, false);
    // A date of birth 19 years back puts the employee under 21, which makes the under-21 panel
    // appear.
    db().execute(QStringLiteral("UPDATE employees SET date_of_birth = ? WHERE id = ?"),
                 {QDate::currentDate().addYears(-19).toString(Qt::ISODate), m_employeeId});
    openScreen();
    openTab(EmployeeDetailScreen::CostSummary);
    EXPECT_TRUE(
        text("ssp-unmatched").startsWith(QStringLiteral("Some older SSP payments need exact paid dates")));
    for (const auto& [label, amount] : costRows())
        EXPECT_NE(label, QStringLiteral("Normal pay replaced by SSP"));
    EXPECT_NE(find<QWidget>("under-21-panel"), nullptr);
}

TEST_F(EmployeeDetailCostTest, WithoutACurrentRecordOnlyTheEmptyStateShows) {
    // Bonuses are removed before employment records because each bonus row points at a record id.
    // With no record, the tab shows only its empty message and no cost table.
    db().execute(QStringLiteral("DELETE FROM employee_bonuses"));
    db().execute(QStringLiteral("DELETE FROM employment_records"));
    openScreen();
    openTab(EmployeeDetailScreen::CostSummary);
    EXPECT_EQ(visibleEmptyMessage(), QStringLiteral("No employment record found for this company"));
    EXPECT_TRUE(costRows().isEmpty());
}

} // namespace
} // namespace vexlow::test

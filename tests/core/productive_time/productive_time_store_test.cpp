/*
 * Tests of the versioned productive-time settings store, the per-company VAT reclaim choice, and
 * the company sickness average, all on the SspFixture's database and company. Each save carries an
 * effective timestamp. inForce returns the version with the greatest effective date. A save
 * identical to the one in force returns false and writes nothing, and settings that cannot be
 * valid throw before any row or audit entry is written.
 */
#include "core/errors.h"
#include "core/productive_time/company_productive_time.h"
#include "core/productive_time/job_cost_choices.h"
#include "core/productive_time/productive_time_store.h"
#include "support/employment_record_builder.h"
#include "support/ssp_fixture.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// One fixed timestamp; later saves are offset from it by seconds or days so their order is known.
const QDateTime kMorning(QDate(2025, 9, 1), QTime(9, 0));

class ProductiveTimeStoreTest : public SspFixture {
protected:
    // Sets only the company, the training days and the margin, so two calls with the same
    // arguments produce settings the store treats as unchanged.
    ProductiveTimeSettings settings(double trainingDays, double marginPct = 20) const {
        ProductiveTimeSettings version;
        version.companyId = m_companyId;
        version.trainingDays = trainingDays;
        version.targetMarginPct = marginPct;
        return version;
    }
};

TEST_F(ProductiveTimeStoreTest, ACompanyThatSavedNothingHasTheDefaults) {
    const ProductiveTimeSettings stored = productive_time_store::inForce(db(), m_companyId);
    EXPECT_EQ(stored.companyId, m_companyId);
    // An empty id shows nothing was stored and these are built-in defaults, with a 20 % margin and
    // everything else at zero.
    EXPECT_FALSE(stored.id);
    EXPECT_EQ(stored.bankHolidayDays, 0);
    EXPECT_FALSE(stored.expectedSickDays); // the company's own average
    EXPECT_EQ(stored.trainingDays, 0);
    EXPECT_EQ(stored.nonProductivePct, 0);
    EXPECT_EQ(stored.targetMarginPct, 20);
    EXPECT_EQ(stored.overheadRecoveryPct, 0);
}

TEST_F(ProductiveTimeStoreTest, EachChangeIsANewVersionWithOneAuditRowAndNoChangeStoresNothing) {
    ASSERT_TRUE(productive_time_store::save(db(), settings(3), kMorning));
    // Identical to the version in force, so save returns false; the later timestamp alone is not a
    // change.
    EXPECT_FALSE(productive_time_store::save(db(), settings(3), kMorning.addSecs(60)));
    ASSERT_TRUE(productive_time_store::save(db(), settings(5), kMorning.addSecs(120)));

    // Two saves stored, so two versions and two audit rows, keyed by the company id as entity_id.
    EXPECT_EQ(rowsIn("productive_time_settings"), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE entity_type = 'productive_time' AND "
                                   "action = 'updated' AND entity_id = ? AND company_id = ?"),
                    {m_companyId, m_companyId}),
              2);
    EXPECT_EQ(productive_time_store::inForce(db(), m_companyId).trainingDays, 5);
    // The first version is kept as it was.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM productive_time_settings WHERE training_days = 3")),
              1);
}

TEST_F(ProductiveTimeStoreTest, TheGreatestEffectiveDateIsInForceWhateverTheOrderOfSaving) {
    ASSERT_TRUE(productive_time_store::save(db(), settings(3), kMorning));
    // This version is saved later but its effective date is 30 days earlier, so the 3-day version
    // stays in force.
    ASSERT_TRUE(productive_time_store::save(db(), settings(7), kMorning.addDays(-30)));
    EXPECT_EQ(productive_time_store::inForce(db(), m_companyId).trainingDays, 3);
}

TEST_F(ProductiveTimeStoreTest, RefusesSettingsThatCannotBeAndStoresNothing) {
    ProductiveTimeSettings negativeDays = settings(-1);
    ProductiveTimeSettings allNonProductive = settings(0);
    allNonProductive.nonProductivePct = 100;
    ProductiveTimeSettings negativeRecovery = settings(0);
    negativeRecovery.overheadRecoveryPct = -5;
    const ProductiveTimeSettings refused[] = {settings(0, 100), settings(0, 150), negativeDays,
                                              allNonProductive, negativeRecovery};
    for (const ProductiveTimeSettings& version : refused)
        EXPECT_THROW(productive_time_store::save(db(), version, kMorning), InvalidArgumentError);
    // An empty audit_log shows a refused save wrote nothing at all, not only no settings row.
    EXPECT_EQ(rowsIn("productive_time_settings"), 0);
    EXPECT_EQ(rowsIn("audit_log"), 0);
}

TEST_F(ProductiveTimeStoreTest, RowsGoWithTheirCompany) {
    ASSERT_TRUE(productive_time_store::save(db(), settings(3), kMorning));
    job_cost_choices::setVatReclaimed(db(), m_companyId, false);
    // Deleting the company must also remove its settings and choices rows.
    db().execute(QStringLiteral("DELETE FROM companies WHERE id = ?"), {m_companyId});
    EXPECT_EQ(rowsIn("productive_time_settings"), 0);
    EXPECT_EQ(rowsIn("job_cost_choices"), 0);
}

TEST_F(ProductiveTimeStoreTest, VatReclaimIsRememberedPerCompanyAndFollowsTheVatNumberUntilChosen) {
    const qint64 registered = addCompany();
    db().execute(QStringLiteral("UPDATE companies SET vat_number = 'GB123456789' WHERE id = ?"),
                 {registered});
    // With no stored choice, the answer follows whether the company has a VAT number: none for the
    // fixture company, one for `registered`.
    EXPECT_FALSE(job_cost_choices::vatReclaimed(db(), m_companyId));
    EXPECT_TRUE(job_cost_choices::vatReclaimed(db(), registered));

    job_cost_choices::setVatReclaimed(db(), m_companyId, true);
    job_cost_choices::setVatReclaimed(db(), registered, false);
    // Setting the same choice twice still leaves one row per company, hence 2 rows.
    job_cost_choices::setVatReclaimed(db(), registered, false);
    EXPECT_TRUE(job_cost_choices::vatReclaimed(db(), m_companyId));
    EXPECT_FALSE(job_cost_choices::vatReclaimed(db(), registered));
    EXPECT_EQ(rowsIn("job_cost_choices"), 2);
}

// The window is the 12 months to 1 September 2025: 2 September 2024 to 1 September 2025.
class CompanySicknessAverageTest : public SspFixture {
protected:
    qint64 employeeWithRecord(const QString& name, qint64 companyId) {
        const qint64 id = addEmployee(name);
        storedVersion(db(), hourlyVersion(id, companyId, 15, QDate(2024, 1, 1), true));
        return id;
    }
};

// Within the window, the fixture's employee has 5 days in March plus 2 to 6 September 2024 (5
// weekdays) and Bob has 2, giving 12. The estimate, the inactive employee and the other company's
// employee are left out. That makes 2 employees and 12 / 2 = 6 days each.
TEST_F(CompanySicknessAverageTest, CountsConfirmedWorkingDaysInsideTheYearPerActiveEmployee) {
    store(version(15, QDate(2024, 1, 1)));
    const qint64 bob = employeeWithRecord(QStringLiteral("Bob"), m_companyId);
    const qint64 left = employeeWithRecord(QStringLiteral("Cy"), m_companyId);
    db().execute(QStringLiteral("UPDATE employees SET is_active = 0 WHERE id = ?"), {left});
    const qint64 elsewhere = employeeWithRecord(QStringLiteral("Dee"), addCompany());

    addSickness(absence(QDate(2025, 3, 3), QDate(2025, 3, 7), 100)); // 5 days
    addSickness(
        absence(QDate(2025, 4, 7), QDate(2025, 4, 9), 60, QStringLiteral("estimate"))); // not confirmed
    addSickness(absence(QDate(2024, 8, 26), QDate(2024, 9, 6), 200));            // 5 of its 10 days inside
    addSickness(absence(QDate(2025, 6, 2), QDate(2025, 6, 3), 40), bob);         // 2 days
    addSickness(absence(QDate(2025, 5, 5), QDate(2025, 5, 16), 200), left);      // has left
    addSickness(absence(QDate(2025, 5, 5), QDate(2025, 5, 16), 200), elsewhere); // another company's

    const CompanySicknessAverage average = companySicknessAverage(db(), m_companyId, QDate(2025, 9, 1));
    EXPECT_EQ(average.employees, 2);
    EXPECT_DOUBLE_EQ(average.daysLost, 12);
    EXPECT_DOUBLE_EQ(average.daysPerEmployee(), 6);

    // Expected sick days left unset take the average; set ones are used as they are.
    ProductiveTimeSettings settings;
    settings.companyId = m_companyId;
    // allowances() takes the company average while expectedSickDays is unset, and the stored value
    // once one is set.
    CompanyProductiveTime basis{settings, average};
    EXPECT_DOUBLE_EQ(basis.allowances().sickDays, 6);
    basis.settings.expectedSickDays = 2.5;
    EXPECT_DOUBLE_EQ(basis.allowances().sickDays, 2.5);
}

TEST_F(CompanySicknessAverageTest, IsZeroWithoutConfirmedSicknessOrEmployees) {
    // With no employees the average is 0 rather than a division by zero; an estimate alone also
    // counts as nothing.
    EXPECT_DOUBLE_EQ(companySicknessAverage(db(), m_companyId, QDate(2025, 9, 1)).daysPerEmployee(), 0);
    store(version(15, QDate(2024, 1, 1)));
    addSickness(absence(QDate(2025, 3, 3), QDate(2025, 3, 7), 100, QStringLiteral("estimate")));
    EXPECT_DOUBLE_EQ(companySicknessAverage(db(), m_companyId, QDate(2025, 9, 1)).daysPerEmployee(), 0);
}

} // namespace
} // namespace vexlow::test

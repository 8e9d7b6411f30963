/*
 * Tests which subcontractors a company's report lists and what each row carries: the terms of the
 * current link, the insurance status words, the right to work details, and assignment counts and
 * totals for that company's projects only. kNow fixes the current time at 10 March 2026, and
 * insurance expiry dates are set as day offsets from it, so each status word follows from its
 * offset. SetUp adds two companies, which the tests address by the literal ids 1 and 2 in a fresh
 * table.
 */
#include "support/database_fixture.h"

#include "core/reporting/subcontractor_report_data.h"
#include "core/utils/date_time.h"

namespace vexlow::test {
namespace {

const QDateTime kNow(QDate(2026, 3, 10), QTime(10, 0));

// Gives NULL when there is no offset, which the report shows as "None"; otherwise gives kNow's
// date plus the offset, so an offset of 10 gives 20 March 2026.
QVariant expiryIn(std::optional<int> days) {
    return days ? QVariant(toIsoLocal(kNow.date().addDays(*days))) : QVariant();
}

class SubcontractorReportDataTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Acme'), ('Other')"));
    }

    // The three offsets are in the same order as the expiry columns: public liability,
    // professional indemnity and other insurance.
    struct Cover {
        std::optional<int> publicLiability;
        std::optional<int> professionalIndemnity;
        std::optional<int> other;
    };

    // Every subcontractor is a sole trader named Sam, VAT registered, with right to work verified
    // on 2 January 2025; the new id is returned.
    qint64 addSubcontractor(const char* lastName, const Cover& cover = {}, bool active = true) {
        db().execute(QStringLiteral("INSERT INTO subcontractors (entity_type, first_name, last_name, "
                                    "vat_registered, public_liability_expiry, professional_indemnity_expiry, "
                                    "other_insurance_expiry, right_to_work_verified, right_to_work_date, "
                                    "is_active) VALUES ('sole_trader', 'Sam', ?, 1, ?, ?, ?, 1, ?, ?)"),
                     {QLatin1String(lastName), expiryIn(cover.publicLiability),
                      expiryIn(cover.professionalIndemnity), expiryIn(cover.other),
                      toIsoLocal(QDate(2025, 1, 2)), active ? 1 : 0});
        return db().lastInsertId();
    }

    // Every link has the same trade, rate type and VAT rate, so only the rate, the current flag
    // and the effective date differ between links.
    void link(qint64 subcontractorId, qint64 companyId, double rate, bool current, const QDate& effective) {
        db().execute(QStringLiteral("INSERT INTO subcontractor_company_links (subcontractor_id, company_id, "
                                    "trade, rate_type, rate_amount, vat_rate, effective_date, is_current) "
                                    "VALUES (?, ?, 'Plasterer', 'day_rate', ?, 20, ?, ?)"),
                     {subcontractorId, companyId, rate, toIsoLocal(effective), current ? 1 : 0});
    }

    // Each call creates its own project at the company and then assigns the subcontractor to it
    // through lastInsertId; a missing agreed amount is stored as NULL.
    void assign(qint64 subcontractorId, qint64 companyId, std::optional<double> agreed, double actual) {
        db().execute(QStringLiteral("INSERT INTO projects (company_id, project_name) VALUES (?, 'Job')"),
                     {companyId});
        db().execute(
            QStringLiteral("INSERT INTO project_subcontractor_assignments (project_id, "
                           "subcontractor_id, company_id, assigned_from, agreed_amount, actual_cost) "
                           "VALUES (?, ?, ?, '2026-01-01', ?, ?)"),
            {db().lastInsertId(), subcontractorId, companyId, agreed ? QVariant(*agreed) : QVariant(),
             actual});
    }
};

TEST_F(SubcontractorReportDataTest, ListsEngagedActiveSubcontractorsWithTermsCoverAndWork) {
    // Public liability expires in 10 days (Expiring), professional indemnity in 60 days (Valid),
    // and there is no other insurance.
    const qint64 young = addSubcontractor("Young", {10, 60, std::nullopt});
    link(young, 1, 180, false, QDate(2024, 1, 1));
    link(young, 1, 200, true, QDate(2025, 1, 1));
    // Company 1's two jobs give agreed 1,000 (the NULL adds nothing) and actual 400 + 250 = 650;
    // the 9,000 job is at company 2 and is left out.
    assign(young, 1, 1000, 400);
    assign(young, 1, std::nullopt, 250);
    assign(young, 2, 9000, 9000); // another company's job

    // Offsets of 60, 10 and -1 days give Valid, Expiring and Expired (expired yesterday).
    const qint64 adams = addSubcontractor("Adams", {60, 10, -1});
    link(adams, 1, 150, true, QDate(2025, 1, 1));

    // These three are left out: one is inactive, one has no current link, and one is current only
    // at company 2.
    link(addSubcontractor("Inactive", {}, false), 1, 100, true, QDate(2025, 1, 1));
    link(addSubcontractor("Ended"), 1, 100, false, QDate(2025, 1, 1));
    link(addSubcontractor("Elsewhere"), 2, 100, true, QDate(2025, 1, 1));

    const SubcontractorReportData data = subcontractorReportData(db(), 1, kNow);
    // Adams comes first although added after Young.
    ASSERT_EQ(data.rows.size(), 2);

    const SubcontractorReportRow& first = data.rows[0];
    EXPECT_EQ(first.name, QStringLiteral("Sam Adams"));
    EXPECT_EQ(first.publicLiability.statusWord(), QStringLiteral("Valid"));
    EXPECT_EQ(first.professionalIndemnity.statusWord(), QStringLiteral("Expiring"));
    EXPECT_EQ(first.otherInsurance.statusWord(), QStringLiteral("Expired"));
    // With no assignments, the count and the sums are zero rather than missing.
    EXPECT_EQ(first.assignments, 0);
    EXPECT_DOUBLE_EQ(first.actualTotal, 0);

    const SubcontractorReportRow& second = data.rows[1];
    EXPECT_EQ(second.subcontractorId, young);
    EXPECT_EQ(second.trade, QStringLiteral("Plasterer"));
    EXPECT_DOUBLE_EQ(second.rateAmount, 200); // the current link only
    EXPECT_EQ(second.rateType, QStringLiteral("day_rate"));
    EXPECT_TRUE(second.vatRegistered);
    EXPECT_DOUBLE_EQ(second.vatRate, 20);
    EXPECT_EQ(second.publicLiability.statusWord(), QStringLiteral("Expiring"));
    EXPECT_EQ(second.publicLiability.expiry->date(), QDate(2026, 3, 20));
    EXPECT_EQ(second.professionalIndemnity.statusWord(), QStringLiteral("Valid"));
    EXPECT_EQ(second.otherInsurance.statusWord(), QStringLiteral("None"));
    EXPECT_TRUE(second.rightToWorkVerified);
    EXPECT_EQ(second.rightToWorkDate->date(), QDate(2025, 1, 2));
    EXPECT_EQ(second.assignments, 2);
    EXPECT_DOUBLE_EQ(second.agreedTotal, 1000);
    EXPECT_DOUBLE_EQ(second.actualTotal, 650);

    // The report's sums include only Young's work, since Adams has none.
    EXPECT_DOUBLE_EQ(data.agreedTotal, 1000);
    EXPECT_DOUBLE_EQ(data.actualTotal, 650);
    // A company with no links gives no rows rather than an error.
    EXPECT_TRUE(subcontractorReportData(db(), 99, kNow).rows.isEmpty());
}

} // namespace
} // namespace vexlow::test

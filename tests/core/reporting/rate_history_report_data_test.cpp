#include "support/database_fixture.h"

#include "core/reporting/rate_history_report_data.h"
#include "core/state/app_state.h"
#include "core/state/preferences_store.h"

namespace vexlow::test {
namespace {

class NoPreferences final : public PreferencesStore {
public:
    std::optional<QVariant> value(const QString&) const override { return std::nullopt; }
    bool setValue(const QString&, const QVariant&) override { return true; }
};

class RateHistoryReportDataTest : public DatabaseFixture {
protected:
    // Saved as the Statutory Rates tab saves: a copy of the version in force with new rates.
    void saveRates(double niRate, const QDate& effective) {
        CompanyDefaults version = *m_state.getCompanyDefaults(m_companyId);
        version.employerNiRate = niRate;
        version.effectiveDate = QDateTime(effective, QTime(0, 0));
        m_state.updateCompanyDefaults(version);
    }

    void addCompany() {
        Company company;
        company.name = QStringLiteral("Acme");
        CompanyDefaults first;
        first.employerNiRate = 13.8;
        first.sspWeeklyRate = 116.75;
        m_state.addCompany(company, first);
        m_companyId = *m_state.activeCompany()->id;
        // The first version takes effect when the company is added; move it before the saves below.
        db().execute(
            QStringLiteral("UPDATE company_defaults SET effective_date = '2024-04-06T00:00:00.000'"));
    }

    NoPreferences m_preferences;
    AppState m_state{&m_preferences};
    qint64 m_companyId = 0;
};

TEST_F(RateHistoryReportDataTest, VersionsNewestFirstWithTheAuditRowThatSavedEach) {
    addCompany();
    saveRates(15, QDate(2025, 4, 6));
    saveRates(14, QDate(2025, 1, 1)); // back-dated: listed below the version in force
    saveRates(16, QDate(2025, 4, 6)); // same date as an earlier save: later in force, own audit row

    const QList<RateHistoryEntry> history = rateHistoryReportData(db(), m_companyId);
    ASSERT_EQ(history.size(), 4);
    const double expectedRates[] = {16, 15, 14, 13.8};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(history[i].version.employerNiRate, expectedRates[i]) << i;
    EXPECT_TRUE(history[0].isInForce);
    EXPECT_FALSE(history[1].isInForce);
    EXPECT_DOUBLE_EQ(history[3].version.sspWeeklyRate, 116.75);

    const QList<Row> audits = db().query(QStringLiteral(
        "SELECT created_at FROM audit_log WHERE entity_type = 'company_defaults' ORDER BY id"));
    ASSERT_EQ(audits.size(), 3);
    ASSERT_TRUE(history[0].audit);
    ASSERT_TRUE(history[1].audit);
    ASSERT_TRUE(history[2].audit);
    EXPECT_EQ(history[0].audit->action, QStringLiteral("updated"));
    EXPECT_EQ(history[0].audit->notes,
              QStringLiteral("Statutory rates updated. Effective: 2025-04-06T00:00:00.000"));
    // The later of the two saves for 6 April is in force, and its audit row is the later one.
    db().execute(QStringLiteral("UPDATE audit_log SET created_at = '2025-03-03T09:30:00.000' WHERE id = "
                                "(SELECT MAX(id) FROM audit_log WHERE entity_type = 'company_defaults')"));
    const QList<RateHistoryEntry> reread = rateHistoryReportData(db(), m_companyId);
    EXPECT_EQ(reread[0].audit->changedAt, QDateTime(QDate(2025, 3, 3), QTime(9, 30)));
    EXPECT_NE(reread[1].audit->changedAt, reread[0].audit->changedAt);
    EXPECT_EQ(reread[2].audit->notes,
              QStringLiteral("Statutory rates updated. Effective: 2025-01-01T00:00:00.000"));
    // The company's first version came with the company, not from a save of the rates.
    EXPECT_FALSE(reread[3].audit);
}

TEST_F(RateHistoryReportDataTest, EmptyForACompanyWithoutVersions) {
    EXPECT_TRUE(rateHistoryReportData(db(), 42).isEmpty());
}

} // namespace
} // namespace vexlow::test

/*
 * Exercises AppState against the shared database singleton and a fake preferences store. Before
 * each test the fixture closes the database and deletes its file, so every test starts with no
 * companies. FakePreferences keeps values in a map and can be told to refuse writes, which lets
 * tests reach the failure paths of the preference setters. The tests cover company ordering and
 * fallback on reload, versioned defaults with their audit rows, settings loaded from the database,
 * database open failures, privacy timeout validation and navigation signals.
 */
#include "core/database/database_helper.h"
#include "core/errors.h"
#include "core/state/app_state.h"
#include "core/state/preferences_store.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

// An in-memory store that can be told to refuse writes.
class FakePreferences final : public PreferencesStore {
public:
    // Returns nullopt only for an absent key, so a missing value stays distinct from a stored
    // invalid QVariant.
    std::optional<QVariant> value(const QString& key) const override {
        return values.contains(key) ? std::optional<QVariant>(values.value(key)) : std::nullopt;
    }
    // When refuseWrites is set, returns false and leaves the map untouched. Tests can then check
    // that AppState keeps its old value.
    bool setValue(const QString& key, const QVariant& value) override {
        if (refuseWrites)
            return false;
        values.insert(key, value);
        return true;
    }
    QVariantMap values;
    bool refuseWrites = false;
};

class AppStateTest : public ::testing::Test {
protected:
    // The connection is closed before the file is removed, so no test sees data left behind by the
    // previous one.
    void SetUp() override {
        DatabaseHelper::instance().closeDatabase();
        QFile::remove(DatabaseHelper::instance().getDatabasePath());
    }
    void TearDown() override { DatabaseHelper::instance().closeDatabase(); }

    SqliteConnection& db() { return DatabaseHelper::instance().database(); }

    // Reads the id back from the active company. This relies on a newly added company becoming
    // active, which the first test checks.
    qint64 addCompany(const QString& name) {
        Company company;
        company.name = name;
        state.addCompany(company, CompanyDefaults{});
        return *state.activeCompany()->id;
    }

    // Writes the row directly, bypassing AppState. Only the next loadCompanies call sees the
    // change.
    void deactivate(qint64 id) {
        db().execute(QStringLiteral("UPDATE companies SET is_active = 0 WHERE id = ?"),
                     {QVariant::fromValue(id)});
    }

    // A database file SQLite cannot read; returns its path.
    static QString writeGarbageDatabase() {
        const QString path = DatabaseHelper::instance().getDatabasePath();
        QFile garbage(path);
        EXPECT_TRUE(garbage.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' give a file that exists but is not a database. A later test expects
        // the reason reported for it to be NotADatabase.
        garbage.write(QByteArray(4096, 'x'));
        return path;
    }

    FakePreferences preferences;
    // Declared after preferences, so the pointer handed to AppState refers to a member that is
    // already constructed.
    AppState state{&preferences};
};

// Companies are listed by name, so Alpha comes before Zeta even though Zeta was added first. A
// reload keeps the selected company while it is still active. Once it is deactivated, the first
// remaining company by name takes over. With none left, there is no active company and the list is
// empty.
TEST_F(AppStateTest, ReloadKeepsTheActiveCompanyOrFallsBackToTheFirstByName) {
    const qint64 zeta = addCompany(QStringLiteral("Zeta Builds"));
    const qint64 alpha = addCompany(QStringLiteral("Alpha Joinery"));
    EXPECT_EQ(state.activeCompany()->id, alpha); // a new company becomes active
    ASSERT_EQ(state.companies().size(), 2);
    EXPECT_EQ(state.companies().first().name, QStringLiteral("Alpha Joinery"));

    state.selectCompany(state.companies().last());
    state.loadCompanies();
    EXPECT_EQ(state.activeCompany()->id, zeta);

    deactivate(zeta);
    state.loadCompanies();
    EXPECT_EQ(state.activeCompany()->id, alpha);

    deactivate(alpha);
    state.loadCompanies();
    EXPECT_FALSE(state.activeCompany().has_value());
    EXPECT_TRUE(state.companies().isEmpty());
}

// The caller passes a training default of 250, but 0 is stored. The single audit row has a null
// company_id because the entity itself is the company.
TEST_F(AppStateTest, AddCompanyWritesFirstDefaultsVersionAndAuditRow) {
    CompanyDefaults defaults;
    defaults.employerNiRate = 13.8;
    defaults.defaultTraining = 250; // overheads start at 0 for a new company
    Company company;
    company.name = QStringLiteral("Bramble & Sons");
    state.addCompany(company, defaults);

    const qint64 id = *state.activeCompany()->id;
    const auto stored = state.getCompanyDefaults(id);
    ASSERT_TRUE(stored.has_value());
    EXPECT_DOUBLE_EQ(stored->employerNiRate, 13.8);
    EXPECT_DOUBLE_EQ(stored->defaultTraining, 0);
    const Rows audit = db().query(QStringLiteral("SELECT * FROM audit_log"));
    ASSERT_EQ(audit.size(), 1);
    EXPECT_EQ(audit.first().value(QStringLiteral("action")).toString(), QStringLiteral("created"));
    EXPECT_EQ(audit.first().value(QStringLiteral("entity_type")).toString(), QStringLiteral("company"));
    EXPECT_EQ(audit.first().value(QStringLiteral("entity_id")).toLongLong(), id);
    EXPECT_TRUE(audit.first().value(QStringLiteral("company_id")).isNull());
    EXPECT_EQ(audit.first().value(QStringLiteral("notes")).toString(),
              QStringLiteral("Company created: Bramble & Sons"));
}

// A version dated tomorrow is already the one in force. History comes newest first, and an unknown
// id gives nullopt. Only one audit row has entity_type company_defaults: the update. The creation
// row is logged under entity_type company.
TEST_F(AppStateTest, DefaultsInForceAreTheGreatestEffectiveDateEvenInTheFuture) {
    const qint64 id = addCompany(QStringLiteral("Acme"));
    CompanyDefaults tomorrow = *state.getCompanyDefaults(id);
    tomorrow.effectiveDate = QDateTime::currentDateTime().addDays(1);
    tomorrow.sspWeeklyRate = 200;
    state.updateCompanyDefaults(tomorrow);

    EXPECT_DOUBLE_EQ(state.getCompanyDefaults(id)->sspWeeklyRate, 200);
    const auto history = state.getCompanyDefaultsHistory(id);
    ASSERT_EQ(history.size(), 2);
    EXPECT_GT(history.first().effectiveDate, history.last().effectiveDate);
    EXPECT_FALSE(state.getCompanyDefaults(id + 100).has_value());
    const Rows audit =
        db().query(QStringLiteral("SELECT notes, company_id FROM audit_log WHERE entity_type = "
                                  "'company_defaults'"));
    ASSERT_EQ(audit.size(), 1);
    EXPECT_TRUE(audit.first()
                    .value(QStringLiteral("notes"))
                    .toString()
                    .startsWith(QStringLiteral("Statutory rates updated. Effective: ")));
    EXPECT_EQ(audit.first().value(QStringLiteral("company_id")).toLongLong(), id);
}

TEST_F(AppStateTest, UpdateCompanyKeepsItActiveWithNewValues) {
    const qint64 id = addCompany(QStringLiteral("Acme"));
    Company renamed = *state.activeCompany();
    renamed.name = QStringLiteral("Acme Renamed");
    state.updateCompany(renamed);
    EXPECT_EQ(state.activeCompany()->id, id);
    EXPECT_EQ(state.activeCompany()->name, QStringLiteral("Acme Renamed"));
    EXPECT_EQ(state.companies().first().name, QStringLiteral("Acme Renamed"));
}

// Any non-zero stored flag turns masking on. For example, 2 reads as true just like 1 does.
TEST_F(AppStateTest, MaskingFollowsTheSettingsRow) {
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, true}};
    for (const auto& [stored, expected] : cases) {
        db().execute(QStringLiteral("UPDATE app_settings SET mask_sensitive_data = ?, theme = 'system'"),
                     {stored});
        state.loadCompanies();
        EXPECT_EQ(state.maskSensitiveData(), expected) << stored;
        EXPECT_EQ(state.theme(), QStringLiteral("system"));
    }
}

// The changed signal fires twice during a load even when opening the database fails. Observers
// therefore always hear of the resulting empty state.
TEST_F(AppStateTest, LoadNotifiesTwiceEvenWhenTheDatabaseCannotOpen) {
    writeGarbageDatabase();

    int notifications = 0;
    QObject::connect(&state, &AppState::changed, &state, [&] { ++notifications; });
    state.loadCompanies();
    EXPECT_EQ(notifications, 2);
    EXPECT_TRUE(state.companies().isEmpty());
    EXPECT_FALSE(state.activeCompany().has_value());
}

// Once the unreadable file is removed, the next load opens a fresh database and clears the
// recorded failure.
TEST_F(AppStateTest, LoadTellsAFileThatCannotOpenFromAnEmptyOneUntilItOpens) {
    const QString path = writeGarbageDatabase();

    state.loadCompanies();
    ASSERT_TRUE(state.databaseOpenFailure().has_value());
    EXPECT_EQ(state.databaseOpenFailure()->path(), path);
    EXPECT_EQ(state.databaseOpenFailure()->reason(), DatabaseOpenError::Reason::NotADatabase);

    ASSERT_TRUE(QFile::remove(path));
    state.loadCompanies();
    EXPECT_FALSE(state.databaseOpenFailure().has_value());
    EXPECT_TRUE(state.companies().isEmpty());
}

// Only values from an allowed set are kept: 10 and 0 are allowed, 3 is not. A string, a fractional
// number or a missing key all fall back to 5.
TEST_F(AppStateTest, PrivacyTimeoutLoadsOnlyAllowedIntegers) {
    const std::pair<QVariant, int> cases[] = {
        {QVariant(10), 10}, {QVariant(0), 0}, {QVariant(3), 5}, {QVariant(QStringLiteral("ten")), 5},
        {QVariant(2.5), 5}, {QVariant(), 5},
    };
    for (const auto& [stored, expected] : cases) {
        preferences.values.clear();
        if (stored.isValid())
            preferences.values.insert(QStringLiteral("privacy_timeout_minutes"), stored);
        state.loadPrivacySettings();
        EXPECT_EQ(state.privacyTimeoutMinutes(), expected) << stored.toString().toStdString();
    }
}

// A rejected value of 3 leaves both the in-memory value and the stored preference at 0. A write
// the store refuses throws StateError, and the in-memory value also stays at 0.
TEST_F(AppStateTest, SettingPrivacyTimeoutValidatesAndReportsRefusedWrites) {
    state.setPrivacyTimeoutMinutes(0);
    EXPECT_EQ(state.privacyTimeoutMinutes(), 0);

    try {
        state.setPrivacyTimeoutMinutes(3);
        FAIL() << "3 minutes was accepted";
    } catch (const InvalidArgumentError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Unsupported privacy timeout"));
    }
    EXPECT_EQ(state.privacyTimeoutMinutes(), 0);
    EXPECT_EQ(preferences.values.value(QStringLiteral("privacy_timeout_minutes")).toInt(), 0);

    preferences.refuseWrites = true;
    try {
        state.setPrivacyTimeoutMinutes(15);
        FAIL() << "a refused write was reported as success";
    } catch (const StateError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Could not save privacy timeout"));
    }
    EXPECT_EQ(state.privacyTimeoutMinutes(), 0);
}

// Every request is emitted, including a repeat of the same tab. navigationRequest() holds the last
// index, and none of this emits changed.
TEST_F(AppStateTest, RepeatedNavigationRequestsAllReachObserversWithoutStateChange) {
    QList<int> requests;
    int changes = 0;
    QObject::connect(&state, &AppState::navigationRequested, &state,
                     [&](int index) { requests.append(index); });
    QObject::connect(&state, &AppState::changed, &state, [&] { ++changes; });
    state.requestNavigateToTab(2);
    state.requestNavigateToTab(2);
    EXPECT_EQ(requests, QList<int>({2, 2}));
    EXPECT_EQ(state.navigationRequest(), 2);
    EXPECT_EQ(changes, 0);
}

} // namespace
} // namespace vexlow

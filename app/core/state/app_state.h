#pragma once

#include "core/database/database_open_error.h"
#include "core/models/company.h"
#include "core/models/company_defaults.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

namespace vexlow {

class PreferencesStore;

// The one application-wide, change-notifying state: the active company, the list of companies and
// the interface settings. Every screen gets the same instance and redraws on changed().
class AppState final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppState)

public:
    static inline const QList<int> kAllowedPrivacyTimeouts{0, 1, 2, 5, 10, 15, 30, 60};
    static constexpr int kDefaultPrivacyTimeout = 5;

    // `preferences` outlives the state; null means the application's own QSettings store.
    explicit AppState(PreferencesStore* preferences = nullptr, QObject* parent = nullptr);
    ~AppState() override;

    const std::optional<Company>& activeCompany() const { return m_activeCompany; }
    const QList<Company>& companies() const { return m_companies; }
    const QString& theme() const { return m_theme; }
    bool maskSensitiveData() const { return m_maskSensitiveData; }
    int privacyTimeoutMinutes() const { return m_privacyTimeoutMinutes; }
    std::optional<int> navigationRequest() const { return m_navigationRequest; }
    // Set when the last loadCompanies could not open the database file, so the interface can tell a
    // damaged file from an installation without companies; none once a load opens the file again.
    const std::optional<DatabaseOpenError>& databaseOpenFailure() const { return m_databaseOpenFailure; }

    void loadCompanies();
    // After the database's data was replaced under the running application (a restore): forgets every
    // company of the old data, announces dataReplaced() so the interface drops what it built on them, then
    // loads the new data as at start-up, the first company by name becoming active.
    void reloadAfterDataReplaced();
    void selectCompany(const Company& company);
    std::optional<CompanyDefaults> getCompanyDefaults(qint64 companyId) const;
    QList<CompanyDefaults> getCompanyDefaultsHistory(qint64 companyId) const;
    void updateCompanyDefaults(const CompanyDefaults& defaults);
    void addCompany(const Company& company, const CompanyDefaults& defaults);
    void updateCompany(const Company& company);
    void loadPrivacySettings();
    void setPrivacyTimeoutMinutes(int minutes);
    void setMaskSensitiveData(bool mask);
    void requestNavigateToTab(int index);

signals:
    void changed();
    // The data under every screen was replaced; ids held from it name nothing or something else now.
    void dataReplaced();
    // Every request reaches observers, also the same index twice in a row.
    void navigationRequested(int index);

private:
    void reloadSettingsRow();

    PreferencesStore* m_preferences;
    std::unique_ptr<PreferencesStore> m_ownPreferences;
    std::optional<Company> m_activeCompany;
    QList<Company> m_companies;
    QString m_theme = QStringLiteral("light");
    bool m_maskSensitiveData = true;
    int m_privacyTimeoutMinutes = kDefaultPrivacyTimeout;
    std::optional<int> m_navigationRequest;
    std::optional<DatabaseOpenError> m_databaseOpenFailure;
};

} // namespace vexlow

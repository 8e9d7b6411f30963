/*
 * Holds the application's shared state and writes company data to the database. loadCompanies
 * reads the active companies and the app_settings row, keeping the active company by id across
 * reloads. Each company-changing method writes its row and an audit entry in one transaction,
 * commits, and then reloads or emits changed(). The privacy timeout lives in the preferences
 * store, while theme and masking come from the database.
 */
#include "core/state/app_state.h"

#include "core/database/audit_writer.h"
#include "core/database/database_helper.h"
#include "core/database/record_writer.h"
#include "core/errors.h"
#include "core/state/company_defaults_versions.h"
#include "core/state/preferences_store.h"
#include "core/utils/date_time.h"

#include <QDebug>

namespace vexlow {
namespace {

// Key of the privacy timeout in the preferences store.
const QString kPrivacyTimeoutKey = QStringLiteral("privacy_timeout_minutes");

SqliteConnection& db() {
    return DatabaseHelper::instance().database();
}

// The first defaults version of a new company: the statutory values of `defaults`, overheads at 0.
CompanyDefaults firstDefaultsVersion(const CompanyDefaults& defaults, qint64 companyId) {
    CompanyDefaults version = defaults;
    // Clearing the id makes insertRow create a new row. The effective date is the moment of
    // creation, so this version is in force at once.
    version.id.reset();
    version.companyId = companyId;
    version.effectiveDate = QDateTime::currentDateTime();
    version.defaultUniformPpe = 0;
    version.defaultTraining = 0;
    version.defaultTools = 0;
    version.defaultRecruitment = 0;
    version.defaultTravel = 0;
    return version;
}

} // namespace

AppState::AppState(PreferencesStore* preferences, QObject* parent)
    : QObject(parent), m_preferences(preferences) {
    // When no store is given, the state owns one, so m_preferences always points to a store.
    if (!m_preferences) {
        m_ownPreferences = createSettingsPreferencesStore();
        m_preferences = m_ownPreferences.get();
    }
}

AppState::~AppState() = default;

void AppState::loadCompanies() {
    // changed() is emitted both before and after the load, so observers see the start and the
    // result.
    emit changed();
    try {
        SqliteConnection& connection = db();
        // Reached only after the database opened, so a successful open clears a failure left by an
        // earlier load.
        m_databaseOpenFailure.reset();
        // The list is built aside and assigned only after the query succeeds, so a failing query
        // keeps the previous list and active company.
        QList<Company> loaded;
        for (const Row& row : connection.query(
                 QStringLiteral("SELECT * FROM companies WHERE is_active = 1 ORDER BY name ASC")))
            loaded.append(Company::fromMap(row));
        m_companies = loaded;

        // The active company becomes the freshly read row with the same id, so edited details
        // show. If that company is gone or none was active, the first by name takes its place; an
        // empty list leaves none active.
        std::optional<Company> resolved;
        if (!m_companies.isEmpty()) {
            resolved = m_companies.first();
            if (m_activeCompany) {
                for (const Company& company : m_companies)
                    if (company.id == m_activeCompany->id)
                        resolved = company;
            }
        }
        m_activeCompany = resolved;
        reloadSettingsRow();
    } catch (const DatabaseOpenError& error) {
        // DatabaseOpenError is caught first so that it is kept for databaseOpenFailure(); any
        // other error is only logged.
        qWarning() << "Loading companies failed:" << error.what();
        m_databaseOpenFailure = error;
    } catch (const std::exception& error) {
        qWarning() << "Loading companies failed:" << error.what();
    }
    emit changed();
}

void AppState::reloadAfterDataReplaced() {
    // An id of the old data may name another company in the new one, so none is carried over.
    m_activeCompany.reset();
    m_companies.clear();
    emit dataReplaced();
    loadCompanies();
}

void AppState::reloadSettingsRow() {
    const Rows rows =
        db().query(QStringLiteral("SELECT theme, mask_sensitive_data FROM app_settings LIMIT 1"));
    // Without a settings row, theme and masking keep their current values.
    if (rows.isEmpty())
        return;
    const QVariant mask = rows.first().value(QStringLiteral("mask_sensitive_data"));
    // A null value turns masking on, any nonzero number turns it on, and 0 turns it off. The theme
    // is "system" only when stored exactly so; anything else, including null, gives "light".
    m_maskSensitiveData = mask.isNull() || mask.toDouble() != 0.0;
    m_theme = rows.first().value(QStringLiteral("theme")).toString() == QLatin1String("system")
                  ? QStringLiteral("system")
                  : QStringLiteral("light");
}

void AppState::selectCompany(const Company& company) {
    m_activeCompany = company;
    emit changed();
}

std::optional<CompanyDefaults> AppState::getCompanyDefaults(qint64 companyId) const {
    return companyDefaultsInForce(db(), companyId);
}

QList<CompanyDefaults> AppState::getCompanyDefaultsHistory(qint64 companyId) const {
    return companyDefaultsHistory(db(), companyId);
}

void AppState::updateCompanyDefaults(const CompanyDefaults& defaults) {
    CompanyDefaults version = defaults;
    version.id.reset(); // always a new version; earlier rows are never changed
    SqliteConnection& connection = db();
    // The row and its audit entry are committed together, and changed() is emitted only after the
    // commit.
    Transaction transaction(connection);
    insertRow(connection, QStringLiteral("company_defaults"), version.toMap());
    writeAudit(connection,
               {QStringLiteral("updated"), QStringLiteral("company_defaults"), version.companyId,
                version.companyId,
                QStringLiteral("Statutory rates updated. Effective: ") + toIsoLocal(version.effectiveDate)});
    transaction.commit();
    emit changed();
}

void AppState::addCompany(const Company& company, const CompanyDefaults& defaults) {
    SqliteConnection& connection = db();
    Transaction transaction(connection);
    Company toInsert = company;
    // Clearing the id lets the database assign one. insertRow returns it, and the first defaults
    // version and the audit entry both use it.
    toInsert.id.reset();
    const qint64 id = insertRow(connection, QStringLiteral("companies"), toInsert.toMap());
    insertRow(connection, QStringLiteral("company_defaults"), firstDefaultsVersion(defaults, id).toMap());
    writeAudit(connection, {QStringLiteral("created"), QStringLiteral("company"), id, std::nullopt,
                            QStringLiteral("Company created: ") + company.name});
    transaction.commit();
    // Reloading first puts the new company in the list. Selecting it afterwards makes it active in
    // place of the one loadCompanies resolved, with copyWith(id) giving it the database id.
    loadCompanies();
    selectCompany(company.copyWith(id));
}

void AppState::updateCompany(const Company& company) {
    if (!company.id)
        throw InvalidArgumentError(QStringLiteral("A company must have an id to be updated"));
    SqliteConnection& connection = db();
    Transaction transaction(connection);
    updateRowById(connection, QStringLiteral("companies"), *company.id, company.toMap());
    writeAudit(connection, {QStringLiteral("updated"), QStringLiteral("company"), *company.id, std::nullopt,
                            QStringLiteral("Company details updated")});
    transaction.commit();
    loadCompanies();
    // The active company is replaced by the value passed in, not by the row just reloaded.
    if (m_activeCompany && m_activeCompany->id == company.id)
        m_activeCompany = company;
    emit changed();
}

void AppState::loadPrivacySettings() {
    m_privacyTimeoutMinutes = kDefaultPrivacyTimeout;
    const std::optional<QVariant> stored = m_preferences->value(kPrivacyTimeoutKey);
    if (stored) {
        bool isInteger = false;
        // The stored value is read as text, so "10" gives 10. A value outside
        // kAllowedPrivacyTimeouts, such as 7, or a non-integer leaves the default of 5.
        const int minutes = stored->toString().toInt(&isInteger);
        if (isInteger && kAllowedPrivacyTimeouts.contains(minutes))
            m_privacyTimeoutMinutes = minutes;
    }
    emit changed();
}

void AppState::setPrivacyTimeoutMinutes(int minutes) {
    if (!kAllowedPrivacyTimeouts.contains(minutes))
        throw InvalidArgumentError(QStringLiteral("Unsupported privacy timeout"));
    // The member changes only after the store reports the write as stored, so a failed save leaves
    // the old timeout in force.
    if (!m_preferences->setValue(kPrivacyTimeoutKey, minutes))
        throw StateError(QStringLiteral("Could not save privacy timeout"));
    m_privacyTimeoutMinutes = minutes;
    emit changed();
}

void AppState::setMaskSensitiveData(bool mask) {
    // This change is held in memory only; the next reloadSettingsRow replaces it with the value in
    // app_settings.
    m_maskSensitiveData = mask;
    emit changed();
}

void AppState::requestNavigateToTab(int index) {
    m_navigationRequest.reset();
    // The index is kept for navigationRequest(), and the signal is emitted even when the index
    // equals the previous one.
    m_navigationRequest = index;
    emit navigationRequested(index);
}

} // namespace vexlow

/*
 * Implements PreferencesStore on QSettings, reporting a write as stored only when QSettings shows
 * no error after syncing.
 */
#include "core/state/preferences_store.h"

#include <QSettings>

namespace vexlow {
namespace {

class SettingsPreferencesStore final : public PreferencesStore {
public:
    std::optional<QVariant> value(const QString& key) const override {
        // contains() tells a missing key apart from a stored value, so the caller can fall back to
        // its default.
        if (!m_settings.contains(key))
            return std::nullopt;
        return m_settings.value(key);
    }

    bool setValue(const QString& key, const QVariant& value) override {
        m_settings.setValue(key, value);
        // sync() writes at once, so status() reflects whether this value reached storage.
        m_settings.sync();
        return m_settings.status() == QSettings::NoError;
    }

private:
    mutable QSettings m_settings{QStringLiteral("Orvane"), QStringLiteral("Vexlow")};
};

} // namespace

std::unique_ptr<PreferencesStore> createSettingsPreferencesStore() {
    return std::make_unique<SettingsPreferencesStore>();
}

} // namespace vexlow

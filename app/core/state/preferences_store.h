#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace vexlow {

// A per-user key-value store that says whether a write really reached its storage.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;
    virtual std::optional<QVariant> value(const QString& key) const = 0;
    // False when the value could not be stored.
    virtual bool setValue(const QString& key, const QVariant& value) = 0;
};

// The application's store: QSettings of organisation "Orvane", application "Vexlow".
std::unique_ptr<PreferencesStore> createSettingsPreferencesStore();

} // namespace vexlow

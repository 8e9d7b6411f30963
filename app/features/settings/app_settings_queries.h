#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace vexlow {

// The user's choices the App Settings tab shows, as the one app_settings row holds them.
struct AppSettingsRow {
    QString dateFormat;
    QString currencySymbol;
    QString defaultPayPeriod;
    bool maskSensitiveData = true;
};

// The columns the App Settings tab writes.
enum class AppSetting { DateFormat, CurrencySymbol, DefaultPayPeriod, MaskSensitiveData };

// The app_settings row, or none when the table has no row. Throws DatabaseError.
std::optional<AppSettingsRow> readAppSettings();
// Writes `value` to the column of `setting` and stamps updated_at with the local time. Throws
// DatabaseError.
void writeAppSetting(AppSetting setting, const QVariant& value);

} // namespace vexlow

#pragma once

#include "core/database/sqlite_connection.h"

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

// The App Settings tab's reads and writes.
namespace app_settings_queries {

// The app_settings row, or none when the table has no row. Throws DatabaseError.
std::optional<AppSettingsRow> readAppSettings(SqliteConnection& connection);
// Writes `value` to the column of `setting` and stamps updated_at with the local time. Throws
// DatabaseError.
void writeAppSetting(SqliteConnection& connection, AppSetting setting, const QVariant& value);

} // namespace app_settings_queries
} // namespace vexlow

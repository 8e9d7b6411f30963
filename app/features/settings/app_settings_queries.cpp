/*
 * Reads and updates the app_settings row with the lowest id. A read maps its four columns into an
 * AppSettingsRow; a write sets the one column named by the AppSetting enum, together with
 * updated_at.
 */
#include "features/settings/app_settings_queries.h"

#include "core/utils/date_time.h"

namespace vexlow::app_settings_queries {
namespace {

// Column names come from this fixed list only.
QString columnOf(AppSetting setting) {
    // Each enumerator has a case; a value outside the enum falls through to an empty name.
    switch (setting) {
    case AppSetting::DateFormat:
        return QStringLiteral("date_format");
    case AppSetting::CurrencySymbol:
        return QStringLiteral("currency_symbol");
    case AppSetting::DefaultPayPeriod:
        return QStringLiteral("default_pay_period");
    case AppSetting::MaskSensitiveData:
        return QStringLiteral("mask_sensitive_data");
    }
    return {};
}

} // namespace

std::optional<AppSettingsRow> readAppSettings(SqliteConnection& connection) {
    const Rows rows = connection.query(
        QStringLiteral("SELECT date_format, currency_symbol, default_pay_period, mask_sensitive_data "
                       "FROM app_settings ORDER BY id LIMIT 1"));
    if (rows.isEmpty())
        return std::nullopt;
    const Row& row = rows.first();
    // A NULL mask counts as masked, and any non-zero number counts as true, so 1 and 2 both mask
    // and 0 does not.
    const QVariant mask = row.value(QStringLiteral("mask_sensitive_data"));
    return AppSettingsRow{row.value(QStringLiteral("date_format")).toString(),
                          row.value(QStringLiteral("currency_symbol")).toString(),
                          row.value(QStringLiteral("default_pay_period")).toString(),
                          mask.isNull() || mask.toDouble() != 0.0};
}

void writeAppSetting(SqliteConnection& connection, AppSetting setting, const QVariant& value) {
    // The column name is put into the SQL with arg because placeholders bind values, not names;
    // columnOf limits it to four names. The subquery targets the same lowest-id row the read uses,
    // and with no rows nothing is updated.
    connection.execute(QStringLiteral("UPDATE app_settings SET %1 = ?, updated_at = ? "
                                      "WHERE id = (SELECT id FROM app_settings ORDER BY id LIMIT 1)")
                           .arg(columnOf(setting)),
                       {value, toIsoLocal(QDateTime::currentDateTime())});
}

} // namespace vexlow::app_settings_queries

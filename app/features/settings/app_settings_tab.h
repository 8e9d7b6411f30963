#pragma once

#include "features/settings/app_settings_queries.h"
#include "shared/app_context.h"

#include <QWidget>
#include <optional>

namespace vexlow {

class VxCheckbox;
class VxDropdown;

// Display choices, the privacy cover's timeout and the masking of sensitive data. Works on the one
// app_settings row, read when the tab opens; a progress indicator stands in while there is none.
class AppSettingsTab final : public QWidget {
    Q_OBJECT

public:
    explicit AppSettingsTab(const AppContext& context, QWidget* parent = nullptr);

private:
    QWidget* buildPage();
    QWidget* displayGroup();
    QWidget* privacyGroup();
    QWidget* taxYearGroup();
    VxDropdown* settingDropdown(AppSetting setting, const QString& name,
                                const QList<std::pair<QVariant, QString>>& items);

    void write(AppSetting setting, const QVariant& value);
    void setMasking(bool mask);
    void chooseTimeout(int minutes);
    // Reads the row again (keeping the last one read when that fails) and shows it.
    void reread();
    void showRow();

    AppContext m_context;
    std::optional<AppSettingsRow> m_row;
    VxDropdown* m_dateFormat = nullptr;
    VxDropdown* m_currencySymbol = nullptr;
    VxDropdown* m_payPeriod = nullptr;
    VxDropdown* m_timeout = nullptr;
    VxCheckbox* m_mask = nullptr;
};

} // namespace vexlow

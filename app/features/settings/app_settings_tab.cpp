/*
 * Builds the App Settings tab from the app_settings row read at construction. The Display
 * dropdowns and the masking checkbox write straight to that row, while the privacy timeout is kept
 * by AppState. When the first read fails or finds no row, only a busy bar is built and none of the
 * controls exist. After each write the tab reads the row again and shows it, so the controls show
 * what was stored rather than what was chosen.
 */
#include "features/settings/app_settings_tab.h"

#include "core/models/stored_codes.h"
#include "core/state/app_state.h"
#include "features/settings/settings_column.h"
#include "features/settings/settings_form.h"
#include "shared/controls/field_group.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_dropdown.h"

#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kDropdownWidth = 200;

// 0 means the cover is off; 1 gives "1 minute" and 5 gives "5 minutes".
QString timeoutLabel(int minutes) {
    if (minutes == 0)
        return QStringLiteral("Off");
    return minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes);
}

// One item for each value of AppState::kAllowedPrivacyTimeouts, in that list's order, with the
// minutes as the item's value.
QList<VxDropdown::Item> timeoutItems() {
    QList<VxDropdown::Item> items;
    for (const int minutes : AppState::kAllowedPrivacyTimeouts)
        items.append({minutes, timeoutLabel(minutes)});
    return items;
}

QWidget* loadingIndicator() {
    auto* bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("app-settings-loading"));
    // A range of 0 to 0 makes QProgressBar show a busy animation instead of a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedWidth(200);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(bar, 0, Qt::AlignCenter);
    return page;
}

// Errors are logged and returned as no row, so neither the constructor nor reread throws here, and
// a failed read looks the same as an empty table.
std::optional<AppSettingsRow> readRow(const AppContext& context) {
    try {
        return app_settings_queries::readAppSettings(context.database());
    } catch (const std::exception& error) {
        qWarning() << "Reading the application settings failed:" << error.what();
        return std::nullopt;
    }
}

} // namespace

AppSettingsTab::AppSettingsTab(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_row(readRow(context)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Returning before buildPage leaves every control pointer null, so showRow must not run;
    // nothing in this class replaces this page later.
    if (!m_row) {
        layout->addWidget(loadingIndicator());
        return;
    }
    layout->addWidget(buildPage());
    showRow();
    connect(&m_context.state, &AppState::changed, this,
            [this] { m_timeout->setSelectedValue(m_context.state.privacyTimeoutMinutes()); });
}

QWidget* AppSettingsTab::buildPage() {
    return scrollingGroupColumn({displayGroup(), privacyGroup(), taxYearGroup()});
}

QWidget* AppSettingsTab::displayGroup() {
    m_dateFormat = settingDropdown(AppSetting::DateFormat, QStringLiteral("date-format"),
                                   {{QStringLiteral("dd/MM/yyyy"), QStringLiteral("DD/MM/YYYY (UK)")}});
    m_currencySymbol = settingDropdown(AppSetting::CurrencySymbol, QStringLiteral("currency-symbol"),
                                       {{QStringLiteral("£"), QStringLiteral("£ (GBP)")}});
    m_payPeriod = settingDropdown(AppSetting::DefaultPayPeriod, QStringLiteral("default-pay-period"),
                                  {{codes::kPeriodWeekly, QStringLiteral("Weekly")},
                                   {codes::kPeriodMonthly, QStringLiteral("Monthly")},
                                   {codes::kPeriodAnnual, QStringLiteral("Annual")}});
    return new FieldGroup(QStringLiteral("Display"),
                          {settingsRow(QStringLiteral("Date format"), m_dateFormat),
                           settingsRow(QStringLiteral("Currency symbol"), m_currencySymbol),
                           settingsRow(QStringLiteral("Default pay period"), m_payPeriod)});
}

QWidget* AppSettingsTab::privacyGroup() {
    // The timeout comes from AppState, not from the row, and showRow leaves it alone.
    m_timeout = new VxDropdown(timeoutItems(), m_context.state.privacyTimeoutMinutes());
    m_timeout->setObjectName(QStringLiteral("field-privacy-timeout"));
    m_timeout->setFixedWidth(kDropdownWidth);
    connect(m_timeout, &VxDropdown::valueChosen, this,
            [this](const QVariant& minutes) { chooseTimeout(minutes.toInt()); });

    m_mask = new VxCheckbox(true, QStringLiteral("NI numbers, UTR etc. hidden until revealed"));
    m_mask->setObjectName(QStringLiteral("field-mask-sensitive-data"));
    connect(m_mask, &VxCheckbox::clicked, this, &AppSettingsTab::setMasking);

    QLabel* note = greyNote(QStringLiteral("Hides the whole application after inactivity. Move the mouse or "
                                           "press a key, then select OPEN. No password is required."));
    note->setObjectName(QStringLiteral("privacy-note"));
    return new FieldGroup(QStringLiteral("Privacy"),
                          {settingsRow(QStringLiteral("Privacy screen timeout"), m_timeout), note,
                           settingsRow(QStringLiteral("Mask sensitive data by default"), m_mask)});
}

QWidget* AppSettingsTab::taxYearGroup() {
    return new FieldGroup(QStringLiteral("Tax Year"),
                          {settingsRow(QStringLiteral("Tax year start"),
                                       valueLabel(QStringLiteral("tax-year-start"),
                                                  QStringLiteral("6th April (UK standard)")))});
}

VxDropdown* AppSettingsTab::settingDropdown(AppSetting setting, const QString& name,
                                            const QList<std::pair<QVariant, QString>>& items) {
    auto* dropdown = new VxDropdown(items);
    // The name "date-format" gives the object name "field-date-format".
    dropdown->setObjectName(QStringLiteral("field-") + name);
    dropdown->setFixedWidth(kDropdownWidth);
    connect(dropdown, &VxDropdown::valueChosen, this,
            [this, setting](const QVariant& value) { write(setting, value); });
    return dropdown;
}

// A failed write is only logged; the reread that follows selects the stored value again, so the
// dropdown drops the failed choice.
void AppSettingsTab::write(AppSetting setting, const QVariant& value) {
    try {
        app_settings_queries::writeAppSetting(m_context.database(), setting, value);
    } catch (const std::exception& error) {
        qWarning() << "Saving an application setting failed:" << error.what();
    }
    reread();
}

void AppSettingsTab::setMasking(bool mask) {
    try {
        // Stored as 1 or 0, numbers that readAppSettings turns back into a bool.
        app_settings_queries::writeAppSetting(m_context.database(), AppSetting::MaskSensitiveData,
                                              mask ? 1 : 0);
        // AppState is told only after the write succeeded, so a failed write changes neither.
        m_context.state.setMaskSensitiveData(mask);
    } catch (const std::exception& error) {
        qWarning() << "Saving the masking setting failed:" << error.what();
    }
    reread();
}

void AppSettingsTab::chooseTimeout(int minutes) {
    try {
        // AppState stores the timeout itself; when that throws, a notice shows for
        // NoticeBar::kStandardMs.
        m_context.state.setPrivacyTimeoutMinutes(minutes);
    } catch (const std::exception&) {
        NoticeBar::of(this)->show(QStringLiteral("Could not save privacy timeout. Please try again."),
                                  NoticeBar::kStandardMs);
    }
    // Selects whatever AppState now holds, which takes back the choice after a failure.
    m_timeout->setSelectedValue(m_context.state.privacyTimeoutMinutes());
}

void AppSettingsTab::reread() {
    // The previous row is kept when the read fails.
    if (std::optional<AppSettingsRow> row = readRow(m_context))
        m_row = std::move(row);
    showRow();
}

void AppSettingsTab::showRow() {
    // Needs m_row to hold a value and the controls to exist, which is true once the constructor
    // got past the no-row case, since reread never clears m_row.
    m_dateFormat->setSelectedValue(m_row->dateFormat);
    m_currencySymbol->setSelectedValue(m_row->currencySymbol);
    m_payPeriod->setSelectedValue(m_row->defaultPayPeriod);
    m_mask->setChecked(m_row->maskSensitiveData);
}

} // namespace vexlow

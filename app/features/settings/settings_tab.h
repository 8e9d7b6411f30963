#pragma once

namespace vexlow {

// The tabs the settings page can open on.
enum class SettingsTab {
    CompanyDefaults,
    StatutoryRates,
    Companies,
    DataManagement,
    AppSettings,
    ReportSettings,
    About
};

} // namespace vexlow

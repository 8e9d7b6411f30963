#pragma once

#include <QString>

class QWidget;

namespace vexlow {

struct AppContext;

// The tabs the settings page can open on.
enum class SettingsTab { CompanyDefaults, StatutoryRates, Companies, DataManagement, AppSettings, ReportSettings, About };

// Builds the screens the shell shows, so the shell never needs to know each screen's class.
namespace screens {
// The screen of a sidebar index (any index outside the list gives the dashboard).
QWidget* create(int index, const AppContext& context);
QWidget* createSettingsPage(SettingsTab tab, const AppContext& context);
// The page that adds a new company; null while this build cannot offer it.
QWidget* createAddCompanyPage(const AppContext& context);
bool addCompanyPageAvailable();
} // namespace screens

} // namespace vexlow

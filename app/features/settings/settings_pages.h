#pragma once

#include "features/settings/settings_tab.h"

class QWidget;

namespace vexlow {

struct AppContext;

// The full-window pages of the settings area, for the shell and the first-run screen.
namespace settings_pages {
QWidget* createSettings(SettingsTab tab, const AppContext& context);
QWidget* createAddCompany(const AppContext& context);
} // namespace settings_pages

} // namespace vexlow

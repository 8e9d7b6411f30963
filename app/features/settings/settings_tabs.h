#pragma once

#include "features/settings/settings_tab.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace vexlow {

struct AppContext;

struct SettingsTabEntry {
    SettingsTab tab;
    QString label;
};

// The tabs in the order the strip shows them.
const QList<SettingsTabEntry>& settingsTabEntries();
// Position of `tab` in that order.
int settingsTabPosition(SettingsTab tab);

// Creates the page of one tab for the active company; a new tab plugs in here.
using SettingsTabFactory = std::function<QWidget*(SettingsTab, const AppContext&)>;
QWidget* createSettingsTabPage(SettingsTab tab, const AppContext& context);

} // namespace vexlow

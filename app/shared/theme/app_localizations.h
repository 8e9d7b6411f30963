#pragma once

#include <QLocale>

namespace vexlow {

// The application's localisation: the toolkit's English texts, with weeks that start on Monday.
class AppLocalizations final {
public:
    static QLocale locale();
    static Qt::DayOfWeek firstDayOfWeek() { return Qt::Monday; }
    // Only English is supported, whatever the region.
    static bool isSupported(const QLocale& locale) { return locale.language() == QLocale::English; }
    // Makes the application's locale the default for every widget created afterwards.
    static void install();
};

} // namespace vexlow

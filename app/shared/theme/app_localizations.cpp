#include "shared/theme/app_localizations.h"

namespace vexlow {

QLocale AppLocalizations::locale() {
    // British English gives Monday-first weeks and day-month-year order.
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

void AppLocalizations::install() {
    QLocale::setDefault(locale());
}

} // namespace vexlow

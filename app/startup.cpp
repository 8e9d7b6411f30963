#include "startup.h"

#include "core/build_config.h"
#include "core/database/sqlite_connection.h"
#include "core/demo_data/demo_data_service.h"
#include "core/state/app_state.h"
#include "core/utils/local_time_zone.h"
#include "features/shell/vexlow_app.h"
#include "platform/platform_services.h"
#include "shared/accessibility/accessibility.h"
#include "shared/app_context.h"
#include "shared/theme/app_localizations.h"
#include "shared/theme/app_theme.h"

#include <QApplication>
#include <QUrl>

namespace vexlow {

QWidget* startApplication(PlatformServices& services) {
    readLocalTimeZoneOnce();
    // Load SQLite once up front; the database file itself opens on the first load of companies.
    SqliteConnection::open(QStringLiteral(":memory:")).close();
    services.setUpdateFeedUrl(QUrl(QString::fromUtf8(build::kUpdateFeedUrl)));

    auto* state = new AppState;
    state->loadPrivacySettings();

    accessibility::install();
    AppTheme::apply(*qApp);
    AppLocalizations::install();
    const AppContext context{*state, services};
    auto* root = new VexlowApp(
        context, [](SqliteConnection& connection) { DemoDataService::installOrReactivate(connection); });
    state->setParent(root); // lives as long as the interface
    return root;
}

} // namespace vexlow

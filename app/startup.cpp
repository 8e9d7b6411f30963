#include "startup.h"

#include "core/build_config.h"
#include "core/database/sqlite_connection.h"
#include "platform/platform_services.h"

#include <QLabel>
#include <QUrl>

namespace vexlow {

QWidget* startApplication(PlatformServices& services) {
    // Load SQLite once up front so the first real open is only file work.
    SqliteConnection::open(QStringLiteral(":memory:")).close();
    services.setUpdateFeedUrl(QUrl(QString::fromUtf8(build::kUpdateFeedUrl)));
    auto* root = new QLabel(QStringLiteral("Vexlow"));
    root->setAlignment(Qt::AlignCenter);
    return root;
}

} // namespace vexlow

/*
 * Builds the temporary folder layout and points the environment at it in the constructor. An
 * IsolatedHome must therefore exist before anything reads HOME, the XDG paths or the application
 * names.
 */
#include "support/isolated_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

namespace vexlow::test {

IsolatedHome::IsolatedHome() {
    const QString root = m_dir.path();
    const auto point = [&](const char* variable, const QString& sub) {
        const QString folder = root + sub;
        QDir().mkpath(folder);
        qputenv(variable, folder.toUtf8());
    };
    point("HOME", QString());
    point("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    point("XDG_CONFIG_HOME", QStringLiteral("/.config"));
    point("XDG_CACHE_HOME", QStringLiteral("/.cache"));
    point("XDG_RUNTIME_DIR", QStringLiteral("/.runtime"));
    // Limited to the owner alone, as the XDG rules require of a runtime folder.
    QFile::setPermissions(root + QStringLiteral("/.runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Vexlow"));
}

} // namespace vexlow::test

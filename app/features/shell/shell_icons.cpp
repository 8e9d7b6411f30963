/*
 * Loads the shell's named SVG icons and the logo from Qt resources; the logo is scaled to fit size
 * by size without changing its aspect ratio.
 */
#include "features/shell/shell_icons.h"

#include <QPixmap>

namespace vexlow::icons {

QIcon shellIcon(const QString& name) { return QIcon(QStringLiteral(":/vexlow/shell_icons/%1.svg").arg(name)); }

QPixmap logo(int size) {
    return QPixmap(QStringLiteral(":/vexlow/images/vexlow-logo.png"))
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace vexlow::icons

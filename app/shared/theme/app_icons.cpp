#include "shared/theme/app_icons.h"

#include <QPainter>

namespace vexlow::icons {
namespace {

QIcon resourceIcon(const char* name) {
    return QIcon(QStringLiteral(":/vexlow/icons/%1.svg").arg(QLatin1String(name)));
}

} // namespace

QIcon arrowLeft() {
    return resourceIcon("arrow_left");
}
QIcon arrowRight() {
    return resourceIcon("arrow_right");
}
QIcon calendar() {
    return resourceIcon("calendar");
}
QIcon eye() {
    return resourceIcon("eye");
}
QIcon eyeOff() {
    return resourceIcon("eye_off");
}
QIcon warning() {
    return resourceIcon("warning");
}
QIcon close() {
    return resourceIcon("close");
}

QPixmap tinted(const QIcon& icon, int size, const QColor& colour) {
    QPixmap pixmap = icon.pixmap(size, size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), colour);
    return pixmap;
}

} // namespace vexlow::icons

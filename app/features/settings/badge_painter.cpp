/*
 * Paints a status badge straight onto a QPainter: a rectangle filled with the status's colour and
 * its text in white, centred.
 */
#include "features/settings/badge_painter.h"

#include "shared/controls/status_badge.h"
#include "shared/theme/app_theme.h"

#include <QPainter>

namespace vexlow {
namespace {

constexpr int kPixelSize = 9;
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 2;

QFont badgeFont() {
    return AppTheme::uiFont(kPixelSize, true);
}

} // namespace

int statusBadgeHeight() {
    // The text height plus 2 pixels above and below; paintStatusBadge makes the width the text's
    // advance plus 6 on each side.
    return QFontMetrics(badgeFont()).height() + 2 * kPaddingY;
}

void paintStatusBadge(QPainter* painter, const QPoint& topLeft, const QString& status) {
    const BadgeLook look = statusBadgeLook(status);
    const QFont font = badgeFont();
    const QRect badge(
        topLeft, QSize(QFontMetrics(font).horizontalAdvance(look.text) + 2 * kPaddingX, statusBadgeHeight()));
    // save and restore keep the font and pen set here from reaching the delegate's later painting.
    painter->save();
    painter->fillRect(badge, look.colour);
    painter->setFont(font);
    painter->setPen(QColor(AppTheme::kWhite));
    painter->drawText(badge, Qt::AlignCenter, look.text);
    painter->restore();
}

} // namespace vexlow

/*
 * Maps a status string to a badge look, capitalised text on a colour, and paints it either as a
 * widget or directly with a painter for delegates. statusBadgeLook() lowercases the status before
 * choosing a colour, so colour matching ignores case. The text shown is the status upper-cased,
 * except that both spellings of on hold show as "ON HOLD". badgeSize() and statusBadgeHeight() use
 * the same font and padding as paintBadge(), so a badge painted at its size fits its text.
 */
#include "shared/controls/status_badge.h"

#include "shared/theme/app_theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace vexlow {
namespace {

constexpr int kPixelSize = 9;
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 2;

QFont badgeFont() {
    return AppTheme::uiFont(kPixelSize, true);
}

// Expects an already lowercased key. Any status not listed here, including an empty one, gets the
// secondary text colour.
QRgb statusColour(const QString& status) {
    if (status == QLatin1String("active"))
        return AppTheme::kGreen;
    if (status == QLatin1String("inactive") || status == QLatin1String("archived"))
        return AppTheme::kHintGrey;
    if (status == QLatin1String("expired"))
        return AppTheme::kError;
    if (status == QLatin1String("expiring") || status == QLatin1String("expiringsoon"))
        return AppTheme::kAmber;
    if (status == QLatin1String("completed"))
        return AppTheme::kBrandBlue;
    if (status == QLatin1String("on hold") || status == QLatin1String("on_hold"))
        return AppTheme::kAmber;
    return AppTheme::kSecondaryText;
}

QSize badgeSize(const BadgeLook& look) {
    const QFontMetrics metrics(badgeFont());
    // Example: text 40 px wide in a font 11 px high gives a badge of 40 + 12 = 52 by 11 + 4 = 15.
    return {metrics.horizontalAdvance(look.text) + 2 * kPaddingX, metrics.height() + 2 * kPaddingY};
}

void paintBadge(QPainter* painter, const QRect& area, const BadgeLook& look) {
    QColor border = look.colour;
    // The border is the fill colour at half opacity.
    border.setAlphaF(0.5f);
    painter->save();
    painter->fillRect(area, look.colour);
    painter->setPen(border);
    // The rect is shrunk by one pixel on the right and bottom so the one-pixel outline stays
    // inside the area.
    painter->drawRect(area.adjusted(0, 0, -1, -1));
    painter->setPen(QColor(AppTheme::kWhite));
    painter->setFont(badgeFont());
    painter->drawText(area, Qt::AlignCenter, look.text);
    painter->restore();
}

// The badge's capitals read as a word ("On hold"), not spelt out.
QString spokenStatus(const BadgeLook& look) {
    const QString lower = look.text.toLower();
    // Example: "ON HOLD" becomes "On hold", and "EXPIRED" becomes "Expired".
    return lower.left(1).toUpper() + lower.mid(1);
}

} // namespace

int statusBadgeHeight() {
    return QFontMetrics(badgeFont()).height() + 2 * kPaddingY;
}

void paintStatusBadge(QPainter* painter, const QPoint& topLeft, const QString& status) {
    const BadgeLook look = statusBadgeLook(status);
    paintBadge(painter, QRect(topLeft, badgeSize(look)), look);
}

BadgeLook statusBadgeLook(const QString& status) {
    const QString key = status.toLower();
    const bool onHold = key == QLatin1String("on hold") || key == QLatin1String("on_hold");
    // Example: "On_Hold" shows as "ON HOLD" in amber, and "Active" shows as "ACTIVE" in green.
    return {onHold ? QStringLiteral("ON HOLD") : status.toUpper(), QColor(statusColour(key))};
}

StatusBadge::StatusBadge(const QString& status, QWidget* parent)
    : QWidget(parent), m_look(statusBadgeLook(status)) {
    // The badge is fixed in both directions, so layouts keep it at its size hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(spokenStatus(m_look));
}

void StatusBadge::setStatus(const QString& status) {
    m_look = statusBadgeLook(status);
    setAccessibleName(spokenStatus(m_look));
    // New text can change the width, so the layout is told the hint changed before the repaint.
    updateGeometry();
    update();
}

QSize StatusBadge::sizeHint() const {
    return badgeSize(m_look);
}

void StatusBadge::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintBadge(&painter, rect(), m_look);
}

} // namespace vexlow

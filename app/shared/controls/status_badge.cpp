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

} // namespace

BadgeLook statusBadgeLook(const QString& status) {
    const QString key = status.toLower();
    const bool onHold = key == QLatin1String("on hold") || key == QLatin1String("on_hold");
    return {onHold ? QStringLiteral("ON HOLD") : status.toUpper(), QColor(statusColour(key))};
}

StatusBadge::StatusBadge(const QString& status, QWidget* parent)
    : QWidget(parent), m_look(statusBadgeLook(status)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StatusBadge::setStatus(const QString& status) {
    m_look = statusBadgeLook(status);
    updateGeometry();
    update();
}

QSize StatusBadge::sizeHint() const {
    const QFontMetrics metrics(badgeFont());
    return {metrics.horizontalAdvance(m_look.text) + 2 * kPaddingX, metrics.height() + 2 * kPaddingY};
}

void StatusBadge::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QColor border = m_look.colour;
    border.setAlphaF(0.5f);
    painter.fillRect(rect(), m_look.colour);
    painter.setPen(border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(AppTheme::kWhite));
    painter.setFont(badgeFont());
    painter.drawText(rect(), Qt::AlignCenter, m_look.text);
}

} // namespace vexlow

/*
 * Maps an insurance status to a word, a colour and an icon, and draws that look either into any
 * painter area, for list delegates, or as a fixed-size widget. The widget's size hint and its
 * painting use the same icon size, gap and font, so what it draws fits the room it asks for.
 */
#include "shared/controls/insurance_indicator.h"

#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QPainter>

namespace vexlow {
namespace {

QFont indicatorFont() {
    return AppTheme::uiFont(11, true);
}

int indicatorWidth(InsuranceStatus status) {
    return InsuranceIndicator::kIconSize + InsuranceIndicator::kGap +
           QFontMetrics(indicatorFont()).horizontalAdvance(insuranceLook(status).word);
}

} // namespace

InsuranceLook insuranceLook(InsuranceStatus status) {
    // expired, and any value outside the four listed cases, falls through to the red look after
    // the switch.
    switch (status) {
    case InsuranceStatus::none:
        return {insuranceStatusWord(status), QColor(AppTheme::kHintGrey), icons::removeCircleOutline()};
    case InsuranceStatus::valid:
        return {insuranceStatusWord(status), QColor(AppTheme::kGreen), icons::checkCircleOutline()};
    case InsuranceStatus::expiringSoon:
        return {insuranceStatusWord(status), QColor(AppTheme::kAmber), icons::warningOutline()};
    case InsuranceStatus::expired:
        break;
    }
    return {insuranceStatusWord(status), QColor(AppTheme::kError), icons::cancelOutline()};
}

void paintInsuranceIndicator(QPainter* painter, const QRect& area, InsuranceStatus status) {
    const InsuranceLook look = insuranceLook(status);
    const int size = InsuranceIndicator::kIconSize;
    // The pixmap is made in device pixels and tagged with the ratio: at ratio 2 a 14-pixel icon is
    // rendered 28 pixels wide and drawn into a 14-pixel rectangle, so it stays sharp.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap icon = icons::tinted(look.icon, qRound(size * ratio), look.colour);
    icon.setDevicePixelRatio(ratio);
    // Saving and restoring keeps the caller's font and pen intact after the call.
    painter->save();
    // Centred on the area's middle, then moved down by one pixel.
    painter->drawPixmap(QRect(area.left(), area.center().y() - size / 2 + 1, size, size), icon);
    painter->setFont(indicatorFont());
    painter->setPen(look.colour);
    const QRect text(area.left() + size + InsuranceIndicator::kGap, area.top(),
                     area.width() - size - InsuranceIndicator::kGap, area.height());
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, look.word);
    painter->restore();
}

InsuranceIndicator::InsuranceIndicator(InsuranceStatus status, QWidget* parent)
    : QWidget(parent), m_status(status) {
    setObjectName(QStringLiteral("insurance-indicator"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text());
}

QSize InsuranceIndicator::sizeHint() const {
    // With a 16-pixel font line, the hint is 14 + 4 + the word's width wide and max(14, 16) + 2 =
    // 18 tall.
    return {indicatorWidth(m_status), qMax(kIconSize, QFontMetrics(indicatorFont()).height()) + 2};
}

void InsuranceIndicator::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintInsuranceIndicator(&painter, rect(), m_status);
}

} // namespace vexlow

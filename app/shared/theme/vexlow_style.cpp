/*
 * Wraps Qt's Fusion style in a proxy that changes one style hint and adjusts widgets as they are
 * polished. styleHint answers the tooltip wake-up delay from AppTheme and passes every other hint
 * on to Fusion. polish lets Fusion polish first, then gives buttons, combo boxes and tab bars a
 * pointing-hand cursor and names unnamed scroll bars by their orientation.
 */
#include "shared/theme/vexlow_style.h"

#include "shared/theme/app_theme.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>

namespace vexlow {

// The proxy takes ownership of the Fusion instance it is handed, so the created style lives as
// long as this object.
VexlowStyle::VexlowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int VexlowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay)
        return AppTheme::kTooltipDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void VexlowStyle::polish(QWidget* widget) {
    // Fusion's own polish runs first so that the cursor and accessible name set below are applied
    // on top of it.
    QProxyStyle::polish(widget);
    const bool clickable = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                           qobject_cast<QTabBar*>(widget);
    // A cursor chosen by the widget itself wins.
    if (clickable && !widget->testAttribute(Qt::WA_SetCursor))
        widget->setCursor(Qt::PointingHandCursor);
    // Scroll bars come with every scrolling area and no name; assistive technology offers their actions.
    if (auto* bar = qobject_cast<QScrollBar*>(widget); bar && bar->accessibleName().isEmpty())
        bar->setAccessibleName(bar->orientation() == Qt::Vertical ? QStringLiteral("Vertical scroll bar")
                                                                  : QStringLiteral("Horizontal scroll bar"));
}

} // namespace vexlow

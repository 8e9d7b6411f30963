/*
 * Registers one factory that Qt's accessibility layer calls when looking for an object's
 * interface. It returns interfaces for card-list views, clickable frames, bar charts and widgets
 * that paint their own parts. It also sends focus events for painted parts.
 */
#include "shared/accessibility/accessibility.h"

#include "shared/accessibility/bar_chart_accessible.h"
#include "shared/accessibility/card_list_accessible.h"
#include "shared/accessibility/clickable_frame_accessible.h"
#include "shared/accessibility/painted_parts.h"
#include "shared/accessibility/painted_parts_accessible.h"
#include "shared/charts/bar_chart.h"
#include "shared/controls/card_list.h"
#include "shared/controls/clickable_frame.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace vexlow::accessibility {
namespace {

// The tests run in order, and the class name Qt passes is ignored. An item view is served only
// through a CardList that is its direct child; a view without one gets null here.
QAccessibleInterface* interfaceFor(const QString& /*className*/, QObject* object) {
    if (auto* view = qobject_cast<QAbstractItemView*>(object)) {
        auto* cards = view->findChild<CardList*>(QString(), Qt::FindDirectChildrenOnly);
        return cards ? new CardListAccessible(cards) : nullptr;
    }
    if (auto* frame = qobject_cast<ClickableFrame*>(object))
        return new ClickableFrameAccessible(frame);
    if (auto* chart = qobject_cast<BarChart*>(object))
        return new BarChartAccessible(chart);
    // PaintedParts is found on the widget by dynamic_cast rather than qobject_cast.
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        if (auto* parts = dynamic_cast<PaintedParts*>(widget))
            return new PaintedPartsAccessible(widget, parts);
    }
    return nullptr;
}

} // namespace

void install() {
    // The function-local static runs the installation once, however often install() is called.
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    Q_UNUSED(installed)
}

void announceFocus(QAccessibleInterface* target) {
    // Nothing is sent while no assistive technology is active, or when there is no target.
    if (!target || !QAccessible::isActive())
        return;
    QAccessibleEvent event(target, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace vexlow::accessibility

/*
 * Presents a ClickableFrame to assistive technology as one button, or, when it is not clickable,
 * as a group whose children are the frame's own widgets. Clickability is checked again on each
 * call, so the role, children and actions follow the frame as it switches between the two.
 */
#include "shared/accessibility/clickable_frame_accessible.h"

#include "shared/controls/clickable_frame.h"

#include <QLabel>

namespace vexlow {

ClickableFrameAccessible::ClickableFrameAccessible(ClickableFrame* frame)
    : QAccessibleWidget(frame, QAccessible::Button) {}

QString ClickableFrameAccessible::text(QAccessible::Text kind) const {
    // Asking for anything other than the name, having an explicit accessible name, or not being
    // clickable all keep the widget's own text.
    if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty() || !isClickable())
        return QAccessibleWidget::text(kind);
    QStringList texts;
    // findChildren searches every descendant, not only direct children.
    for (const QWidget* inside : widget()->findChildren<QWidget*>()) {
        QString text = inside->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(inside); label && text.isEmpty())
            text = label->text();
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(QStringLiteral(", "));
}

bool ClickableFrameAccessible::isClickable() const {
    return static_cast<const ClickableFrame*>(widget())->isClickable();
}

QAccessible::Role ClickableFrameAccessible::role() const {
    return isClickable() ? QAccessible::Button : QAccessible::Grouping;
}

int ClickableFrameAccessible::childCount() const {
    return isClickable() ? 0 : QAccessibleWidget::childCount();
}

QAccessibleInterface* ClickableFrameAccessible::child(int index) const {
    return isClickable() ? nullptr : QAccessibleWidget::child(index);
}

int ClickableFrameAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return isClickable() ? -1 : QAccessibleWidget::indexOfChild(child);
}

QStringList ClickableFrameAccessible::actionNames() const {
    if (!isClickable())
        return QAccessibleWidget::actionNames();
    // Press is listed ahead of the widget's own actions.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ClickableFrameAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction())
        static_cast<ClickableFrame*>(widget())->press();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace vexlow

/*
 * Exposes a widget that paints its own parts as a group with one child object per part, all
 * answers coming from the widget's PaintedParts methods. Child objects are made on first request,
 * keyed by part number, registered with QAccessible and deleted with the group. A part object
 * holds only its number, so when the parts change it describes whichever part now has that number,
 * and it turns invalid once the count drops to or below it. partFocused is how the widget reports
 * that the keyboard has moved to another part.
 */
#include "shared/accessibility/painted_parts_accessible.h"

#include "shared/accessibility/accessibility.h"
#include "shared/accessibility/painted_parts.h"

#include <QPointer>
#include <QWidget>

namespace vexlow {
namespace {

class PartAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(QWidget* widget, PaintedParts* parts, int part)
        : m_widget(widget), m_parts(parts), m_part(part) {}

    // Invalid once the widget is gone or fewer parts are drawn than this number needs; the getters
    // below read m_parts only after this check.
    bool isValid() const override { return m_widget && m_part < m_parts->partCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_widget ? m_widget->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_widget); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? m_parts->partName(m_part) : QString();
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect local = m_parts->partRect(m_part);
        // partRect is in the widget's coordinates and is mapped to the screen here.
        return QRect(m_widget->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override {
        return isValid() && m_parts->isPartPressable(m_part) ? QAccessible::Button : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.invisible = !m_widget->isVisible();
        state.focusable = m_parts->isPartPressable(m_part);
        state.focused = m_widget->hasFocus() && m_parts->focusedPart() == m_part;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        // Parts read as text list no actions, although they still hand out the action interface.
        return isValid() && m_parts->isPartPressable(m_part) ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& actionName) override {
        // Pressability is asked again here, because it can change after the actions were listed.
        if (actionName == pressAction() && isValid() && m_parts->isPartPressable(m_part))
            m_parts->pressPart(m_part);
    }

    int part() const { return m_part; }

private:
    QPointer<QWidget> m_widget;
    PaintedParts* m_parts;
    int m_part;
};

} // namespace

PaintedPartsAccessible::PaintedPartsAccessible(QWidget* widget, PaintedParts* parts)
    : QAccessibleWidget(widget, QAccessible::Grouping), m_parts(parts) {}

PaintedPartsAccessible::~PaintedPartsAccessible() {
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

int PaintedPartsAccessible::childCount() const {
    return m_parts->partCount();
}

QAccessibleInterface* PaintedPartsAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto known = m_children.constFind(index); known != m_children.cend())
        return QAccessible::accessibleInterface(*known);
    // A part's number is its child index.
    auto* made = new PartAccessible(widget(), m_parts, index);
    m_children.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int PaintedPartsAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* part = dynamic_cast<const PartAccessible*>(child);
    // Only part objects whose parent is this group give their number; anything else gives -1.
    return part && part->parent() == this ? part->part() : -1;
}

QAccessibleInterface* PaintedPartsAccessible::childAt(int x, int y) const {
    // Assistive technology passes screen coordinates, while parts are tested in widget
    // coordinates. The first part containing the point wins, so with overlapping parts the lowest
    // index is found.
    const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
    for (int part = 0; part < childCount(); ++part) {
        if (m_parts->partRect(part).contains(point))
            return child(part);
    }
    return nullptr;
}

QAccessibleInterface* PaintedPartsAccessible::focusChild() const {
    // With no focused part, focusedPart gives -1, and child turns that into nullptr.
    return widget()->hasFocus() ? child(m_parts->focusedPart()) : nullptr;
}

namespace accessibility {

void partFocused(QWidget* widget, int part) {
    // Does nothing while no assistive technology is listening or the widget lacks focus, so moving
    // between parts of an unfocused widget is not announced.
    if (!QAccessible::isActive() || !widget->hasFocus())
        return;
    if (QAccessibleInterface* parts = QAccessible::queryAccessibleInterface(widget))
        announceFocus(parts->child(part));
}

} // namespace accessibility

} // namespace vexlow

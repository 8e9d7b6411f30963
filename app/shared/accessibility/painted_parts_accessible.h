#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace vexlow {

class PaintedParts;

// A PaintedParts widget as assistive technology sees it: a group with one child per part.
class PaintedPartsAccessible final : public QAccessibleWidget {
public:
    PaintedPartsAccessible(QWidget* widget, PaintedParts* parts);
    ~PaintedPartsAccessible() override;
    Q_DISABLE_COPY_MOVE(PaintedPartsAccessible)

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    PaintedParts* m_parts;
    mutable QHash<int, QAccessible::Id> m_children;
};

} // namespace vexlow

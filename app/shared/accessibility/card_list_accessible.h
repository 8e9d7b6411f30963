#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>

namespace vexlow {

class CardList;

// A list or table served by a CardList, as assistive technology sees it: one object per row (named by its
// texts, with the row's own action and one action per painted button), and under each row its cells and
// its painted buttons ("View Grace Kowalski"), each pressable. The object under the keyboard's frame is
// the focused one.
class CardListAccessible final : public QAccessibleWidget {
public:
    explicit CardListAccessible(CardList* cards);
    ~CardListAccessible() override;
    Q_DISABLE_COPY_MOVE(CardListAccessible)

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The object the keyboard is on: the current row, or its framed button; none without a current row.
    QAccessibleInterface* focusTarget() const;

private:
    QAccessibleInterface* rowObject(int row) const;
    void forgetRemovedRows() const;

    QPointer<CardList> m_cards;
    // One object per row, kept while the row lives so that assistive technology sees the same object.
    mutable QHash<QPersistentModelIndex, QAccessible::Id> m_rows;
};

} // namespace vexlow

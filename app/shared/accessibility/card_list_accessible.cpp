/*
 * Exposes the item view of a CardList as a list, or a table for a QTableView, whose children are
 * the top-level rows. Row interfaces are made on demand in rowObject, keyed by a persistent index
 * in the card list's button column, and registered with QAccessible. They are pruned in batches
 * once stale entries pile up, and deleted with this interface. Focus is reported on the current
 * row, or on the focused button inside it.
 */
#include "shared/accessibility/card_list_accessible.h"

#include "shared/accessibility/card_list_row_accessible.h"
#include "shared/controls/card_list.h"

#include <QAbstractItemView>
#include <QTableView>

namespace vexlow {

CardListAccessible::CardListAccessible(CardList* cards)
    : QAccessibleWidget(cards->view(),
                        qobject_cast<QTableView*>(cards->view()) ? QAccessible::Table : QAccessible::List),
      m_cards(cards) {}

CardListAccessible::~CardListAccessible() {
    for (const QAccessible::Id id : std::as_const(m_rows))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessible::Role CardListAccessible::role() const {
    return qobject_cast<QTableView*>(widget()) ? QAccessible::Table : QAccessible::List;
}

// Only rows under the view's root index count; with no CardList or no model there are none.
int CardListAccessible::childCount() const {
    const QAbstractItemModel* model = m_cards ? m_cards->view()->model() : nullptr;
    return model ? model->rowCount(m_cards->view()->rootIndex()) : 0;
}

QAccessibleInterface* CardListAccessible::child(int index) const {
    return index >= 0 && index < childCount() ? rowObject(index) : nullptr;
}

QAccessibleInterface* CardListAccessible::rowObject(int row) const {
    QAbstractItemView* view = m_cards->view();
    // A persistent index follows its row when rows move, and turns invalid when the row is
    // removed, which forgetRemovedRows relies on.
    const QPersistentModelIndex key(view->model()->index(row, m_cards->buttonColumn(), view->rootIndex()));
    if (const auto known = m_rows.constFind(key); known != m_rows.cend())
        return QAccessible::accessibleInterface(*known);
    // Pruning runs only before a new row object is made, never on a cache hit.
    forgetRemovedRows();
    auto* made = new CardRowAccessible(m_cards, key);
    m_rows.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

// Rows gone from the model (or of a model the view no longer shows) lose their objects, now and then
// rather than on each change: the model's signals do not reach this interface.
void CardListAccessible::forgetRemovedRows() const {
    // Pruning waits until the cache holds more than twice the row count plus 16 entries: 10 rows
    // allow 36.
    if (m_rows.size() <= 2 * childCount() + 16)
        return;
    for (auto entry = m_rows.begin(); entry != m_rows.end();) {
        // An entry is kept while its index is still valid and belongs to the model the view shows
        // now.
        if (entry.key().isValid() && entry.key().model() == m_cards->view()->model()) {
            ++entry;
            continue;
        }
        QAccessible::deleteAccessibleInterface(entry.value());
        entry = m_rows.erase(entry);
    }
}

int CardListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* row = dynamic_cast<const CardRowAccessible*>(child);
    // A row object from a model the view no longer shows gives -1.
    return row && row->isValid() && row->index().model() == m_cards->view()->model() ? row->row() : -1;
}

QAccessibleInterface* CardListAccessible::childAt(int x, int y) const {
    if (!m_cards)
        return nullptr;
    QAbstractItemView* view = m_cards->view();
    // x and y are screen coordinates, so they are mapped into the viewport before the hit test.
    const QModelIndex at = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? rowObject(at.row()) : nullptr;
}

QAccessibleInterface* CardListAccessible::focusChild() const {
    // A row reports focus only while the view itself has keyboard focus.
    return m_cards && m_cards->view()->hasFocus() ? focusTarget() : nullptr;
}

QAccessibleInterface* CardListAccessible::focusTarget() const {
    const QModelIndex current = m_cards ? m_cards->view()->currentIndex() : QModelIndex();
    if (!current.isValid())
        return nullptr;
    auto* row = static_cast<CardRowAccessible*>(rowObject(current.row()));
    // A focused button inside the current row takes precedence over the row itself.
    if (const std::optional<int> button = m_cards->focusedButton())
        return row->buttonObject(*button);
    return row;
}

} // namespace vexlow

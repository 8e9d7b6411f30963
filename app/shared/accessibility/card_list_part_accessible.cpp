/*
 * Gives assistive technology one object per cell or painted button under a CardRowAccessible row.
 * Each object keeps only its row object, its kind and a number. Everything else is read from the
 * CardList and the row's persistent index on each call, so a button that has left the row turns
 * invalid instead of describing something else. Only buttons expose the action interface, and
 * pressing one calls CardList::press with the row's index and the button's place.
 */
#include "shared/accessibility/card_list_part_accessible.h"

#include "shared/accessibility/card_list_row_accessible.h"
#include "shared/controls/card_list.h"

#include <QAbstractItemView>

namespace vexlow {

QString cardCellText(const QModelIndex& cell) {
    const QString spoken = cell.data(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? cell.data(Qt::DisplayRole).toString() : spoken;
}

CardListPartAccessible::CardListPartAccessible(CardList* cards, CardRowAccessible* row, Kind kind, int number)
    : m_cards(cards), m_row(row), m_kind(kind), m_number(number) {}

QModelIndex CardListPartAccessible::rowIndex() const {
    return m_row->index();
}

bool CardListPartAccessible::isValid() const {
    if (!m_row->isValid())
        return false;
    // Cells stay valid as long as their row does. A button is valid only while the row still
    // paints more buttons than its number; for example, button 2 of a row now showing two buttons
    // is invalid.
    return m_kind == Kind::Cell || m_number < m_cards->buttonsOf(rowIndex()).size();
}

QWindow* CardListPartAccessible::window() const {
    return m_row->window();
}

QAccessibleInterface* CardListPartAccessible::parent() const {
    return m_row;
}

QString CardListPartAccessible::text(QAccessible::Text kind) const {
    if (!isValid() || kind != QAccessible::Name)
        return {};
    if (m_kind == Kind::Cell)
        return cardCellText(rowIndex().siblingAtColumn(m_number));
    // "View Grace Kowalski": what the button does, and to which row: the row's first shown text, since a
    // table may lead with a column of icons (whose words say what the icon means, not whose row it is).
    QString title;
    const QModelIndex row = rowIndex();
    // Leading columns whose trimmed display text is empty are passed over. With no text in any
    // column, the name is the button's name alone.
    for (int column = 0; title.isEmpty() && column < row.model()->columnCount(row.parent()); ++column)
        title = row.siblingAtColumn(column).data(Qt::DisplayRole).toString().trimmed();
    const QString name = m_cards->buttonName(row, m_number);
    return title.isEmpty() ? name : name + QLatin1Char(' ') + title;
}

QRect CardListPartAccessible::rect() const {
    if (!isValid())
        return {};
    QAbstractItemView* view = m_cards->view();
    // Both rectangles are in the viewport's coordinates: a cell's comes from the view, a button's
    // from the row's painted button rectangles. Both are then mapped to the screen the same way.
    const QRect local = m_kind == Kind::Cell ? view->visualRect(rowIndex().siblingAtColumn(m_number))
                                             : m_cards->buttonsOf(rowIndex()).value(m_number);
    return QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role CardListPartAccessible::role() const {
    return m_kind == Kind::Cell ? QAccessible::Cell : QAccessible::Button;
}

QAccessible::State CardListPartAccessible::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    const QRect shown = m_cards->view()->viewport()->rect();
    // Maps the screen rectangle back into the viewport so it can be tested against what is
    // visible; a part scrolled out of sight is offscreen.
    const QRect local = QRect(m_cards->view()->viewport()->mapFromGlobal(rect().topLeft()), rect().size());
    state.invisible = !m_cards->view()->isVisible();
    state.offscreen = !shown.intersects(local);
    if (m_kind == Kind::Button) {
        state.focusable = true;
        state.focused = m_cards->view()->hasFocus() &&
                        m_cards->view()->currentIndex().row() == rowIndex().row() &&
                        m_cards->focusedButton() == m_number;
    }
    return state;
}

void* CardListPartAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Cells have no action, so they refuse the action interface.
    return type == QAccessible::ActionInterface && m_kind == Kind::Button
               ? static_cast<QAccessibleActionInterface*>(this)
               : nullptr;
}

QStringList CardListPartAccessible::actionNames() const {
    return m_kind == Kind::Button ? QStringList{pressAction()} : QStringList{};
}

void CardListPartAccessible::doAction(const QString& actionName) {
    // Validity is checked here too, so a stale button object presses nothing.
    if (m_kind == Kind::Button && actionName == pressAction() && isValid())
        m_cards->press(rowIndex(), m_number);
}

} // namespace vexlow

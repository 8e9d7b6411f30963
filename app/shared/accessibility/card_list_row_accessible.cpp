/*
 * Gives assistive technology an object for one CardList row, tracked by a persistent model index
 * so it follows the row as other rows come and go. Its cell and button children are made on first
 * request, registered with QAccessible, kept in m_children by child index and deleted with the row
 * object. Children number the cell columns first and the painted buttons after them, and
 * buttonObject depends on that order. The press action maps to CardList::activateRow, and each
 * button name maps to CardList::press.
 */
#include "shared/accessibility/card_list_row_accessible.h"

#include "shared/accessibility/card_list_part_accessible.h"
#include "shared/controls/card_list.h"

#include <QAbstractItemView>
#include <QTableView>

namespace vexlow {

CardRowAccessible::CardRowAccessible(CardList* cards, const QModelIndex& row) : m_cards(cards), m_row(row) {}

CardRowAccessible::~CardRowAccessible() {
    // The children point back at this row, so they are removed from the registry before the row
    // goes.
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

bool CardRowAccessible::isValid() const {
    // A row is dead once its CardList is gone, the row has been removed (which invalidates the
    // persistent index), or the view has been given another model.
    return m_cards && m_row.isValid() && m_row.model() == m_cards->view()->model();
}

QWindow* CardRowAccessible::window() const {
    return m_cards ? m_cards->view()->window()->windowHandle() : nullptr;
}

QAccessibleInterface* CardRowAccessible::parent() const {
    return m_cards ? QAccessible::queryAccessibleInterface(m_cards->view()) : nullptr;
}

// A table's cells are read one by one; a list's single cell is the row itself.
QList<int> CardRowAccessible::cellColumns() const {
    QList<int> columns;
    const int count = m_row.model()->columnCount(m_row.parent());
    // With four columns and the buttons in column 3, the cells are columns 0, 1 and 2. A
    // single-column model gives no cells at all.
    for (int column = 0; count > 1 && column < count; ++column) {
        if (column != m_cards->buttonColumn())
            columns.append(column);
    }
    return columns;
}

int CardRowAccessible::buttonCount() const {
    return int(m_cards->buttonsOf(m_row).size());
}

int CardRowAccessible::childCount() const {
    return isValid() ? int(cellColumns().size()) + buttonCount() : 0;
}

QAccessibleInterface* CardRowAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // The same index always returns the same object, so assistive technology can hold on to it.
    if (const auto known = m_children.constFind(index); known != m_children.cend())
        return QAccessible::accessibleInterface(*known);
    const QList<int> cells = cellColumns();
    auto* self = const_cast<CardRowAccessible*>(this);
    // Indexes below the cell count become cells over that column; the rest become buttons counted
    // from 0. For example, with three cells, child 4 is button 1.
    auto* made =
        index < cells.size()
            ? new CardListPartAccessible(m_cards, self, CardListPartAccessible::Kind::Cell, cells.at(index))
            : new CardListPartAccessible(m_cards, self, CardListPartAccessible::Kind::Button,
                                         index - int(cells.size()));
    m_children.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface* CardRowAccessible::buttonObject(int button) const {
    return child(int(cellColumns().size()) + button);
}

int CardRowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (auto entry = m_children.cbegin(); entry != m_children.cend(); ++entry) {
        if (QAccessible::accessibleInterface(entry.value()) == child)
            return entry.key();
    }
    return -1;
}

QAccessibleInterface* CardRowAccessible::childAt(int x, int y) const {
    for (int index = 0; index < childCount(); ++index) {
        // Only buttons are hit, never cells; where buttons overlap, the lowest index wins.
        if (child(index)->rect().contains(x, y) && child(index)->role() == QAccessible::Button)
            return child(index);
    }
    return nullptr;
}

// The row's texts in column order, the button cell left out: "Grace Kowalski, Developer, £32,000.00".
QString CardRowAccessible::text(QAccessible::Text kind) const {
    if (!isValid() || kind != QAccessible::Name)
        return {};
    const QList<int> cells = cellColumns();
    // A list's row speaks as its one cell.
    if (cells.isEmpty())
        return cardCellText(m_row);
    QStringList texts;
    for (const int column : cells) {
        const QString cell = cardCellText(QModelIndex(m_row).siblingAtColumn(column));
        // Empty cells are left out, so no stray commas are read.
        if (!cell.isEmpty())
            texts.append(cell);
    }
    return texts.join(QStringLiteral(", "));
}

QRect CardRowAccessible::rect() const {
    if (!isValid())
        return {};
    QAbstractItemView* view = m_cards->view();
    const int last = m_row.model()->columnCount(m_row.parent()) - 1;
    // Uniting the first and last columns' rectangles spans the whole row; in a single-column list
    // both are column 0.
    const QRect local = view->visualRect(QModelIndex(m_row).siblingAtColumn(0))
                            .united(view->visualRect(QModelIndex(m_row).siblingAtColumn(last)));
    return QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role CardRowAccessible::role() const {
    // Inside a QTableView a row is a Row; in any other view it is a ListItem.
    return m_cards && qobject_cast<QTableView*>(m_cards->view()) ? QAccessible::Row : QAccessible::ListItem;
}

QAccessible::State CardRowAccessible::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    QAbstractItemView* view = m_cards->view();
    const QRect local = QRect(view->viewport()->mapFromGlobal(rect().topLeft()), rect().size());
    state.invisible = !view->isVisible();
    state.offscreen = !view->viewport()->rect().intersects(local);
    state.focusable = true;
    state.focused =
        view->hasFocus() && view->currentIndex().row() == m_row.row() && !m_cards->focusedButton();
    return state;
}

void* CardRowAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

// What Enter does on the row, then each button by its name: "Press", "View".
QStringList CardRowAccessible::actionNames() const {
    if (!isValid())
        return {};
    QStringList names{pressAction()};
    // Button names come from CardList::buttonName, so doAction can match them back.
    for (int button = 0; button < buttonCount(); ++button)
        names.append(m_cards->buttonName(m_row, button));
    return names;
}

void CardRowAccessible::doAction(const QString& actionName) {
    if (!isValid())
        return;
    if (actionName == pressAction()) {
        m_cards->activateRow(m_row);
        return;
    }
    // The first button whose name equals the action is pressed, so two buttons sharing a name both
    // act as the first. An unknown name does nothing.
    for (int button = 0; button < buttonCount(); ++button) {
        if (m_cards->buttonName(m_row, button) == actionName) {
            m_cards->press(m_row, button);
            return;
        }
    }
}

} // namespace vexlow

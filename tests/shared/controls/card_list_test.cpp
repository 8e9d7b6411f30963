/*
 * Tests CardList, which attaches to a list or table view and treats each row as a card with
 * buttons painted in it. A function given at construction returns the rectangles of each row's
 * buttons, and presses come out as the rowActivated and buttonPressed signals. The fixture puts a
 * three-row list in an active window after a text field and logs every signal it fires. The tests
 * drive the list with keys, mouse clicks and accessibility actions, and follow a focus frame
 * widget that moves with the row or button chosen by the keys. A table test checks how rows, cells
 * and buttons are named to assistive technology.
 */
#include "shared/controls/card_list.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <vector>

namespace vexlow::test {
namespace {

// The buttons are laid side by side from the right edge of the cell.
constexpr int kButtonWidth = 40;
constexpr int kRowWithoutButtons = 2;

// Two buttons at the right end of every row but the third, which has none.
QList<QRect> twoButtons(const QRect& cell, const QModelIndex& index) {
    // Returning no rectangles leaves row 2 without buttons, which the key, click and accessibility
    // cases rely on.
    if (index.row() == kRowWithoutButtons)
        return {};
    // QRect::right() is left + width − 1, hence the +1. For a cell from x 0 to 299, the second
    // button starts at 260 and the first at 220.
    const QRect second(cell.right() - kButtonWidth + 1, cell.top(), kButtonWidth, cell.height());
    // Index 0 is the left button, and it is the one a first Right key frames and button 0 reports.
    return {second.translated(-kButtonWidth, 0), second};
}

// A real list of three rows in an active window after a text field; every action it fires is written
// down as "row R" or "row R button B".
class CardListTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.setStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        field = new QLineEdit;
        view = new QListView;
        view->setModel(&model);
        // Built after the model is set on the view, so the row rectangles it asks for exist.
        cards = new CardList(view, twoButtons);
        // These names go, in button order, to the objects assistive technology sees, joined with
        // the row's text as in "Edit a".
        cards->setButtonNames([](const QModelIndex&) {
            return QStringList{QStringLiteral("Edit"), QStringLiteral("Delete")};
        });
        // The view is the context object, so both loggers are disconnected if the view is
        // destroyed.
        QObject::connect(cards, &CardList::rowActivated, view, [this](const QModelIndex& index) {
            fired.append(QStringLiteral("row %1").arg(index.row()));
        });
        QObject::connect(cards, &CardList::buttonPressed, view, [this](const QModelIndex& index, int button) {
            fired.append(QStringLiteral("row %1 button %2").arg(index.row()).arg(button));
        });
        // The layout reparents the field and the view to the window, which deletes them. The model
        // is declared before the window, so it is destroyed after the view that shows it.
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(view);
        window.resize(300, 240);
        window.show();
        window.activateWindow();
        // Key events reach only the focused widget of an active window, so the test stops here if
        // the window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        // Tab from the field moves focus into the list the way a user reaches it, which the first
        // test shows leaves row 0 current.
        QTest::keyClick(field, Qt::Key_Tab);
    }

    void press(const std::vector<Qt::Key>& keys) {
        for (const Qt::Key key : keys)
            QTest::keyClick(view, key);
    }
    // Uses the same geometry function on the row's visual rectangle, so clicks and frame checks
    // aim where CardList places the buttons. Only rows 0 and 1 have buttons to index.
    QRect buttonRect(int row, int button) const {
        return twoButtons(view->visualRect(model.index(row, 0)), model.index(row, 0)).at(button);
    }
    // Stays null until CardList has created its frame as a child of the viewport.
    QWidget* frame() const {
        return view->viewport()->findChild<QWidget*>(QStringLiteral("card-list-focus"));
    }

    QStringListModel model;
    QWidget window;
    QLineEdit* field = nullptr;
    QListView* view = nullptr;
    CardList* cards = nullptr;
    QStringList fired;
};

TEST_F(CardListTest, TabFocusesTheFirstRowAndTheFrameFollowsTheKeys) {
    ASSERT_TRUE(view->hasFocus());
    EXPECT_EQ(view->currentIndex().row(), 0);
    // Lets pending events run so that the frame is placed before its geometry is read.
    QCoreApplication::processEvents();
    ASSERT_NE(frame(), nullptr);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_TRUE(frame()->geometry().contains(view->visualRect(model.index(0, 0)).center()));

    press({Qt::Key_Right, Qt::Key_Right});
    QCoreApplication::processEvents();
    // After two Right presses the frame holds the second button and has left the first.
    EXPECT_TRUE(frame()->geometry().contains(buttonRect(0, 1)));
    EXPECT_FALSE(frame()->geometry().contains(buttonRect(0, 0).center()));

    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_TRUE(field->hasFocus()) << "Tab leaves the list";
    QCoreApplication::processEvents();
    // Once focus leaves the list, the frame is hidden.
    EXPECT_FALSE(frame()->isVisible());
}

TEST_F(CardListTest, KeysActivateTheCurrentRowOrItsFramedButton) {
    struct Case {
        const char* name;
        std::vector<Qt::Key> keys;
        QStringList expected;
    };
    // Each case starts on row 0 with the frame on the row itself. Right cycles from the row to
    // button 0, to button 1 and back to the row, and Left goes from the row to the last button. A
    // new current row puts the frame back on the row, and Right does nothing on row 2, which has
    // no buttons.
    const Case cases[] = {
        {"Enter on the row", {Qt::Key_Return}, {QStringLiteral("row 0")}},
        {"Space on the row", {Qt::Key_Space}, {QStringLiteral("row 0")}},
        {"Down moves the current row", {Qt::Key_Down, Qt::Key_Enter}, {QStringLiteral("row 1")}},
        {"Right frames the first button",
         {Qt::Key_Right, Qt::Key_Return},
         {QStringLiteral("row 0 button 0")}},
        {"Right again the second",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Space},
         {QStringLiteral("row 0 button 1")}},
        {"past the last button back to the row",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return},
         {QStringLiteral("row 0")}},
        {"Left from the row to the last button",
         {Qt::Key_Left, Qt::Key_Return},
         {QStringLiteral("row 0 button 1")}},
        {"a new row starts on the row",
         {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return},
         {QStringLiteral("row 1")}},
        {"a row without buttons keeps the frame on the row",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return},
         {QStringLiteral("row 2")}},
        {"Up and Down alone fire nothing", {Qt::Key_Down, Qt::Key_Up}, {}},
        {"back on a row the frame starts on the row again",
         {Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return},
         {QStringLiteral("row 0")}},
    };
    for (const Case& each : cases) {
        // Through another row, so that each case starts with the frame on the first row itself.
        view->setCurrentIndex(model.index(1, 0));
        view->setCurrentIndex(model.index(0, 0));
        fired.clear();
        press(each.keys);
        EXPECT_EQ(fired, each.expected) << each.name;
    }
}

TEST_F(CardListTest, WithADefaultButtonEnterOnTheRowPressesIt) {
    // With button 1 as default, Return on row 0 presses it. Right then Return presses the framed
    // button 0. Moving down to row 2 and pressing Return fires nothing.
    cards->setDefaultButton(1);
    press({Qt::Key_Return, Qt::Key_Right, Qt::Key_Return, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(fired, (QStringList{QStringLiteral("row 0 button 1"), QStringLiteral("row 0 button 0")}))
        << "the row without buttons has nothing to press";
}

TEST_F(CardListTest, ClicksPressTheButtonUnderThePointerOrActivateTheRow) {
    // Each click acts on the row under the pointer, not the current row. A left click on a button
    // fires that button, a click elsewhere in the row activates the row, and the right click fires
    // nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, buttonRect(1, 1).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, buttonRect(0, 0).center());
    // This point is 4 pixels inside the top-left of row 2, well clear of any button position.
    const QPoint offButtons = view->visualRect(model.index(2, 0)).topLeft() + QPoint(4, 4);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, offButtons);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, buttonRect(1, 0).center());
    EXPECT_EQ(fired, (QStringList{QStringLiteral("row 1 button 1"), QStringLiteral("row 0 button 0"),
                                  QStringLiteral("row 2")}));
}

// What assistive technology sees of an object: its role and name, and its children's, one line each.
QStringList tree(QAccessibleInterface* object, const QString& indent = QString()) {
    // Each line is the role in hex, then the name, and children follow their parent depth first,
    // indented two more spaces per level.
    QStringList lines{indent + QString::number(object->role(), 16) + QLatin1Char(' ') +
                      object->text(QAccessible::Name)};
    for (int child = 0; child < object->childCount(); ++child)
        lines += tree(object->child(child), indent + QStringLiteral("  "));
    return lines;
}

QStringList actionsOf(QAccessibleInterface* object) {
    // Gives an empty list for an object with no action interface, so both cases compare alike.
    return object->actionInterface() ? object->actionInterface()->actionNames() : QStringList{};
}

TEST_F(CardListTest, AssistiveTechnologySeesEachRowAndItsPaintedButtons) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(list, nullptr);
    const auto line = [](QAccessible::Role role, const char* name, const char* indent = "") {
        return QLatin1String(indent) + QString::number(role, 16) + QLatin1Char(' ') + QLatin1String(name);
    };
    // mid(1) drops the list's own line. Each row is a ListItem whose buttons are Button children
    // named by button name and row text, and row c, having no buttons, has no children.
    EXPECT_EQ(
        tree(list).mid(1),
        (QStringList{line(QAccessible::ListItem, "a", "  "), line(QAccessible::Button, "Edit a", "    "),
                     line(QAccessible::Button, "Delete a", "    "), line(QAccessible::ListItem, "b", "  "),
                     line(QAccessible::Button, "Edit b", "    "),
                     line(QAccessible::Button, "Delete b", "    "), line(QAccessible::ListItem, "c", "  ")}));
    EXPECT_EQ(list->role(), QAccessible::List);
    // The same object each time it is asked for, and found again from its parent.
    QAccessibleInterface* second = list->child(1);
    // Pointer equality checks that CardList hands back the same interface for a row, not a new one
    // on each call.
    EXPECT_EQ(second, list->child(1));
    EXPECT_EQ(list->indexOfChild(second), 1);
    EXPECT_EQ(second->parent(), list);
    EXPECT_EQ(second->indexOfChild(second->child(1)), 1);
    // Accessible rectangles are in screen coordinates, so the row centre is mapped from the
    // viewport to global coordinates.
    EXPECT_TRUE(
        second->rect().contains(view->viewport()->mapToGlobal(view->visualRect(model.index(1, 0)).center())));
}

TEST_F(CardListTest, AssistiveTechnologyPressesRowsAndButtons) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* row = list->child(1);
    // A row offers press first and then its button names in order. Row 2 offers press alone, and
    // so does a button object.
    EXPECT_EQ(actionsOf(row), (QStringList{QAccessibleActionInterface::pressAction(), QStringLiteral("Edit"),
                                           QStringLiteral("Delete")}));
    EXPECT_EQ(actionsOf(list->child(2)), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(actionsOf(row->child(1)), QStringList{QAccessibleActionInterface::pressAction()});
    // A row's named action presses that button, and press activates the row. Press on a button
    // object fires that button, so all three signals name row 1.
    row->actionInterface()->doAction(QStringLiteral("Delete"));
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    row->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(fired, (QStringList{QStringLiteral("row 1 button 1"), QStringLiteral("row 1"),
                                  QStringLiteral("row 1 button 0")}));
}

TEST_F(CardListTest, TheFocusedObjectFollowsTheKeyboardFrame) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    // After the Tab in SetUp, row 0 is the focused object.
    ASSERT_NE(list->focusChild(), nullptr);
    EXPECT_EQ(list->focusChild(), list->child(0));
    EXPECT_TRUE(list->child(0)->state().focused);
    press({Qt::Key_Right, Qt::Key_Right});
    // With the frame on row 0's second button, that button becomes the focused object and the row
    // loses its focused state.
    EXPECT_EQ(list->focusChild(), list->child(0)->child(1));
    EXPECT_TRUE(list->child(0)->child(1)->state().focused);
    EXPECT_FALSE(list->child(0)->state().focused);
    press({Qt::Key_Down});
    // Changing rows moves the focus back to a row itself.
    EXPECT_EQ(list->focusChild(), list->child(1));
}

// A table's row reads its cells in order, each cell also an object of its own; a cell that is an icon
// reads the model's words for it.
TEST(CardListTableTest, ATableRowReadsItsCellsAndNamesItsButtonByTheFirstCell) {
    // The row has three cells: a name, an icon cell with no text, and "View".
    QStandardItemModel model(1, 3);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Grace Kowalski")));
    auto* icon = new QStandardItem;
    // AccessibleTextRole supplies the words read for a cell that shows no text.
    icon->setData(QStringLiteral("Apprentice"), Qt::AccessibleTextRole);
    model.setItem(0, 1, icon);
    model.setItem(0, 2, new QStandardItem(QStringLiteral("View")));
    QTableView view;
    view.setModel(&model);
    // The third argument is 2, and the "View" cell in column 2 is what appears as a button. Its
    // rectangle is the whole cell.
    new CardList(
        &view, [](const QRect& cell, const QModelIndex&) { return QList<QRect>{cell}; }, 2);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
    ASSERT_EQ(table->childCount(), 1);
    QAccessibleInterface* row = table->child(0);
    EXPECT_EQ(row->role(), QAccessible::Row);
    // The row's name joins the text cells with ", " and leaves out the button's cell.
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Grace Kowalski, Apprentice"));
    EXPECT_EQ(tree(row).mid(1),
              (QStringList{QStringLiteral("  %1 Grace Kowalski").arg(QAccessible::Cell, 0, 16),
                           QStringLiteral("  %1 Apprentice").arg(QAccessible::Cell, 0, 16),
                           QStringLiteral("  %1 View Grace Kowalski").arg(QAccessible::Button, 0, 16)}));
    // The button's action is named by its cell text, and it comes after press.
    EXPECT_EQ(actionsOf(row).last(), QStringLiteral("View"));

    // Led by a column of icons, as the employee list is: the button still names the person.
    QStandardItemModel ledByIcons(1, 3);
    // Here column 0 is an icon read as "Under 21", and the name sits in column 1.
    auto* flag = new QStandardItem;
    flag->setData(QStringLiteral("Under 21"), Qt::AccessibleTextRole);
    ledByIcons.setItem(0, 0, flag);
    ledByIcons.setItem(0, 1, new QStandardItem(QStringLiteral("Grace Kowalski")));
    ledByIcons.setItem(0, 2, new QStandardItem(QStringLiteral("View")));
    QTableView iconView;
    iconView.setModel(&ledByIcons);
    new CardList(
        &iconView, [](const QRect& cell, const QModelIndex&) { return QList<QRect>{cell}; }, 2);
    // Even so, the button is named after the person, not after the icon's words.
    EXPECT_EQ(tree(QAccessible::queryAccessibleInterface(&iconView)->child(0)).last(),
              QStringLiteral("  %1 View Grace Kowalski").arg(QAccessible::Button, 0, 16));
}

} // namespace
} // namespace vexlow::test

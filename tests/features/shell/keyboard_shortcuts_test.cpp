/*
 * Exercises the shell's keyboard shortcuts with the shell pushed onto a PageStack in an active
 * window: Ctrl+digit picks a sidebar entry, Ctrl+F focuses a screen's search, Ctrl+N pushes an add
 * page, Ctrl+S saves a form and Escape pops the top page. Keys go to whatever widget has focus, so
 * the tests wait for widgets to become visible before relying on focus. The shell's own shortcuts
 * are expected to do nothing while another page covers it.
 */
#include "features/employees/add_employee_screen.h"
#include "features/employees/employee_detail_screen.h"
#include "features/projects/add_project_screen.h"
#include "features/shell/app_shell.h"
#include "shared/controls/vx_text_field.h"
#include "shared/navigation/page_stack.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace vexlow::test {
namespace {

// The shell on a page stack in an active window, as the application shows it, driven from the keyboard.
class KeyboardShortcutsTest : public ShellFixture {
protected:
    // One company is added before the shell is built so its screens have an active company; setup
    // waits for the window to become active because shortcuts and focus depend on it.
    void SetUp() override {
        ShellFixture::SetUp();
        addCompany(QStringLiteral("Acme Ltd"));
        shell = new AppShell(context(), 0);
        stack.push(shell);
        stack.resize(1100, 700);
        stack.show();
        stack.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stack));
    }
    void press(const QKeySequence& keys) {
        // Falls back to the stack itself when nothing has focus, so a key press is never sent to a
        // null widget.
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : &stack, keys);
    }
    // Yields null when the top page is not a Page, which is how the tests check which page was
    // pushed.
    template <typename Page> Page* top() const { return qobject_cast<Page*>(stack.currentWidget()); }

    PageStack stack;
    AppShell* shell = nullptr;
};

TEST_F(KeyboardShortcutsTest, SidebarEntriesSearchAndAddFromTheKeyboard) {
    press(QKeySequence(QStringLiteral("Ctrl+2")));
    ASSERT_EQ(shell->selectedIndex(), 1);
    auto* search = shell->currentScreen()->findChild<QLineEdit*>();
    ASSERT_NE(search, nullptr);
    // A hidden line edit cannot take focus, so the search must be visible before Ctrl+F is
    // checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->isVisible(); }));
    press(QKeySequence(QStringLiteral("Ctrl+F")));
    EXPECT_EQ(QApplication::focusWidget(), search);

    press(QKeySequence(QStringLiteral("Ctrl+N")));
    ASSERT_NE(top<AddEmployeeScreen>(), nullptr) << "Ctrl+N starts the add wizard";
    press(QKeySequence(QStringLiteral("Ctrl+1")));
    EXPECT_EQ(shell->selectedIndex(), 1) << "the shell's keys sleep while a page covers it";
    // Escape is pressed only once the wizard's cancel control is visible.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto* cancel = stack.currentWidget()->findChild<QWidget*>(QStringLiteral("wizard-cancel"));
        return cancel && cancel->isVisible();
    }));
    press(QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(stack.currentWidget(), shell) << "Escape leaves an untouched wizard like Cancel";

    // Once the wizard is gone, the shell's shortcuts are expected to work again.
    press(QKeySequence(QStringLiteral("Ctrl+4")));
    EXPECT_EQ(shell->selectedIndex(), 3);
}

TEST_F(KeyboardShortcutsTest, ProjectsAreSearchedAddedAndSavedFromTheKeyboard) {
    press(QKeySequence(QStringLiteral("Ctrl+4")));
    ASSERT_EQ(shell->selectedIndex(), 3);
    auto* search = shell->currentScreen()->findChild<VxTextField*>(QStringLiteral("project-search"));
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->isVisible(); }));
    press(QKeySequence(QStringLiteral("Ctrl+F")));
    // For the custom text field, focus is expected on its inner QLineEdit, not on the wrapper.
    EXPECT_EQ(QApplication::focusWidget(), search->lineEdit());

    press(QKeySequence(QStringLiteral("Ctrl+N")));
    auto* form = top<AddProjectScreen>();
    ASSERT_NE(form, nullptr) << "Ctrl+N opens the project form";
    auto* name = form->findChild<VxTextField*>(QStringLiteral("project-name"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->isVisible(); }));
    QTest::keyClicks(name->lineEdit(), QStringLiteral("Mill Lane"));
    press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(stack.currentWidget(), shell) << "Ctrl+S saves and closes the form";
    // Exactly one project row shows the save reached the database.
    EXPECT_EQ(db().query(QStringLiteral("SELECT project_name FROM projects")).size(), 1);
}

TEST_F(KeyboardShortcutsTest, EscapeLeavesADetailPageLikeItsBackButton) {
    db().execute(QStringLiteral("INSERT INTO employees (first_name, last_name) VALUES ('Ada', 'Lovelace')"));
    // The detail page is pushed directly, bypassing the shell's navigation; lastInsertId gives the
    // employee just inserted.
    auto* detail = new EmployeeDetailScreen(context(), db().lastInsertId());
    stack.push(detail);
    ASSERT_EQ(top<EmployeeDetailScreen>(), detail);
    press(QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(stack.currentWidget(), shell);
}

} // namespace
} // namespace vexlow::test

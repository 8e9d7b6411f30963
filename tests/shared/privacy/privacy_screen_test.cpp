/*
 * Tests the privacy screen, which wraps a page stack and hides it behind a cover once the user has
 * been inactive for the timeout. The fixture builds an active window that holds the screen around
 * a stack with one page and a line edit, and helpers open dialogs from that page. One group of
 * tests checks timing: activity or a new timeout restarts the wait, a zero timeout turns covering
 * off, and resuming after a long sleep covers at once. Another checks the two-step unlock, where a
 * first key only reveals "OPEN" and OPEN gives focus back. A third checks dialogs: each gets its
 * own cover, no key reaches it, and opening returns its text and focus.
 */
#include "shared/privacy/privacy_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

using namespace std::chrono_literals;

// A window whose page stack, behind the privacy screen, shows one page with a text field.
class PrivacyScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stack and page end up owned through the layouts and parents below, so only `window`
        // needs an explicit lifetime.
        auto* content = new QStackedWidget;
        page = new QWidget;
        field = new QLineEdit(page);
        (new QVBoxLayout(page))->addWidget(field);
        content->addWidget(page);
        // The screen is given the content to hide and is parented to the window, which also makes
        // it reachable by findChild on the window.
        screen = new PrivacyScreen(content, &window);
        (new QVBoxLayout(&window))->addWidget(screen);
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        // An ASSERT in SetUp stops the test, because key clicks and focus checks mean nothing
        // until the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The field starts with focus so later tests can check that unlocking returns focus to it.
        field->setFocus();
    }

    QPushButton* openButton() const { return window.findChild<QPushButton*>(QStringLiteral("privacy-open")); }
    QWidget* coverLayer() const { return window.findChild<QWidget*>(QStringLiteral("privacy-cover")); }

    // A dialog of the page with one text field, parented inside the content as the screens parent theirs.
    QDialog* newPageDialog() const {
        // The dialog's parent is the page inside the covered content, so the screen has to reach a
        // top-level window whose parent it hides.
        auto* dialog = new QDialog(page);
        (new QVBoxLayout(dialog))->addWidget(new QLineEdit(dialog));
        return dialog;
    }

    // Shows a dialog the way open() (window-modal) or exec() (application-modal) shows it, with `typed`
    // entered in its `dialogField`.
    void showDialog(QDialog* dialog, Qt::WindowModality modality, QLineEdit* dialogField,
                    const QString& typed) {
        // Modality is set before show(), since it takes effect when the window is shown.
        dialog->setWindowModality(modality);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        dialogField->setFocus();
        // Selecting everything first makes the typed text replace whatever the field held, such as
        // a default file name.
        dialogField->selectAll();
        QTest::keyClicks(dialogField, typed);
    }

    static QPushButton* openButtonOn(QWidget* topLevel) {
        return topLevel->findChild<QPushButton*>(QStringLiteral("privacy-open"));
    }
    static bool isCoverShownOn(QWidget* topLevel) {
        // A top-level window may hold more than one widget named "privacy-cover", so it counts as
        // covered when any of them is visible.
        const QList<QWidget*> covers = topLevel->findChildren<QWidget*>(QStringLiteral("privacy-cover"));
        return std::any_of(covers.begin(), covers.end(), [](QWidget* cover) { return cover->isVisible(); });
    }

    // Covers, then brings up "OPEN" with a first key and checks that the dialog's cover holds it.
    void coverAndShowOpenOn(QWidget* topLevel) {
        // A ten-minute timeout keeps the timer out of the way, so only the explicit cover() call
        // covers the window.
        screen->setTimeout(10min);
        screen->cover();
        ASSERT_TRUE(isCoverShownOn(topLevel));
        // The content is hidden some time after cover() returns, so the helper polls for up to one
        // second.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !field->isVisible(); }, 1000));
        // Shift alone counts as the first key. It goes to whatever widget holds focus, which by
        // now is the cover.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
        ASSERT_TRUE(screen->isOpenShown());
        ASSERT_EQ(QApplication::focusWidget(), openButtonOn(topLevel));
    }

    // The window is a value member, destroyed after each test; the raw pointers below point at
    // widgets it owns through parenting.
    QWidget window;
    QWidget* page = nullptr;
    QLineEdit* field = nullptr;
    PrivacyScreen* screen = nullptr;
};

TEST_F(PrivacyScreenTest, CoversAfterTheTimeoutAndActivityPostponesIt) {
    screen->setTimeout(300ms);
    // The mouse move at 200 ms restarts the 300 ms wait, so covering is due at about 500 ms. The
    // check at 400 ms must still find the content uncovered, even though 400 is past the first
    // deadline.
    QTest::qWait(200);
    QTest::mouseMove(field, QPoint(5, 5)); // activity just before the timeout: a full new wait
    QTest::qWait(200);
    EXPECT_FALSE(screen->isCovered());
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->isCovered(); }, 1000));
    EXPECT_TRUE(coverLayer()->isVisible());
    // A timed cover shows no OPEN button until a key is pressed.
    EXPECT_FALSE(openButton()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !field->isVisible(); }, 1000))
        << "covered content is hidden, also from assistive tools";
}

TEST_F(PrivacyScreenTest, AnOpenDropDownListIsClosedByTheCover) {
    auto* choice = new QComboBox(page);
    choice->addItems({QStringLiteral("Salary 42,000"), QStringLiteral("Salary 58,000")});
    page->layout()->addWidget(choice);
    choice->show();
    choice->showPopup();
    // The popup opens asynchronously, so the test waits for it before covering.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000));
    screen->setTimeout(10min);
    screen->cover();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list would show above the cover";
}

// A zero timeout turns covering off: neither handleResume() nor an explicit cover() covers the
// window.
TEST_F(PrivacyScreenTest, ZeroTimeoutNeverCoversNotEvenOnResume) {
    screen->setTimeout(0ms);
    QTest::qWait(50);
    screen->handleResume();
    screen->cover();
    EXPECT_FALSE(screen->isCovered());
}

TEST_F(PrivacyScreenTest, FirstKeyOnlyShowsOpenAndNothingReachesTheContent) {
    screen->setTimeout(10min);
    screen->cover();
    // The key is sent straight to the field, yet it only reveals OPEN. The following text and
    // click must neither type anything nor uncover the content.
    QTest::keyClick(field, Qt::Key_A);
    EXPECT_TRUE(screen->isOpenShown());
    EXPECT_TRUE(openButton()->isVisible());
    QTest::keyClicks(field, QStringLiteral("secret"));
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(screen->isCovered());
}

TEST_F(PrivacyScreenTest, OpenFromTheKeyboardGivesFocusBack) {
    screen->setTimeout(10min);
    screen->cover();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !field->isVisible(); }, 1000)); // cover opaque, content hidden
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    ASSERT_TRUE(screen->isOpenShown());
    ASSERT_EQ(QApplication::focusWidget(), openButton()) << "the shown button takes the cover's focus";
    // Return on the focused OPEN button uncovers the content, shows the field again and gives it
    // focus, so typing goes on where it stopped.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(screen->isCovered());
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 500));
    QTest::keyClicks(field, QStringLiteral("ok"));
    EXPECT_EQ(field->text(), QStringLiteral("ok"));
}

TEST_F(PrivacyScreenTest, ChangingTheTimeoutStartsAFreshWait) {
    // The second setTimeout at 200 ms restarts the wait, so the content is still uncovered at 400
    // ms and is covered at about 500 ms.
    screen->setTimeout(300ms);
    QTest::qWait(200);
    screen->setTimeout(300ms);
    QTest::qWait(200);
    EXPECT_FALSE(screen->isCovered());
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->isCovered(); }, 1000));
}

TEST_F(PrivacyScreenTest, ResumeAfterASleepLongerThanTheTimeoutCoversAtOnce) {
    screen->setTimeout(100ms);
    // 150 ms of blocked thread against a 100 ms timeout: the timer cannot fire, so only
    // handleResume() can see that more than the timeout has passed and cover at once.
    QThread::msleep(150); // the event loop is asleep: the timer cannot fire
    screen->handleResume();
    EXPECT_TRUE(screen->isCovered());
}

TEST_F(PrivacyScreenTest, NoKeyReachesADialogUnderTheCover) {
    QDialog* dialog = newPageDialog();
    auto* note = dialog->findChild<QLineEdit*>();
    bool shortcutFired = false;
    QObject::connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), dialog), &QShortcut::activated,
                     [&] { shortcutFired = true; });
    ASSERT_NO_FATAL_FAILURE(showDialog(dialog, Qt::WindowModal, note, QStringLiteral("half-typed note")));
    ASSERT_NO_FATAL_FAILURE(coverAndShowOpenOn(dialog));

    // Escape would normally reject a QDialog, but here it must leave the dialog open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()) << "Escape on the cover does not close the dialog below";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), openButtonOn(dialog)) << "Tab stays on the cover";
    // The Ctrl+S shortcut belongs to the dialog, and the typed text would land in its note; the
    // cover must swallow both.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
    EXPECT_FALSE(shortcutFired);
    EXPECT_EQ(note->text(), QStringLiteral("half-typed note"));
    EXPECT_TRUE(screen->isCovered());
}

// As the screens' exec() shows dialogs: each way of using "OPEN" gives the dialog back as it was.
TEST_F(PrivacyScreenTest, OpenOverADialogGivesBackItsTextAndFocus) {
    const std::function<void(QPushButton*)> ways[] = {
        [](QPushButton* open) { QTest::keyClick(open, Qt::Key_Return); },
        [](QPushButton* open) { QTest::keyClick(open, Qt::Key_Space); },
        [](QPushButton* open) { QTest::mouseClick(open, Qt::LeftButton); },
    };
    QDialog* dialog = newPageDialog();
    auto* note = dialog->findChild<QLineEdit*>();
    ASSERT_NO_FATAL_FAILURE(
        showDialog(dialog, Qt::ApplicationModal, note, QStringLiteral("half-typed note")));
    // The same dialog is covered and opened three times in a row, so each round also checks that
    // the screen can cover again after OPEN.
    for (const auto& useOpen : ways) {
        ASSERT_NO_FATAL_FAILURE(coverAndShowOpenOn(dialog));
        useOpen(openButtonOn(dialog));
        EXPECT_FALSE(screen->isCovered());
        EXPECT_FALSE(isCoverShownOn(dialog));
        EXPECT_FALSE(coverLayer()->isVisible());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return note->hasFocus(); }, 500));
        EXPECT_EQ(note->text(), QStringLiteral("half-typed note"));
    }
}

TEST_F(PrivacyScreenTest, ADialogThatOpensWhileCoveredIsCoveredToo) {
    screen->setTimeout(10min);
    screen->cover();
    // Shown after cover(), the dialog must be covered as soon as it appears, and its cover must
    // take focus.
    QDialog* dialog = newPageDialog(); // a message box arriving, say
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    ASSERT_TRUE(isCoverShownOn(dialog));
    QWidget* dialogCover = dialog->findChild<QWidget*>(QStringLiteral("privacy-cover"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogCover->hasFocus(); }, 500));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    ASSERT_EQ(QApplication::focusWidget(), openButtonOn(dialog));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(screen->isCovered());
    EXPECT_FALSE(isCoverShownOn(dialog));
}

TEST_F(PrivacyScreenTest, AFileChooserIsCoveredAndOpensWithTheNameTyped) {
    auto* chooser = new QFileDialog(page);
    // "fileNameEdit" exists only in Qt's widget-based file dialog, which this option selects. The
    // ASSERT_NE stops the test if that widget is not found.
    chooser->setOption(QFileDialog::DontUseNativeDialog); // what the offscreen platform gives anyway
    auto* fileName = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(fileName, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        showDialog(chooser, Qt::ApplicationModal, fileName, QStringLiteral("payroll.csv")));
    ASSERT_NO_FATAL_FAILURE(coverAndShowOpenOn(chooser));
    QTest::mouseClick(openButtonOn(chooser), Qt::LeftButton);
    EXPECT_FALSE(screen->isCovered());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fileName->hasFocus(); }, 500));
    EXPECT_EQ(fileName->text(), QStringLiteral("payroll.csv"));
}

} // namespace
} // namespace vexlow

#include "shared/privacy/privacy_screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

using namespace std::chrono_literals;

// A window with one text field behind the privacy screen.
class PrivacyScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* content = new QWidget;
        field = new QLineEdit(content);
        (new QVBoxLayout(content))->addWidget(field);
        screen = new PrivacyScreen(content, &window);
        (new QVBoxLayout(&window))->addWidget(screen);
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    QPushButton* openButton() const { return window.findChild<QPushButton*>(QStringLiteral("privacy-open")); }
    QWidget* coverLayer() const { return window.findChild<QWidget*>(QStringLiteral("privacy-cover")); }

    QWidget window;
    QLineEdit* field = nullptr;
    PrivacyScreen* screen = nullptr;
};

TEST_F(PrivacyScreenTest, CoversAfterTheTimeoutAndActivityPostponesIt) {
    screen->setTimeout(300ms);
    QTest::qWait(200);
    QTest::mouseMove(field, QPoint(5, 5)); // activity just before the timeout: a full new wait
    QTest::qWait(200);
    EXPECT_FALSE(screen->isCovered());
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->isCovered(); }, 1000));
    EXPECT_TRUE(coverLayer()->isVisible());
    EXPECT_FALSE(openButton()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !field->isVisible(); }, 1000))
        << "covered content is hidden, also from assistive tools";
}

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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(screen->isCovered());
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 500));
    QTest::keyClicks(field, QStringLiteral("ok"));
    EXPECT_EQ(field->text(), QStringLiteral("ok"));
}

TEST_F(PrivacyScreenTest, ChangingTheTimeoutStartsAFreshWait) {
    screen->setTimeout(300ms);
    QTest::qWait(200);
    screen->setTimeout(300ms);
    QTest::qWait(200);
    EXPECT_FALSE(screen->isCovered());
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->isCovered(); }, 1000));
}

TEST_F(PrivacyScreenTest, ResumeAfterASleepLongerThanTheTimeoutCoversAtOnce) {
    screen->setTimeout(100ms);
    QThread::msleep(150); // the event loop is asleep: the timer cannot fire
    screen->handleResume();
    EXPECT_TRUE(screen->isCovered());
}

} // namespace
} // namespace vexlow

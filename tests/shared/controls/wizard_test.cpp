/*
 * Tests the wizard's navigation bar and its step list by finding their buttons by object name and
 * checking what those buttons show, whether they are enabled, and which signals they send. The
 * navigation tests move through the steps, switch the saving state on and off, and press each
 * button with the mouse or the keyboard. The step tests build a list of three titles and check the
 * numbering, the "current" property, the widths, and whether a click is reported.
 */
#include "shared/controls/wizard_navigation.h"
#include "shared/controls/wizard_steps.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

// findChild searches every descendant, not only direct children, and returns null when no
// QPushButton has that object name.
QPushButton* button(const QWidget& parent, const char* name) {
    return parent.findChild<QPushButton*>(QLatin1String(name));
}

TEST(WizardNavigation, ShowsBackAndNextOnlyWhereThereIsAStepToGoTo) {
    struct Case {
        int step;
        bool back;
        bool next;
    };
    WizardNavigation navigation(5, QStringLiteral("Save Employee"));
    // isVisible() is false for every child of a hidden widget, so the bar must be shown before any
    // visibility check can mean anything.
    navigation.show();
    // With five steps, step 0 has nowhere to go back to and step 4 has nowhere to go forward to;
    // step 2 in the middle shows both arrows.
    for (const Case c : {Case{0, false, true}, Case{2, true, true}, Case{4, true, false}}) {
        navigation.setCurrentStep(c.step);
        // Cancel and Save stay visible on every step; only Back and Next depend on the position.
        EXPECT_TRUE(button(navigation, "wizard-cancel")->isVisible()) << c.step;
        EXPECT_EQ(button(navigation, "wizard-back")->isVisible(), c.back) << c.step;
        EXPECT_EQ(button(navigation, "wizard-next")->isVisible(), c.next) << c.step;
        EXPECT_TRUE(button(navigation, "wizard-save")->isVisible()) << c.step;
    }
    EXPECT_EQ(button(navigation, "wizard-cancel")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(button(navigation, "wizard-back")->text(), QStringLiteral("← Back"));
    EXPECT_EQ(button(navigation, "wizard-next")->text(), QStringLiteral("Next →"));
    EXPECT_EQ(button(navigation, "wizard-save")->text(), QStringLiteral("Save Employee"));
}

TEST(WizardNavigation, SavingDisablesEveryButtonAndRelabelsSave) {
    WizardNavigation navigation(4, QStringLiteral("Save"));
    navigation.setCurrentStep(1);
    navigation.show();
    QSignalSpy saves(&navigation, &WizardNavigation::saveRequested);

    navigation.setSaving(true);
    for (const char* name : {"wizard-cancel", "wizard-back", "wizard-next", "wizard-save"})
        EXPECT_FALSE(button(navigation, name)->isEnabled()) << name;
    EXPECT_EQ(button(navigation, "wizard-save")->text(), QStringLiteral("Saving…"));
    // A click on a disabled button emits nothing, so the spy still counts zero while saving.
    QTest::mouseClick(button(navigation, "wizard-save"), Qt::LeftButton);
    EXPECT_EQ(saves.count(), 0);

    navigation.setSaving(false);
    EXPECT_EQ(button(navigation, "wizard-save")->text(), QStringLiteral("Save"));
    // After setSaving(false), the same click sends exactly one request, so the disabled state was
    // the only thing that blocked it.
    QTest::mouseClick(button(navigation, "wizard-save"), Qt::LeftButton);
    EXPECT_EQ(saves.count(), 1);
}

TEST(WizardNavigation, EachButtonSendsItsRequest) {
    WizardNavigation navigation(3, QStringLiteral("Save"));
    navigation.setCurrentStep(1);
    navigation.show();
    QSignalSpy cancel(&navigation, &WizardNavigation::cancelRequested);
    QSignalSpy back(&navigation, &WizardNavigation::backRequested);
    QSignalSpy next(&navigation, &WizardNavigation::nextRequested);
    QTest::mouseClick(button(navigation, "wizard-cancel"), Qt::LeftButton);
    QTest::mouseClick(button(navigation, "wizard-back"), Qt::LeftButton);
    // Space activates a focused push button, so this checks that keyboard activation sends
    // nextRequested as a mouse click does.
    QTest::keyClick(button(navigation, "wizard-next"), Qt::Key_Space);
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(next.count(), 1);
}

TEST(WizardSteps, NumbersTheTitlesAndReportsClicksOnlyWhenClickable) {
    const QStringList titles{QStringLiteral("Business"), QStringLiteral("Engagement"),
                             QStringLiteral("Review")};
    // Step 1 is current, and without a third argument the steps are clickable, in contrast with
    // `fixed` below.
    WizardSteps clickable(titles, 1);
    clickable.show();
    // Object names count from 0 while the labels count from 1, so "wizard-step-0" reads "1.
    // Business".
    EXPECT_EQ(button(clickable, "wizard-step-0")->text(), QStringLiteral("1. Business"));
    EXPECT_EQ(button(clickable, "wizard-step-2")->text(), QStringLiteral("3. Review"));
    EXPECT_TRUE(button(clickable, "wizard-step-1")->property("current").toBool());
    EXPECT_FALSE(button(clickable, "wizard-step-0")->property("current").toBool());
    // The titles differ in length, yet the first and last buttons are expected to have the same
    // width.
    EXPECT_EQ(button(clickable, "wizard-step-0")->width(), button(clickable, "wizard-step-2")->width());
    QSignalSpy clicks(&clickable, &WizardSteps::stepClicked);
    QTest::mouseClick(button(clickable, "wizard-step-2"), Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.first().at(0).toInt(), 2);

    // Passing false as the third argument leaves the step buttons disabled, so they cannot report
    // clicks.
    WizardSteps fixed(titles, 0, false);
    EXPECT_FALSE(button(fixed, "wizard-step-1")->isEnabled());
}

} // namespace
} // namespace vexlow

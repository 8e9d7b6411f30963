/*
 * Checks that a busy DialogFrame refuses every way of closing and ignores its primary button, and
 * that the same actions work again after setBusy(false). BusyFrame builds the frame in the state a
 * busy dialog reaches: shown, with an error displayed, then switched to busy.
 */
#include "support/widgets/modal_fixture.h"

#include "shared/controls/busy_button.h"
#include "shared/controls/dialog_frame.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

using test::pressKey;

// A shown frame with a close button, a field, the buttons and the error line, as a busy dialog has them.
struct BusyFrame {
    // The error is shown before setBusy(true) so the tests can see that going busy wipes it.
    BusyFrame() : frame(QStringLiteral("Export")) {
        close = frame.addCloseButton();
        frame.body()->addWidget(frame.errorLine());
        frame.addButtons(QStringLiteral("Export Bundle"));
        frame.show();
        frame.showError(QStringLiteral("Password is required."));
        frame.setBusy(true);
    }
    DialogFrame frame;
    QToolButton* close;
};

TEST(DialogFrame, WhileBusyOnlyTheOwnerCanEndIt) {
    // Four ways out are tried: the Cancel button, the close button, Escape and a direct close
    // call.
    const std::function<void(BusyFrame&)> attempts[] = {
        [](BusyFrame& busy) { QTest::mouseClick(busy.frame.cancelButton(), Qt::LeftButton); },
        [](BusyFrame& busy) { QTest::mouseClick(busy.close, Qt::LeftButton); },
        [](BusyFrame& busy) { pressKey(&busy.frame, Qt::Key_Escape); },
        [](BusyFrame& busy) { busy.frame.close(); },
    };
    for (const auto& attempt : attempts) {
        // A fresh frame is built for each attempt, because the second use of each attempt closes
        // it.
        BusyFrame busy;
        EXPECT_EQ(busy.frame.errorText(), QString()) << "turning busy clears the error";
        EXPECT_TRUE(busy.frame.primaryButton()->isBusy());
        attempt(busy);
        EXPECT_TRUE(busy.frame.isVisible());

        busy.frame.setBusy(false);
        attempt(busy);
        EXPECT_FALSE(busy.frame.isVisible()) << "the same way out works once the work is done";
        // Every way out ends the dialog as a rejection.
        EXPECT_EQ(busy.frame.result(), QDialog::Rejected);
    }
}

TEST(DialogFrame, ThePrimaryButtonIsHeardOnlyWhenNotBusy) {
    BusyFrame busy;
    QSignalSpy requests(&busy.frame, &DialogFrame::primaryRequested);
    // A click while busy emits no primaryRequested; the same click after setBusy(false) emits one.
    QTest::mouseClick(busy.frame.primaryButton(), Qt::LeftButton);
    EXPECT_EQ(requests.count(), 0);
    busy.frame.setBusy(false);
    QTest::mouseClick(busy.frame.primaryButton(), Qt::LeftButton);
    EXPECT_EQ(requests.count(), 1);
}

} // namespace
} // namespace vexlow

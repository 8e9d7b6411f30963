/*
 * Checks that afterFirstFrame() runs its callback once, only after the window's first paint.
 * show() alone is not enough, and a later hide and show does not trigger it again. CountingPaints
 * records how many paints had happened when the callback ran.
 */
#include "after_first_frame.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace vexlow::host {
namespace {

class CountingPaints final : public QWidget {
public:
    int paints = 0;

protected:
    // Counts paint events and draws nothing.
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(AfterFirstFrameTest, RunsOnceAfterTheFirstPaintNotBefore) {
    CountingPaints window;
    window.resize(200, 100);
    window.winId(); // the native window exists before it is shown, as for the host's window
    int paintsWhenRun = -1;
    int runs = 0;
    afterFirstFrame(window.windowHandle(), [&] {
        paintsWhenRun = window.paints;
        ++runs;
    });
    window.show();
    // show() only schedules painting, so the callback has not run yet.
    EXPECT_EQ(runs, 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    window.hide();
    window.show();
    // A second hide and show, followed by a short wait, gives a repeated first frame the chance to
    // trigger the callback again.
    QTest::qWait(50);

    EXPECT_EQ(runs, 1);
    EXPECT_GE(paintsWhenRun, 1);
}

} // namespace
} // namespace vexlow::host

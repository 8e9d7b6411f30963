/*
 * Finds a view's load-error state by object names: the first "load-error" child that is visible
 * relative to the root. Within that state it uses the "load-error-retry" button and the
 * "load-error-reason" label. Retry is pressed with a real mouse click, then pending events are
 * processed so the retry's effects are in place.
 */
#include "support/widgets/load_error_checks.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

QWidget* visibleState(const QWidget* root) {
    for (QWidget* state : root->findChildren<QWidget*>(QStringLiteral("load-error"))) {
        if (state->isVisibleTo(root))
            return state;
    }
    return nullptr;
}

} // namespace

QString shownLoadError(const QWidget* root) {
    const QWidget* state = visibleState(root);
    if (!state)
        return {};
    const auto* retry = state->findChild<QPushButton*>(QStringLiteral("load-error-retry"));
    EXPECT_TRUE(retry && retry->isVisibleTo(root)) << "a load error without Retry";
    return state->findChild<QLabel*>(QStringLiteral("load-error-reason"))->text();
}

void pressRetry(const QWidget* root) {
    QWidget* state = visibleState(root);
    ASSERT_NE(state, nullptr) << "no load error shown";
    QTest::mouseClick(state->findChild<QPushButton*>(QStringLiteral("load-error-retry")), Qt::LeftButton);
    QCoreApplication::processEvents();
}

} // namespace vexlow::test

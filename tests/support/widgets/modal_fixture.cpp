/*
 * Handles modal dialogs from tests without blocking on exec(). whenModal polls by timer every 10
 * ms for up to 5 seconds until a modal widget is active. It then runs the action on it and arms a
 * rejection 5 seconds later. opensModal looks just once, 200 ms after the action starts.
 */
#include "support/widgets/modal_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

namespace vexlow::test {
namespace {

constexpr int kPollMs = 10;
constexpr int kGiveUpMs = 5000;

// A failed expectation inside `act` may leave the dialog open; end it so exec() returns.
void closeIfStillOpen(QWidget* dialog) {
    // The QPointer turns null if the dialog is deleted first, so the late check never reaches a
    // destroyed widget.
    QTimer::singleShot(kGiveUpMs, [dialog = QPointer<QWidget>(dialog)] {
        if (auto* open = qobject_cast<QDialog*>(dialog.data()); open && open->isVisible())
            open->reject();
    });
}

void poll(std::function<void(QWidget*)> act, std::shared_ptr<QElapsedTimer> clock) {
    QTimer::singleShot(kPollMs, [act = std::move(act), clock] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            act(dialog);
            closeIfStillOpen(dialog);
            return;
        }
        if (clock->elapsed() < kGiveUpMs)
            poll(act, clock);
    });
}

} // namespace

void whenModal(std::function<void(QWidget*)> act) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll(std::move(act), clock);
}

bool opensModal(const std::function<void()>& action) {
    constexpr int kLookMs = 200;
    bool opened = false;
    // Scheduled before the action so it still fires while an exec() started by the action is
    // blocking. The wait afterwards covers actions that return without one.
    QTimer::singleShot(kLookMs, [&opened] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    action();
    QTest::qWait(kLookMs + 100);
    return opened;
}

void pressKey(QWidget* dialog, int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

} // namespace vexlow::test

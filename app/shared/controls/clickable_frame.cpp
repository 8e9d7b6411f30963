/*
 * Turns a frame into a button: the constructor decides once whether it is clickable, and the
 * release, key and press() paths each emit clicked() only when it is.
 */
#include "shared/controls/clickable_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vexlow {

ClickableFrame::ClickableFrame(bool clickable, QWidget* parent) : QFrame(parent), m_clickable(clickable) {
    if (clickable) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
}

void ClickableFrame::press() {
    if (m_clickable)
        emit clicked();
}

void ClickableFrame::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only inside the frame, so pressing and then dragging off before letting go
    // gives no click.
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

void ClickableFrame::keyPressEvent(QKeyEvent* event) {
    const bool pressKey =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (m_clickable && pressKey) {
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace vexlow

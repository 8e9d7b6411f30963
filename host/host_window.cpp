/*
 * Implements the host window. The constructor sets up a margin-free layout, and setContent parents
 * the application view into it and makes it the focus proxy. Placement converts the screen's
 * logical work area to physical pixels for initialWindowRect and divides the result back. Each
 * activation event hands focus to the view.
 */
#include "host_window.h"

#include "window_geometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace vexlow::host {

HostWindow::HostWindow(const QString& title) {
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void HostWindow::setContent(QWidget* content) {
    m_content = content;
    content->setParent(this);
    layout()->addWidget(content);
    // Focus given to the window is forwarded to the view, so the view takes the keyboard on
    // activateWindow.
    setFocusProxy(content);
}

void HostWindow::placeOnPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        resize(kLogicalWindowSize);
        return;
    }
    // Qt works in logical pixels; do the arithmetic in physical pixels as the frame rule states it.
    const double ratio = screen->devicePixelRatio();
    const QRect logicalArea = screen->availableGeometry();
    // Example: at ratio 1.5 a logical area of 1920x1040 at 0,0 becomes 2880x1560, and
    // initialWindowRect receives a dpi of 144.
    const QRect physicalArea(logicalArea.topLeft() * ratio, logicalArea.size() * ratio);
    const QRect physical = initialWindowRect(physicalArea, 96.0 * ratio);
    // QSize and QPoint divided by a double round to the nearest integer, so the logical size can
    // differ from the physical one by a fraction of a pixel.
    resize(physical.size() / ratio);
    move(physical.topLeft() / ratio);
}

void HostWindow::bringToFront() {
    // Clearing only the minimised bit keeps a maximised or full-screen state while restoring the
    // window.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

bool HostWindow::event(QEvent* event) {
    // Focus is set before the base handler runs; if the view has been destroyed, the QPointer is
    // null and the step is skipped.
    if (event->type() == QEvent::WindowActivate && m_content)
        m_content->setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

} // namespace vexlow::host

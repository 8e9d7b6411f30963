#pragma once

#include <QObject>
#include <functional>

class QWindow;

namespace vexlow::host {

// Runs `work` once, from the event loop, after the window's first frame: Qt paints and flushes a widget
// window while handling its first expose, so work queued from there comes after the picture is up.
void afterFirstFrame(QWindow* window, std::function<void()> work);

} // namespace vexlow::host

#pragma once

#include "shared/controls/background_task.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QObject;

namespace vexlow {

class NoticeBar;
class PlatformServices;

// The steps every screen that saves a PDF shares once it knows the target file.

// Lays out and writes the document on a worker, so that a long one never freezes the window; `done` then
// runs on `receiver`'s thread with no value on success or the reason on failure (dropped when the receiver
// has gone). `render` must touch neither the database nor any widget.
void writePdfOffUiThread(QObject* receiver, std::function<QByteArray()> render, const QString& path,
                         WorkDone done);

// Shows "Report saved to " and the path in `bar`, with "Open" opening the file with the system's default
// application; when that fails the bar says why. Returns the text shown.
QString showReportSaved(NoticeBar* bar, PlatformServices& platform, const QString& path);

} // namespace vexlow

#pragma once

#include <QPoint>
#include <QString>

class QPainter;

namespace vexlow {

// Paints the status badge of `status` (as StatusBadge shows it) with its top-left corner at `topLeft`,
// for item delegates that cannot hold a widget.
void paintStatusBadge(QPainter* painter, const QPoint& topLeft, const QString& status);
// Height of a badge painted by paintStatusBadge.
int statusBadgeHeight();

} // namespace vexlow

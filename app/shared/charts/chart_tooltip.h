#pragma once

#include <QLabel>
#include <QPoint>

namespace vexlow {

// The charts' pop-up: white 9-point text on dark navy, shown beside the pointer while it rests on a bar
// or slice.
class ChartTooltip final : public QLabel {
    Q_OBJECT

public:
    explicit ChartTooltip(QWidget* owner);

    void showAt(const QPoint& globalPos, const QString& text);
};

} // namespace vexlow

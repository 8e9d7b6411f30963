#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>
#include <utility>

namespace vexlow {

// A legend entry: a 10 x 10 square of the colour, a 4-point gap and the label in grey 9-point text.
class VizLegendDot final : public QWidget {
    Q_OBJECT

public:
    VizLegendDot(const QColor& colour, const QString& label, QWidget* parent = nullptr);
};

using LegendItems = QList<std::pair<QColor, QString>>;

// The entries side by side, wrapping onto further lines when the row is too narrow for them.
QWidget* chartLegend(const LegendItems& items);

} // namespace vexlow

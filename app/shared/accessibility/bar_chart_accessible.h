#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace vexlow {

class BarChart;

// A bar chart as assistive technology sees it: a chart named by its summary, holding its table
// alternative, one object per bar (or group) read as "Emily Drummond: Base Pay £45,000, Employer NI
// £5,210, total £67,120", and its page buttons when it has them. The drawing itself is not shown: it is a
// heap of unnamed graphics.
class BarChartAccessible final : public QAccessibleWidget {
public:
    explicit BarChartAccessible(BarChart* chart);
    ~BarChartAccessible() override;
    Q_DISABLE_COPY_MOVE(BarChartAccessible)

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // The line read for bar (or group) `category`.
    QString categoryText(int category) const;

private:
    const BarChart* chart() const;
    QList<QWidget*> controls() const;
    QString valueText(double value) const;
    double total(int category) const;

    mutable QHash<int, QAccessible::Id> m_bars;
};

} // namespace vexlow

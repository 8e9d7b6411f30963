#include "shared/charts/chart_tooltip.h"

#include "shared/charts/chart_style.h"

namespace vexlow {

ChartTooltip::ChartTooltip(QWidget* owner) : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("chart-tooltip"));
    // Tooltips name employees, companies and projects: shown as typed, never read as markup.
    setTextFormat(Qt::PlainText);
    setFont(chartFont());
    setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border: none; padding: 4px 6px; }")
                      .arg(chart_colours::kTooltipBackground.name()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChartTooltip::showAt(const QPoint& globalPos, const QString& text) {
    setText(text);
    adjustSize();
    move(globalPos + QPoint(12, 12));
    show();
    raise();
}

} // namespace vexlow

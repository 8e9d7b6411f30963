/*
 * Maps cost components to their colours and amounts to short pound labels. It also gives the font,
 * the look and the label dedup that the charts apply.
 */
#include "shared/charts/chart_style.h"

#include <QChart>
#include <QHash>
#include <cmath>

namespace vexlow {

QColor componentColour(CostComponent component) {
    switch (component) {
    case CostComponent::BasePay:
        return chart_colours::kBasePay;
    case CostComponent::SspPaid:
        return chart_colours::kSspPaid;
    case CostComponent::EmployerNi:
        return chart_colours::kEmployerNi;
    case CostComponent::Pension:
        return chart_colours::kPension;
    case CostComponent::Holiday:
        return chart_colours::kHoliday;
    case CostComponent::Overheads:
        return chart_colours::kOverheads;
    }
    // Reached only for a value outside the listed components.
    return chart_colours::kBasePay;
}

QString fmtAxis(double value) {
    if (std::abs(value) >= 1'000'000)
        return QStringLiteral("£") + QString::number(value / 1'000'000, 'f', 1) + QLatin1Char('m');
    // The sign comes after the pound sign: -46,000 reads "£-46k".
    if (std::abs(value) >= 1'000)
        return QStringLiteral("£") + QString::number(value / 1'000, 'f', 0) + QLatin1Char('k');
    return QStringLiteral("£") + QString::number(value, 'f', 0);
}

QFont chartFont(bool bold) {
    QFont font;
    font.setPointSize(9);
    font.setBold(bold);
    return font;
}

void applyChartLook(QChart* chart) {
    chart->setBackgroundRoundness(0);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setBackgroundBrush(Qt::white);
    chart->setMargins(QMargins(4, 6, 4, 2));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
}

QStringList distinctLabels(const QStringList& labels) {
    QHash<QString, int> seen;
    QStringList result;
    result.reserve(labels.size());
    for (const QString& label : labels) {
        // seen[label]++ gives how many times the label came before, and the repeat gets that many
        // zero-width spaces. ["A", "B", "A", "A"] yields "A", "B", then "A" with one and "A" with
        // two, so each stays distinct.
        const int repeats = seen[label]++;
        result.append(label + QString(repeats, QChar(0x200B)));
    }
    return result;
}

} // namespace vexlow

#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace vexlow {

struct CostLine {
    QString label;
    double amount = 0.0;
};

// The standard breakdown of a cost: one row per line, amounts right-aligned in monospace, rows on
// alternating backgrounds, and the "TOTAL TRUE COST" row at the foot.
class CostBreakdownTable final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kAmountWidth = 100;

    CostBreakdownTable(const QList<CostLine>& lines, double total, QWidget* parent = nullptr);
};

} // namespace vexlow

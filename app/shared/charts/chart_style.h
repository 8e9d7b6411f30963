#pragma once

#include "core/reporting/chart_cost_entries.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QChart;

namespace vexlow {

// The colours the cost legends name, one per component wherever a cost is drawn.
namespace chart_colours {
inline const QColor kBasePay{0x00, 0x54, 0xA6};    // also employees in headcounts
inline const QColor kEmployerNi{0xD4, 0x86, 0x0A}; // also subcontractors in headcounts
inline const QColor kPension{0x2E, 0x7D, 0x32};
inline const QColor kHoliday{0x6A, 0x1B, 0x9A};
inline const QColor kOverheads{0xB7, 0x1C, 0x1C};
inline const QColor kSspPaid{0x00, 0x80, 0x80};
inline const QColor kTooltipBackground{0x0A, 0x24, 0x6A};
inline const QColor kUnpaidEstimate{0xF2, 0x8C, 0x28};
} // namespace chart_colours

// The colour of a cost component.
QColor componentColour(CostComponent component);

// An amount on a value axis: "£1.3m" from a million, "£46k" from a thousand, else "£950".
QString fmtAxis(double value);

// The 9-point face of axis labels and tooltips.
QFont chartFont(bool bold = false);

// The charts' common look: a plain white face without frame or title, no built-in legend (the panels draw
// their own), narrow margins.
void applyChartLook(QChart* chart);

// Category labels made distinct without changing how they read: a chart axis keeps only the first of equal
// labels, so a repeat gets invisible zero-width spaces appended.
QStringList distinctLabels(const QStringList& labels);

} // namespace vexlow

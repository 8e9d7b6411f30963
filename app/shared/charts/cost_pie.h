#pragma once

#include "core/reporting/chart_cost_entries.h"

#include <QList>

class QWidget;

namespace vexlow {

// A pie 260 x 260 of the cost components, each slice in its component's colour with its share in white
// bold on it, a small gap between slices and no hole.
QWidget* costPie(const QList<CostSlice>& slices);

} // namespace vexlow

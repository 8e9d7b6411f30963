#pragma once

#include "core/productive_time/productive_rate_lines.h"

#include <QWidget>

namespace vexlow {

// The "Per productive hour" group: the year from paid hours down to productive hours, what an hour costs
// on each, and the charge-out rate; the reason under them when a figure cannot be had. Each value label is
// named "productive-<key>" after its line.
class ProductiveHourGroup final : public QWidget {
    Q_OBJECT

public:
    ProductiveHourGroup(const ProductiveRate& rate, const ProductiveRateBasis& basis,
                        QWidget* parent = nullptr);
};

} // namespace vexlow

#pragma once

#include "core/reporting/compare_cost_entries.h"

#include <QList>
#include <QSet>

namespace vexlow {

// The employees chosen for the cost comparison: at most five, always presented in list order.
class CompareSelection {
public:
    static constexpr int kMaxSelected = 5;

    // Deselects a selected employee; selects another only while fewer than five are selected. False when
    // the click changed nothing.
    bool toggle(qint64 employeeId);
    bool contains(qint64 employeeId) const { return m_ids.contains(employeeId); }
    int size() const { return static_cast<int>(m_ids.size()); }
    bool isFull() const { return size() >= kMaxSelected; }
    // The selected entries in the order of `entries`, whatever the order of the clicks.
    QList<CmpEntry> inListOrder(const QList<CmpEntry>& entries) const;

private:
    QSet<qint64> m_ids;
};

} // namespace vexlow

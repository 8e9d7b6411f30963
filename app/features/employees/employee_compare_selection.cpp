/*
 * Removal is tried first, so a selected employee can always be deselected even when five are
 * chosen; inListOrder keeps the order of the given entries, and ids missing from them are left
 * out.
 */
#include "features/employees/employee_compare_selection.h"

namespace vexlow {

bool CompareSelection::toggle(qint64 employeeId) {
    if (m_ids.remove(employeeId))
        return true;
    if (isFull())
        return false;
    m_ids.insert(employeeId);
    return true;
}

QList<CmpEntry> CompareSelection::inListOrder(const QList<CmpEntry>& entries) const {
    QList<CmpEntry> selected;
    for (const CmpEntry& entry : entries) {
        if (m_ids.contains(entry.id))
            selected.append(entry);
    }
    return selected;
}

} // namespace vexlow

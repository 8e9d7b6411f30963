#pragma once

#include "core/employment/employee_save_service.h"

#include <QWidget>

namespace vexlow {

// One bonus line as typed: type, amount and frequency, and a button that removes the line.
class BonusEntryRow final : public QWidget {
    Q_OBJECT

public:
    // Compact rows fit a narrow form column.
    enum class Density { Regular, Compact };

    explicit BonusEntryRow(const BonusEntry& entry, Density density = Density::Regular,
                           QWidget* parent = nullptr);

    const BonusEntry& entry() const { return m_entry; }

signals:
    void changed(const BonusEntry& entry);
    void removeRequested();

private:
    BonusEntry m_entry;
};

} // namespace vexlow

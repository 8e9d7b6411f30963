#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace vexlow {

class DraftBinder;

// Step 4 "Bonuses": one row per bonus line of the draft and a button that appends a line.
class AddEmployeeStepBonuses final : public QWidget {
    Q_OBJECT

public:
    explicit AddEmployeeStepBonuses(DraftBinder& binder, QWidget* parent = nullptr);

private:
    void addLine();
    void removeLine(int index);
    void rebuildRows();

    DraftBinder& m_binder;
    QVBoxLayout* m_rows;
    QLabel* m_empty;
};

} // namespace vexlow

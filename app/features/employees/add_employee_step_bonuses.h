#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace vexlow {

class EmployeeBinder;

// Step 4 "Bonuses": one row per bonus line of the draft and a button that appends a line.
class AddEmployeeStepBonuses final : public QWidget {
    Q_OBJECT

public:
    explicit AddEmployeeStepBonuses(EmployeeBinder& binder, QWidget* parent = nullptr);

private:
    void addLine();
    void removeLine(int index);
    void rebuildRows();

    EmployeeBinder& m_binder;
    QVBoxLayout* m_rows;
    QLabel* m_empty;
};

} // namespace vexlow

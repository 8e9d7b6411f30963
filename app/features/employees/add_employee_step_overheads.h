#pragma once

#include <QWidget>

namespace vexlow {

class EmployeeBinder;

// Step 3 "Overheads": the employee's annual overhead costs and a note about them.
class AddEmployeeStepOverheads final : public QWidget {
    Q_OBJECT

public:
    explicit AddEmployeeStepOverheads(EmployeeBinder& binder, QWidget* parent = nullptr);
};

} // namespace vexlow

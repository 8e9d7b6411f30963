#pragma once

#include <QWidget>

namespace vexlow {

class AddEmployeePhotoPanel;
class EmployeeBinder;

// Step 1 "Personal": personal details beside the photo panel, then address, contact and emergency contact.
class AddEmployeeStepPersonal final : public QWidget {
    Q_OBJECT

public:
    AddEmployeeStepPersonal(EmployeeBinder& binder, AddEmployeePhotoPanel* photoPanel,
                            QWidget* parent = nullptr);
};

} // namespace vexlow

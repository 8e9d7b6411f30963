#pragma once

#include "core/models/company.h"

#include <QList>
#include <QWidget>

namespace vexlow {

class EmployeeBinder;
class FormRow;
class VxDropdown;

// Step 2 "Employment": role, pay, holiday, pension and NI, and recruitment. "Pay period" shows only for
// a salary and "Entitlement (days)" only for fixed days; both keep their values while hidden.
class AddEmployeeStepEmployment final : public QWidget {
    Q_OBJECT

public:
    AddEmployeeStepEmployment(EmployeeBinder& binder, const QList<Company>& companies,
                              QWidget* parent = nullptr);

private:
    QWidget* roleGroup(const QList<Company>& companies);
    QWidget* payGroup();
    QWidget* holidayGroup();
    QWidget* pensionGroup();
    QWidget* recruitmentGroup();
    VxDropdown* companyDropdown(const QList<Company>& companies);
    void refreshVisibility();

    EmployeeBinder& m_binder;
    FormRow* m_payPeriodRow = nullptr;
    FormRow* m_entitlementRow = nullptr;
};

} // namespace vexlow

#pragma once

#include "core/models/company.h"

#include <QList>
#include <QWidget>

namespace vexlow {

class AnnualPayField;
class EmployeeBinder;
class FormRow;
class VxDropdown;

// Step 2 "Employment": role, pay, holiday, pension and NI, and recruitment. "Pay period" shows only for
// a salary and "Entitlement (days)" only for fixed days; both keep their values while hidden. Under the
// pay rate stands its annual equivalent, following the pay terms as they are typed.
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
    void refreshAnnualPay();

    EmployeeBinder& m_binder;
    FormRow* m_payPeriodRow = nullptr;
    FormRow* m_entitlementRow = nullptr;
    AnnualPayField* m_annualPay = nullptr;
};

} // namespace vexlow

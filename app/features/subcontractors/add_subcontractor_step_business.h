#pragma once

#include <QWidget>

namespace vexlow {

class AddSubcontractorForm;
class FormRow;
class SubcontractorBinder;
class VxTextField;

// Step "Business": entity type, names and numbers, primary contact and address. The business name,
// company number, VAT number and NI number show only where the entity type and VAT registration call
// for them; hidden texts are kept and saved.
class AddSubcontractorStepBusiness final : public QWidget {
    Q_OBJECT

public:
    AddSubcontractorStepBusiness(SubcontractorBinder& binder, AddSubcontractorForm& form,
                                 QWidget* parent = nullptr);

    // Shows the rows the entity type and VAT registration call for.
    void refresh();

signals:
    // "VAT registered" was ticked or unticked; the form's VAT rate has changed with it.
    void vatRegistrationChanged();

private:
    AddSubcontractorForm& m_form;
    FormRow* m_businessName;
    FormRow* m_companyNumber;
    FormRow* m_vatNumber;
    FormRow* m_niNumber;
};

} // namespace vexlow

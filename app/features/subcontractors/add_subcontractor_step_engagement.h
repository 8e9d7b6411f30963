#pragma once

#include <QWidget>

namespace vexlow {

class AddSubcontractorForm;
class SubcontractorBinder;
class VxTextField;

// Step "Engagement": trade, rate type and amount, pay period and the VAT rate, which can be edited only
// while the subcontractor is VAT registered.
class AddSubcontractorStepEngagement final : public QWidget {
    Q_OBJECT

public:
    AddSubcontractorStepEngagement(SubcontractorBinder& binder, const AddSubcontractorForm& form,
                                   QWidget* parent = nullptr);

    // Shows the VAT rate the form holds, editable or not by the VAT registration.
    void refresh();

private:
    const AddSubcontractorForm& m_form;
    VxTextField* m_vatRate;
};

} // namespace vexlow

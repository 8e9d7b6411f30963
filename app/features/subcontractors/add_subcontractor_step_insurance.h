#pragma once

#include <QWidget>

namespace vexlow {

class AddSubcontractorForm;
class FormRow;
class SubcontractorBinder;

// Step "Insurance": public liability and professional indemnity cover, and the right-to-work check,
// whose date shows only while it is ticked.
class AddSubcontractorStepInsurance final : public QWidget {
    Q_OBJECT

public:
    AddSubcontractorStepInsurance(SubcontractorBinder& binder, const AddSubcontractorForm& form,
                                  QWidget* parent = nullptr);

    void refresh();

private:
    const AddSubcontractorForm& m_form;
    FormRow* m_dateVerified;
};

} // namespace vexlow

#pragma once

#include "core/models/company.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "features/employees/add_employee_form.h"
#include "features/employees/add_employee_photo_panel.h"
#include "shared/app_context.h"
#include "shared/controls/wizard_screen.h"

#include <functional>
#include <memory>
#include <optional>

namespace vexlow {

class EmployeeBinder;
class WizardReview;

// The full-window wizard that adds an employee, or edits one together with the current employment
// record at the active company: Personal, Employment, Overheads, Bonuses and Review. It closes its page
// after a successful save; a failed save keeps it open with everything typed.
class AddEmployeeScreen final : public WizardScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddEmployeeScreen)

public:
    using PhotoChooser = AddEmployeePhotoPanel::PhotoChooser;
    // Copies a chosen photo into the store's staging folder and returns the copy's path; runs off the
    // interface thread.
    using PhotoCopier = std::function<QString(const QString& sourcePath)>;

    // Edit mode when `employeeId` is given.
    explicit AddEmployeeScreen(const AppContext& context, std::optional<qint64> employeeId = std::nullopt,
                               QWidget* parent = nullptr);
    ~AddEmployeeScreen() override;

    bool isEditing() const { return m_editing; }
    // False until the form has been prefilled and replaces the busy indicator.
    bool isInitialised() const { return m_form.isInitialised(); }
    const EmployeeDraft& draft() const { return m_form.draft(); }

    // Replace the system's file-open dialog (once initialised) and the photo copy, e.g. in tests.
    void setPhotoChooser(PhotoChooser chooser);
    void setPhotoCopier(PhotoCopier copier);
    void pickPhoto();

private:
    void showForm(std::optional<qint64> employeeId);
    void initialise(std::optional<qint64> employeeId);
    void loadForEditing(qint64 employeeId, std::optional<qint64> activeCompanyId);
    QList<QWidget*> stepPages(const QList<Company>& companies);
    void markFields(int step) override;
    void prepareStep(int step) override;
    void writeForm() override;
    void writeRows(const EmployeeDraft& draft);

    AppContext m_context;
    bool m_editing;
    AddEmployeeForm m_form;
    std::unique_ptr<EmployeeBinder> m_binder;
    std::optional<Employee> m_employee;
    std::optional<EmploymentRecord> m_record;
    PhotoCopier m_photoCopier;
    AddEmployeePhotoPanel* m_photo = nullptr;
    WizardReview* m_review = nullptr;
};

} // namespace vexlow

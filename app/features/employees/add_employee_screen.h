#pragma once

#include "core/models/company.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "features/employees/add_employee_form.h"
#include "features/employees/add_employee_photo_panel.h"
#include "shared/app_context.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QStackedWidget;

namespace vexlow {

class AddEmployeeStepReview;
class DraftBinder;
class WizardNavigation;
class WizardSteps;

// The full-window wizard that adds an employee, or edits one together with the current employment
// record at the active company: Personal, Employment, Overheads, Bonuses and Review. It closes its page
// after a successful save; a failed save keeps it open with everything typed.
class AddEmployeeScreen final : public QWidget {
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
    int currentStep() const { return m_step; }
    bool isDirty() const { return m_form.isDirty(); }
    bool isSaving() const { return m_saving; }
    const EmployeeDraft& draft() const { return m_form.draft(); }

    // Replace the system's file-open dialog (once initialised) and the photo copy, e.g. in tests.
    void setPhotoChooser(PhotoChooser chooser);
    void setPhotoCopier(PhotoCopier copier);
    void pickPhoto();
    // Checks the current step as "Next →" does; marks failing fields and shows the notice.
    bool validateCurrentStep();
    // Checks the whole form; on failure shows the step concerned and the notice.
    bool validateAll();
    void save();

private:
    void showForm(std::optional<qint64> employeeId);
    void initialise(std::optional<qint64> employeeId);
    void loadForEditing(qint64 employeeId, std::optional<qint64> activeCompanyId);
    QWidget* titleBar() const;
    QWidget* stepPages(const QList<Company>& companies);
    void goToStep(int step);
    void refreshSaveButton();
    void writeRows(const EmployeeDraft& draft);
    void failSave(const QString& failure);
    void setSaving(bool saving);
    void showNotice(const QString& text, int durationMs);

    AppContext m_context;
    bool m_editing;
    AddEmployeeForm m_form;
    std::unique_ptr<DraftBinder> m_binder;
    std::optional<Employee> m_employee;
    std::optional<EmploymentRecord> m_record;
    bool m_saving = false;
    int m_step = 0;
    PhotoCopier m_photoCopier;
    QStackedWidget* m_body;
    WizardSteps* m_stepBar = nullptr;
    QStackedWidget* m_pages = nullptr;
    WizardNavigation* m_navigation = nullptr;
    QPushButton* m_saveButton = nullptr;
    AddEmployeePhotoPanel* m_photo = nullptr;
    AddEmployeeStepReview* m_review = nullptr;
};

} // namespace vexlow

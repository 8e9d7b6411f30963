/*
 * Runs the employee wizard. It first shows a busy indicator, and only after that has been painted
 * does showForm prefill the form and build the five step pages. A new employee is prefilled from
 * company defaults; an edited one from the stored employee and record. On save, writeForm
 * snapshots the draft and copies any newly chosen photo off the interface thread through the
 * replaceable copier. writeRows then hands the draft to EmployeeSaveService together with the
 * originally loaded employee and record.
 */
#include "features/employees/add_employee_screen.h"

#include "core/errors.h"
#include "core/files/photo_store.h"
#include "core/state/app_state.h"
#include "features/employees/add_employee_fields.h"
#include "features/employees/add_employee_queries.h"
#include "features/employees/add_employee_step_bonuses.h"
#include "features/employees/add_employee_step_employment.h"
#include "features/employees/add_employee_step_overheads.h"
#include "features/employees/add_employee_step_personal.h"
#include "features/employees/add_employee_step_review.h"
#include "shared/controls/background_task.h"
#include "shared/controls/busy_indicator.h"
#include "shared/controls/first_paint.h"
#include "shared/controls/wizard_review.h"

#include <QDebug>
#include <QFile>

namespace vexlow {

AddEmployeeScreen::AddEmployeeScreen(const AppContext& context, std::optional<qint64> employeeId,
                                     QWidget* parent)
    : WizardScreen(employeeId ? QStringLiteral("Edit Employee") : QStringLiteral("Add Employee"), m_form,
                   parent),
      m_context(context), m_editing(employeeId.has_value()),
      m_binder(std::make_unique<EmployeeBinder>(m_form.draft(), [this] { refreshSaveButton(); })),
      m_photoCopier(&PhotoStore::stagePhoto) {
    setObjectName(QStringLiteral("add-employee-screen"));
    QWidget* loading = busyIndicator(QStringLiteral("add-employee-loading"));
    showBusy(loading);
    // Until the form is prefilled the body is only the busy indicator, drawn before prefilling starts.
    afterFirstPaint(loading, [this, employeeId] { showForm(employeeId); });
}

AddEmployeeScreen::~AddEmployeeScreen() = default;

void AddEmployeeScreen::showForm(std::optional<qint64> employeeId) {
    // initialise must run before showSteps, because stepPages reads m_employee for the stored
    // photo path.
    initialise(employeeId);
    showSteps(QStringLiteral("add-employee-form"),
              {QStringLiteral("Personal"), QStringLiteral("Employment"), QStringLiteral("Overheads"),
               QStringLiteral("Bonuses"), QStringLiteral("Review")},
              stepPages(m_context.state.companies()), QStringLiteral("Save Employee"));
}

void AddEmployeeScreen::initialise(std::optional<qint64> employeeId) {
    const std::optional<Company>& active = m_context.state.activeCompany();
    const std::optional<qint64> activeCompanyId = active ? active->id : std::nullopt;
    if (employeeId) {
        loadForEditing(*employeeId, activeCompanyId);
        return;
    }
    // A new employee starts at the active company; with none active, the draft has no company and
    // no defaults are loaded.
    m_form.draft().companyId = activeCompanyId;
    if (!activeCompanyId)
        return;
    try {
        m_form.loadDefaults(m_context.state.getCompanyDefaults(*activeCompanyId));
    } catch (const std::exception& error) {
        // Defaults that cannot be read are only logged; the form still opens with its own starting
        // values.
        qWarning() << "Could not read company defaults:" << error.what();
    }
}

void AddEmployeeScreen::loadForEditing(qint64 employeeId, std::optional<qint64> activeCompanyId) {
    std::optional<EmployeeEditTarget> target;
    try {
        target =
            add_employee_queries::loadEmployeeEditTarget(m_context.database(), employeeId, activeCompanyId);
    } catch (const std::exception& error) {
        qWarning() << "Could not read employee" << employeeId << error.what();
    }
    if (!target) {
        // Still edited by id: saving then fails instead of adding someone new.
        Employee missing;
        missing.id = employeeId;
        target = EmployeeEditTarget{missing, std::nullopt, {}};
    }
    // m_employee and m_record keep what was loaded, and are later passed to the save service
    // alongside the draft.
    m_employee = target->employee;
    m_record = target->currentRecord;
    m_form.populateFields(target->employee, target->currentRecord);
    m_form.loadExistingBonuses(target->currentBonuses);
}

QList<QWidget*> AddEmployeeScreen::stepPages(const QList<Company>& companies) {
    // The panel edits the same draft as the steps, so a chosen or removed photo is saved along
    // with them.
    m_photo = new AddEmployeePhotoPanel(m_form.draft(), m_employee ? m_employee->photoPath : std::nullopt);
    connect(m_photo, &AddEmployeePhotoPanel::changed, this, &AddEmployeeScreen::refreshSaveButton);
    // The review sections are rebuilt from the draft each time the review refreshes, with the
    // company list captured by value.
    m_review = new WizardReview([this, companies] { return reviewSections(m_form.draft(), companies); });
    return {new AddEmployeeStepPersonal(*m_binder, m_photo),
            new AddEmployeeStepEmployment(*m_binder, companies), new AddEmployeeStepOverheads(*m_binder),
            new AddEmployeeStepBonuses(*m_binder), m_review};
}

void AddEmployeeScreen::setPhotoChooser(PhotoChooser chooser) {
    // m_photo exists only after showForm has built the pages, so this method and pickPhoto need
    // the screen to be initialised first.
    m_photo->setPhotoChooser(std::move(chooser));
}

void AddEmployeeScreen::pickPhoto() {
    m_photo->pickPhoto();
}

void AddEmployeeScreen::setPhotoCopier(PhotoCopier copier) {
    m_photoCopier = std::move(copier);
}

void AddEmployeeScreen::markFields(int step) {
    m_binder->validate(AddEmployeeForm::validatedFields(step));
}

void AddEmployeeScreen::prepareStep(int step) {
    // The review is recomputed only on arriving at it, so it shows every earlier step's latest
    // values.
    if (step == AddEmployeeForm::ReviewStep)
        m_review->refresh();
}

void AddEmployeeScreen::writeForm() {
    // What is saved is the form as it stood when the button was pressed.
    auto draft = std::make_shared<EmployeeDraft>(m_form.draft());
    // With no new photo, or one chosen and then removed, there is nothing to copy and the rows are
    // written at once.
    if (draft->photoRemoved || !draft->pendingPhoto) {
        writeRows(*draft);
        return;
    }
    // Copying a large photo would freeze the window, so it runs off the interface thread while "Saving…"
    // shows; the rows are written, and the copy moved in place, only once it has succeeded.
    runOffUiThread(
        this, [copy = m_photoCopier, draft] { draft->stagedPhoto = copy(*draft->pendingPhoto); },
        [this, draft](const std::optional<QString>& error) {
            // A failed copy stops the save before any row is written.
            if (error)
                failSave(QStringLiteral("Error saving: ") + *error);
            else
                writeRows(*draft);
        });
}

void AddEmployeeScreen::writeRows(const EmployeeDraft& draft) {
    QString failure;
    try {
        EmployeeSaveService::save(m_context.database(), draft, m_employee, m_record);
        finishSave();
        return;
    } catch (const VexlowError& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // A copy that was never moved in place belongs to no one.
    if (draft.stagedPhoto)
        QFile::remove(*draft.stagedPhoto);
    failSave(QStringLiteral("Error saving: ") + failure);
}

} // namespace vexlow

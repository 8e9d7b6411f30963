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
#include "shared/controls/notice_bar.h"
#include "shared/controls/page_header.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/vx_text_field.h"
#include "shared/controls/wizard_navigation.h"
#include "shared/controls/wizard_steps.h"
#include "shared/navigation/page_stack.h"

#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vexlow {

AddEmployeeScreen::AddEmployeeScreen(const AppContext& context, std::optional<qint64> employeeId,
                                     QWidget* parent)
    : QWidget(parent), m_context(context), m_editing(employeeId.has_value()),
      m_binder(std::make_unique<DraftBinder>(m_form.draft(), [this] { refreshSaveButton(); })),
      m_photoCopier(&PhotoStore::stagePhoto), m_body(new QStackedWidget) {
    setObjectName(QStringLiteral("add-employee-screen"));
    QWidget* loading = busyIndicator(QStringLiteral("add-employee-loading"));
    m_body->addWidget(loading);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar());
    layout->addWidget(m_body, 1);
    // Until the form is prefilled the body is only the busy indicator, drawn before prefilling starts.
    afterFirstPaint(loading, [this, employeeId] { showForm(employeeId); });
}

AddEmployeeScreen::~AddEmployeeScreen() = default;

void AddEmployeeScreen::showForm(std::optional<qint64> employeeId) {
    initialise(employeeId);

    const QList<Company> companies = m_context.state.companies();
    m_stepBar =
        new WizardSteps({QStringLiteral("Personal"), QStringLiteral("Employment"),
                         QStringLiteral("Overheads"), QStringLiteral("Bonuses"), QStringLiteral("Review")});
    m_navigation = new WizardNavigation(AddEmployeeForm::StepCount, QStringLiteral("Save Employee"));
    m_saveButton = m_navigation->findChild<QPushButton*>(QStringLiteral("wizard-save"));
    connect(m_stepBar, &WizardSteps::stepClicked, this, [this](int step) {
        if (!m_saving)
            goToStep(step);
    });
    connect(m_navigation, &WizardNavigation::cancelRequested, this, [this] { PageStack::close(this); });
    connect(m_navigation, &WizardNavigation::backRequested, this, [this] { goToStep(m_step - 1); });
    connect(m_navigation, &WizardNavigation::nextRequested, this, [this] {
        if (validateCurrentStep())
            goToStep(m_step + 1);
    });
    connect(m_navigation, &WizardNavigation::saveRequested, this, &AddEmployeeScreen::save);

    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("add-employee-form"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stepBar);
    layout->addWidget(stepPages(companies), 1);
    layout->addWidget(m_navigation);
    m_body->setCurrentIndex(m_body->addWidget(form));

    // The baseline is what the controls show, after they have taken the prefilled values.
    m_form.finishInitialising();
    goToStep(AddEmployeeForm::PersonalStep);
}

void AddEmployeeScreen::initialise(std::optional<qint64> employeeId) {
    const std::optional<Company>& active = m_context.state.activeCompany();
    const std::optional<qint64> activeCompanyId = active ? active->id : std::nullopt;
    if (employeeId) {
        loadForEditing(*employeeId, activeCompanyId);
        return;
    }
    m_form.draft().companyId = activeCompanyId;
    if (!activeCompanyId)
        return;
    try {
        m_form.loadDefaults(m_context.state.getCompanyDefaults(*activeCompanyId));
    } catch (const std::exception& error) {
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
    m_employee = target->employee;
    m_record = target->currentRecord;
    m_form.populateFields(target->employee, target->currentRecord);
    m_form.loadExistingBonuses(target->currentBonuses);
}

QWidget* AddEmployeeScreen::titleBar() const {
    auto* header = new PageHeader(
        m_editing ? QStringLiteral("Edit Employee") : QStringLiteral("Add Employee"), PageHeader::Look::Band);
    header->titleLabel()->setObjectName(QStringLiteral("page-title"));
    return header;
}

QWidget* AddEmployeeScreen::stepPages(const QList<Company>& companies) {
    m_photo = new AddEmployeePhotoPanel(m_form.draft(), m_employee ? m_employee->photoPath : std::nullopt);
    connect(m_photo, &AddEmployeePhotoPanel::changed, this, &AddEmployeeScreen::refreshSaveButton);
    m_review = new AddEmployeeStepReview(m_form.draft(), companies);

    m_pages = new QStackedWidget;
    m_pages->addWidget(verticalScrollPage(new AddEmployeeStepPersonal(*m_binder, m_photo)));
    m_pages->addWidget(verticalScrollPage(new AddEmployeeStepEmployment(*m_binder, companies)));
    m_pages->addWidget(verticalScrollPage(new AddEmployeeStepOverheads(*m_binder)));
    m_pages->addWidget(verticalScrollPage(new AddEmployeeStepBonuses(*m_binder)));
    m_pages->addWidget(verticalScrollPage(m_review));
    return m_pages;
}

void AddEmployeeScreen::setPhotoChooser(PhotoChooser chooser) {
    m_photo->setPhotoChooser(std::move(chooser));
}

void AddEmployeeScreen::pickPhoto() {
    m_photo->pickPhoto();
}

bool AddEmployeeScreen::validateCurrentStep() {
    for (EmployeeText field : AddEmployeeForm::validatedFields(m_step))
        m_binder->field(field)->validate();
    const std::optional<QString> notice = m_form.validateStep(m_step);
    if (notice)
        showNotice(*notice, NoticeBar::kStepMs);
    return !notice;
}

bool AddEmployeeScreen::validateAll() {
    const std::optional<FormIssue> issue = m_form.validateAll();
    if (!issue)
        return true;
    goToStep(issue->step);
    showNotice(issue->message, NoticeBar::kStandardMs);
    return false;
}

void AddEmployeeScreen::setPhotoCopier(PhotoCopier copier) {
    m_photoCopier = std::move(copier);
}

void AddEmployeeScreen::save() {
    if (m_saving || !m_form.isDirty() || !validateAll())
        return;
    setSaving(true);
    // What is saved is the form as it stood when the button was pressed.
    auto draft = std::make_shared<EmployeeDraft>(m_form.draft());
    if (draft->photoRemoved || !draft->pendingPhoto) {
        // "Saving…" is drawn before the rows are written, however long the database takes.
        m_navigation->repaint();
        writeRows(*draft);
        return;
    }
    // Copying a large photo would freeze the window, so it runs off the interface thread while "Saving…"
    // shows; the rows are written, and the copy moved in place, only once it has succeeded.
    runOffUiThread(
        this, [copy = m_photoCopier, draft] { draft->stagedPhoto = copy(*draft->pendingPhoto); },
        [this, draft](const std::optional<QString>& error) {
            if (error)
                failSave(*error);
            else
                writeRows(*draft);
        });
}

void AddEmployeeScreen::writeRows(const EmployeeDraft& draft) {
    QString failure;
    try {
        EmployeeSaveService::save(m_context.database(), draft, m_employee, m_record);
        PageStack::close(this);
        return;
    } catch (const VexlowError& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // A copy that was never moved in place belongs to no one.
    if (draft.stagedPhoto)
        QFile::remove(*draft.stagedPhoto);
    failSave(failure);
}

void AddEmployeeScreen::failSave(const QString& failure) {
    setSaving(false);
    showNotice(QStringLiteral("Error saving: ") + failure, NoticeBar::kStandardMs);
}

void AddEmployeeScreen::goToStep(int step) {
    m_step = qBound(0, step, AddEmployeeForm::StepCount - 1);
    if (m_step == AddEmployeeForm::ReviewStep)
        m_review->refresh();
    m_pages->setCurrentIndex(m_step);
    m_stepBar->setCurrentStep(m_step);
    m_navigation->setCurrentStep(m_step);
    refreshSaveButton();
}

void AddEmployeeScreen::refreshSaveButton() {
    // The navigation bar enables its buttons whenever it redraws; saving also needs a dirty form.
    if (m_saveButton)
        m_saveButton->setEnabled(!m_saving && m_form.isDirty());
}

void AddEmployeeScreen::setSaving(bool saving) {
    m_saving = saving;
    m_stepBar->setEnabled(!saving);
    m_navigation->setSaving(saving);
    refreshSaveButton();
}

void AddEmployeeScreen::showNotice(const QString& text, int durationMs) {
    NoticeBar::of(this)->show(text, durationMs);
}

} // namespace vexlow

#include "features/subcontractors/add_subcontractor_screen.h"

#include "core/errors.h"
#include "core/state/app_state.h"
#include "features/subcontractors/add_subcontractor_fields.h"
#include "features/subcontractors/add_subcontractor_queries.h"
#include "features/subcontractors/add_subcontractor_step_business.h"
#include "features/subcontractors/add_subcontractor_step_engagement.h"
#include "features/subcontractors/add_subcontractor_step_insurance.h"
#include "features/subcontractors/add_subcontractor_step_review.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/page_header.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/vx_text_field.h"
#include "shared/controls/wizard_navigation.h"
#include "shared/controls/wizard_steps.h"
#include "shared/navigation/page_stack.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vexlow {

AddSubcontractorScreen::AddSubcontractorScreen(const AppContext& context,
                                               std::optional<Subcontractor> subcontractor,
                                               std::optional<SubcontractorCompanyLink> currentLink,
                                               QWidget* parent)
    : QWidget(parent), m_context(context), m_subcontractor(std::move(subcontractor)),
      m_link(std::move(currentLink)),
      m_binder(std::make_unique<SubcontractorBinder>(m_form.draft(), [this] { refreshSaveButton(); })) {
    setObjectName(QStringLiteral("add-subcontractor-screen"));
    if (m_subcontractor)
        m_form.populate(*m_subcontractor, m_link);

    auto* header = new PageHeader(isEditing() ? QStringLiteral("Edit Subcontractor")
                                              : QStringLiteral("Add Subcontractor"),
                                  PageHeader::Look::Band);
    header->titleLabel()->setObjectName(QStringLiteral("page-title"));

    m_stepBar = new WizardSteps({QStringLiteral("Business"), QStringLiteral("Engagement"),
                                 QStringLiteral("Insurance"), QStringLiteral("Review")});
    m_navigation = new WizardNavigation(AddSubcontractorForm::StepCount, QStringLiteral("Save"));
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
    connect(m_navigation, &WizardNavigation::saveRequested, this, &AddSubcontractorScreen::save);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(m_stepBar);
    layout->addWidget(stepPages(), 1);
    layout->addWidget(m_navigation);

    // The baseline is taken once the controls show the prefilled values.
    m_form.finishInitialising();
    goToStep(AddSubcontractorForm::BusinessStep);
}

AddSubcontractorScreen::~AddSubcontractorScreen() = default;

QWidget* AddSubcontractorScreen::stepPages() {
    m_business = new AddSubcontractorStepBusiness(*m_binder, m_form);
    m_engagement = new AddSubcontractorStepEngagement(*m_binder, m_form);
    m_insurance = new AddSubcontractorStepInsurance(*m_binder, m_form);
    m_review = new AddSubcontractorStepReview(m_form.draft());
    connect(m_business, &AddSubcontractorStepBusiness::vatRegistrationChanged, this, [this] {
        m_engagement->refresh();
        refreshSaveButton();
    });

    m_pages = new QStackedWidget;
    m_pages->addWidget(verticalScrollPage(m_business));
    m_pages->addWidget(verticalScrollPage(m_engagement));
    m_pages->addWidget(verticalScrollPage(m_insurance));
    m_pages->addWidget(verticalScrollPage(m_review));
    return m_pages;
}

bool AddSubcontractorScreen::validateCurrentStep() {
    for (SubcontractorText field : m_form.validatedFields(m_step))
        if (VxTextField* control = m_binder->field(field))
            control->validate();
    const std::optional<QString> notice = m_form.validateStep(m_step);
    if (notice)
        showNotice(*notice, NoticeBar::kStepMs);
    return !notice;
}

bool AddSubcontractorScreen::validateAll() {
    const std::optional<SubcontractorFormIssue> issue = m_form.validateAll();
    if (!issue)
        return true;
    goToStep(issue->step);
    showNotice(issue->message, NoticeBar::kStandardMs);
    return false;
}

void AddSubcontractorScreen::save() {
    if (m_saving || !m_form.isDirty() || !validateAll())
        return;
    const std::optional<Company>& company = m_context.state.activeCompany();
    if (!company || !company->id) {
        // The engagement belongs to a company; without one there is nothing to attach it to.
        showNotice(QStringLiteral("Choose a company before saving a subcontractor."), NoticeBar::kStandardMs);
        return;
    }
    setSaving(true);
    // "Saving…" is drawn before the rows are written.
    m_navigation->repaint();
    try {
        add_subcontractor_queries::save(m_context.database(), m_form.draft(), m_subcontractor, m_link,
                                        *company->id);
    } catch (const std::exception& error) {
        qWarning() << "Subcontractor save failed:" << errorMessage(error);
        setSaving(false);
        showNotice(QStringLiteral("Could not save subcontractor. Please try again."), NoticeBar::kStandardMs);
        return;
    }
    PageStack::close(this);
}

void AddSubcontractorScreen::goToStep(int step) {
    m_step = qBound(0, step, AddSubcontractorForm::StepCount - 1);
    refreshSteps();
    m_pages->setCurrentIndex(m_step);
    m_stepBar->setCurrentStep(m_step);
    m_navigation->setCurrentStep(m_step);
    refreshSaveButton();
}

void AddSubcontractorScreen::refreshSteps() {
    m_business->refresh();
    m_engagement->refresh();
    m_insurance->refresh();
    if (m_step == AddSubcontractorForm::ReviewStep)
        m_review->refresh();
}

void AddSubcontractorScreen::refreshSaveButton() {
    // The navigation bar enables its buttons whenever it redraws; saving also needs a dirty form.
    if (m_saveButton)
        m_saveButton->setEnabled(!m_saving && m_form.isDirty());
}

void AddSubcontractorScreen::setSaving(bool saving) {
    m_saving = saving;
    m_stepBar->setEnabled(!saving);
    m_navigation->setSaving(saving);
    refreshSaveButton();
}

void AddSubcontractorScreen::showNotice(const QString& text, int durationMs) {
    NoticeBar::of(this)->show(text, durationMs);
}

} // namespace vexlow

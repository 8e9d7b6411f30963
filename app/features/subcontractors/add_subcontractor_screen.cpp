/*
 * Hosts the subcontractor wizard. The WizardScreen base drives the steps, and this class supplies
 * the four step pages, the field marking, the refresh before each step and the save. In edit mode,
 * the stored subcontractor and its current link prefill the form and are passed again to the save,
 * so the link history is kept. Saving needs an active company with an id. Failures are logged and
 * shown through failSave, and success goes to finishSave.
 */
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
#include "shared/controls/wizard_review.h"

#include <QDebug>

namespace vexlow {

AddSubcontractorScreen::AddSubcontractorScreen(const AppContext& context,
                                               std::optional<Subcontractor> subcontractor,
                                               std::optional<SubcontractorCompanyLink> currentLink,
                                               QWidget* parent)
    : WizardScreen(subcontractor ? QStringLiteral("Edit Subcontractor") : QStringLiteral("Add Subcontractor"),
                   m_form, parent),
      m_context(context), m_subcontractor(std::move(subcontractor)), m_link(std::move(currentLink)),
      m_binder(std::make_unique<SubcontractorBinder>(m_form.draft(), [this] { refreshSaveButton(); })) {
    setObjectName(QStringLiteral("add-subcontractor-screen"));
    // Fills the draft before stepPages() builds the pages for showSteps.
    if (m_subcontractor)
        m_form.populate(*m_subcontractor, m_link);
    showSteps(QStringLiteral("add-subcontractor-form"),
              {QStringLiteral("Business"), QStringLiteral("Engagement"), QStringLiteral("Insurance"),
               QStringLiteral("Review")},
              stepPages(), QStringLiteral("Save"));
}

AddSubcontractorScreen::~AddSubcontractorScreen() = default;

// Creates the pages in the same order as the step titles and AddSubcontractorForm's Step values,
// which the wizard relies on to match them.
QList<QWidget*> AddSubcontractorScreen::stepPages() {
    m_business = new AddSubcontractorStepBusiness(*m_binder, m_form);
    m_engagement = new AddSubcontractorStepEngagement(*m_binder, m_form);
    m_insurance = new AddSubcontractorStepInsurance(*m_binder, m_form);
    // Passes a callback instead of rows, so the review reads the draft as it is at each refresh.
    m_review = new WizardReview([this] {
        return QList<ReviewSection>{{QStringLiteral("Review"), subcontractorReviewRows(m_form.draft())}};
    });
    // Toggling VAT registration rewrites the VAT rate text, so the engagement page has to
    // redisplay it and the Save button has to be rechecked.
    connect(m_business, &AddSubcontractorStepBusiness::vatRegistrationChanged, this, [this] {
        m_engagement->refresh();
        refreshSaveButton();
    });
    return {m_business, m_engagement, m_insurance, m_review};
}

void AddSubcontractorScreen::markFields(int step) {
    // Marks only the fields that have a rule on that step, the same list that validateStep checks.
    m_binder->validate(m_form.validatedFields(step));
}

void AddSubcontractorScreen::prepareStep(int step) {
    // All three input pages are refreshed whatever the step, so each one shows changes made to the
    // draft elsewhere; the review is rebuilt only when it is about to appear.
    m_business->refresh();
    m_engagement->refresh();
    m_insurance->refresh();
    if (step == AddSubcontractorForm::ReviewStep)
        m_review->refresh();
}

bool AddSubcontractorScreen::readyToSave() {
    const std::optional<Company>& company = m_context.state.activeCompany();
    // Both the company and its id are required, because writeForm dereferences the id without
    // checking it.
    if (company && company->id)
        return true;
    // The engagement belongs to a company; without one there is nothing to attach it to.
    showNotice(QStringLiteral("Choose a company before saving a subcontractor."), NoticeBar::kStandardMs);
    return false;
}

void AddSubcontractorScreen::writeForm() {
    try {
        // Relies on readyToSave having found an active company with an id; save's default current
        // time becomes the effective date of any new link.
        add_subcontractor_queries::save(m_context.database(), m_form.draft(), m_subcontractor, m_link,
                                        *m_context.state.activeCompany()->id);
    } catch (const std::exception& error) {
        qWarning() << "Subcontractor save failed:" << errorMessage(error);
        failSave(QStringLiteral("Could not save subcontractor. Please try again."));
        return;
    }
    finishSave();
}

} // namespace vexlow

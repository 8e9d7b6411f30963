#pragma once

#include "core/models/subcontractor.h"
#include "core/models/subcontractor_company_link.h"
#include "features/subcontractors/add_subcontractor_form.h"
#include "shared/app_context.h"
#include "shared/controls/wizard_screen.h"

#include <memory>
#include <optional>

namespace vexlow {

class AddSubcontractorStepBusiness;
class AddSubcontractorStepEngagement;
class AddSubcontractorStepInsurance;
class SubcontractorBinder;
class WizardReview;

// The full-window wizard that adds a subcontractor, or edits one with its current engagement at the
// active company: Business, Engagement, Insurance and Review. It closes its page after a successful
// save; a failed save keeps it open with everything typed.
class AddSubcontractorScreen final : public WizardScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddSubcontractorScreen)

public:
    // Edit mode when `subcontractor` is given; `currentLink` may be absent even then.
    explicit AddSubcontractorScreen(const AppContext& context,
                                    std::optional<Subcontractor> subcontractor = std::nullopt,
                                    std::optional<SubcontractorCompanyLink> currentLink = std::nullopt,
                                    QWidget* parent = nullptr);
    ~AddSubcontractorScreen() override;

    bool isEditing() const { return m_subcontractor.has_value(); }
    const SubcontractorDraft& draft() const { return m_form.draft(); }

private:
    QList<QWidget*> stepPages();
    void markFields(int step) override;
    void prepareStep(int step) override;
    bool readyToSave() override;
    void writeForm() override;

    AppContext m_context;
    std::optional<Subcontractor> m_subcontractor;
    std::optional<SubcontractorCompanyLink> m_link;
    AddSubcontractorForm m_form;
    std::unique_ptr<SubcontractorBinder> m_binder;
    AddSubcontractorStepBusiness* m_business = nullptr;
    AddSubcontractorStepEngagement* m_engagement = nullptr;
    AddSubcontractorStepInsurance* m_insurance = nullptr;
    WizardReview* m_review = nullptr;
};

} // namespace vexlow

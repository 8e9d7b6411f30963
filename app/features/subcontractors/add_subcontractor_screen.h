#pragma once

#include "core/models/subcontractor.h"
#include "core/models/subcontractor_company_link.h"
#include "features/subcontractors/add_subcontractor_form.h"
#include "shared/app_context.h"

#include <QWidget>
#include <memory>
#include <optional>

class QPushButton;
class QStackedWidget;

namespace vexlow {

class AddSubcontractorStepBusiness;
class AddSubcontractorStepEngagement;
class AddSubcontractorStepInsurance;
class AddSubcontractorStepReview;
class SubcontractorBinder;
class WizardNavigation;
class WizardSteps;

// The full-window wizard that adds a subcontractor, or edits one with its current engagement at the
// active company: Business, Engagement, Insurance and Review. It closes its page after a successful
// save; a failed save keeps it open with everything typed.
class AddSubcontractorScreen final : public QWidget {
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
    int currentStep() const { return m_step; }
    bool isDirty() const { return m_form.isDirty(); }
    bool isSaving() const { return m_saving; }
    const SubcontractorDraft& draft() const { return m_form.draft(); }
    QPushButton* saveButton() const { return m_saveButton; }

    void goToStep(int step);
    // Checks the current step as "Next →" does; marks failing fields and shows the notice.
    bool validateCurrentStep();
    // Checks the whole form; on failure shows the step concerned and the notice.
    bool validateAll();
    void save();

private:
    QWidget* stepPages();
    void refreshSteps();
    void refreshSaveButton();
    void setSaving(bool saving);
    void showNotice(const QString& text, int durationMs);

    AppContext m_context;
    std::optional<Subcontractor> m_subcontractor;
    std::optional<SubcontractorCompanyLink> m_link;
    AddSubcontractorForm m_form;
    std::unique_ptr<SubcontractorBinder> m_binder;
    bool m_saving = false;
    int m_step = 0;
    WizardSteps* m_stepBar = nullptr;
    QStackedWidget* m_pages = nullptr;
    WizardNavigation* m_navigation = nullptr;
    QPushButton* m_saveButton = nullptr;
    AddSubcontractorStepBusiness* m_business = nullptr;
    AddSubcontractorStepEngagement* m_engagement = nullptr;
    AddSubcontractorStepInsurance* m_insurance = nullptr;
    AddSubcontractorStepReview* m_review = nullptr;
};

} // namespace vexlow

#pragma once

#include "core/models/subcontractor.h"
#include "core/models/subcontractor_company_link.h"
#include "features/subcontractors/subcontractor_draft.h"
#include "shared/controls/wizard_form.h"

#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// The state of the subcontractor wizard without its widgets: prefilling, the snapshot behind dirty
// tracking, the visibility of conditional fields and the checks run on "Next →" and before saving.
class AddSubcontractorForm final : public WizardForm {
public:
    enum Step { BusinessStep, EngagementStep, InsuranceStep, ReviewStep, StepCount };

    SubcontractorDraft& draft() { return m_draft; }
    const SubcontractorDraft& draft() const { return m_draft; }

    // Edit mode: the subcontractor and, when there is one, its current link to the active company.
    void populate(const Subcontractor& subcontractor, const std::optional<SubcontractorCompanyLink>& link);
    // Ticking "VAT registered" proposes the standard 20 %; unticking stores 0.
    void setVatRegistered(bool registered);

    QString snapshot() const override;

    // The message under a field on validation, empty when the text is fine (fields without a rule).
    static QString fieldError(SubcontractorText field, const QString& text);
    // The fields of `step` that carry a rule and are shown.
    QList<SubcontractorText> validatedFields(int step) const;
    std::optional<QString> validateStep(int step) const override;
    std::optional<FormIssue> validateAll() const override;

private:
    SubcontractorDraft m_draft;
};

} // namespace vexlow

#pragma once

#include "core/models/subcontractor.h"
#include "core/models/subcontractor_company_link.h"
#include "features/subcontractors/subcontractor_draft.h"

#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// Why the wizard cannot save, and the step (0-based) that shows it.
struct SubcontractorFormIssue {
    QString message;
    int step = 0;
};

// The state of the subcontractor wizard without its widgets: prefilling, the snapshot behind dirty
// tracking, the visibility of conditional fields and the checks run on "Next →" and before saving.
class AddSubcontractorForm {
public:
    enum Step { BusinessStep, EngagementStep, InsuranceStep, ReviewStep, StepCount };

    SubcontractorDraft& draft() { return m_draft; }
    const SubcontractorDraft& draft() const { return m_draft; }

    // Edit mode: the subcontractor and, when there is one, its current link to the active company.
    void populate(const Subcontractor& subcontractor, const std::optional<SubcontractorCompanyLink>& link);
    // Ticking "VAT registered" proposes the standard 20 %; unticking stores 0.
    void setVatRegistered(bool registered);
    // Takes the baseline snapshot; from here on a change makes the form dirty.
    void finishInitialising();
    bool isInitialised() const { return m_baseline.has_value(); }

    // Every value of the form as one compact JSON array.
    QString snapshot() const;
    bool isDirty() const;

    // The message under a field on validation, empty when the text is fine (fields without a rule).
    static QString fieldError(SubcontractorText field, const QString& text);
    // The fields of `step` that carry a rule and are shown.
    QList<SubcontractorText> validatedFields(int step) const;
    // The notice that keeps "Next →" on `step`, or none when the step may be left.
    std::optional<QString> validateStep(int step) const;
    // The first reason the whole form cannot be saved, or none.
    std::optional<SubcontractorFormIssue> validateAll() const;

private:
    SubcontractorDraft m_draft;
    std::optional<QString> m_baseline;
};

} // namespace vexlow

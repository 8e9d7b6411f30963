#pragma once

#include "core/employment/employee_save_service.h"
#include "core/models/bonus_line.h"
#include "core/models/company_defaults.h"
#include "shared/controls/wizard_form.h"

#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// The state of the add/edit employee wizard without its widgets: prefilling, the snapshot behind dirty
// tracking, and the checks run on "Next →" and before saving.
class AddEmployeeForm final : public WizardForm {
public:
    enum Step { PersonalStep, EmploymentStep, OverheadsStep, BonusesStep, ReviewStep, StepCount };

    // The built-in initial values: 40 hours, 5 days, 28 days' holiday, 3% pension, zero overheads.
    AddEmployeeForm();

    EmployeeDraft& draft() { return m_draft; }
    const EmployeeDraft& draft() const { return m_draft; }

    // Add mode: the company's current defaults, when it has any.
    void loadDefaults(const std::optional<CompanyDefaults>& defaults);
    // Edit mode: the employee and, when there is one, the current record at the active company.
    void populateFields(const Employee& employee, const std::optional<EmploymentRecord>& record);
    void loadExistingBonuses(const QList<BonusLine>& lines);

    QString snapshot() const override;

    // The message under a field on validation, empty when the text is fine (fields without a rule).
    static QString fieldError(EmployeeText field, const QString& text);
    // The fields of `step` that carry a rule.
    static QList<EmployeeText> validatedFields(int step);
    std::optional<QString> validateStep(int step) const override;
    std::optional<FormIssue> validateAll() const override;

private:
    std::optional<FormIssue> validateEmployment() const;

    EmployeeDraft m_draft;
};

} // namespace vexlow

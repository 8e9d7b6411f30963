#pragma once

#include "core/employment/employee_save_service.h"
#include "core/models/bonus_line.h"
#include "core/models/company_defaults.h"

#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// Why the form cannot be saved, and the step (0-based) that shows it.
struct FormIssue {
    QString message;
    int step = 0;
};

// The state of the add/edit employee wizard without its widgets: prefilling, the snapshot behind dirty
// tracking, and the checks run on "Next →" and before saving.
class AddEmployeeForm {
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
    // Takes the baseline snapshot; from here on a change makes the form dirty.
    void finishInitialising();
    bool isInitialised() const { return m_baseline.has_value(); }

    // Every value of the form as one compact JSON array.
    QString snapshot() const;
    bool isDirty() const;

    // The message under a field on validation, empty when the text is fine (fields without a rule).
    static QString fieldError(EmployeeText field, const QString& text);
    // The fields of `step` that carry a rule.
    static QList<EmployeeText> validatedFields(int step);
    // The notice that keeps "Next →" on `step`, or none when the step may be left.
    std::optional<QString> validateStep(int step) const;
    // The first reason the whole form cannot be saved, or none.
    std::optional<FormIssue> validateAll() const;

private:
    std::optional<FormIssue> validateEmployment() const;

    EmployeeDraft m_draft;
    std::optional<QString> m_baseline;
};

} // namespace vexlow

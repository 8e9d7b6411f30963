#pragma once

#include "core/employment/employee_save_service.h"
#include "core/models/company.h"

#include <QList>
#include <QWidget>
#include <utility>

class QVBoxLayout;

namespace vexlow {

// One titled group of the review: label/value rows.
struct ReviewSection {
    QString title;
    QList<std::pair<QString, QString>> rows;
};

// What the review step lists for `draft`, group by group.
QList<ReviewSection> reviewSections(const EmployeeDraft& draft, const QList<Company>& companies);

// Step 5 "Review": the draft read back, rebuilt each time the step is shown.
class AddEmployeeStepReview final : public QWidget {
    Q_OBJECT

public:
    AddEmployeeStepReview(const EmployeeDraft& draft, const QList<Company>& companies,
                          QWidget* parent = nullptr);

    void refresh();

private:
    const EmployeeDraft& m_draft;
    QList<Company> m_companies;
    QVBoxLayout* m_groups;
};

} // namespace vexlow

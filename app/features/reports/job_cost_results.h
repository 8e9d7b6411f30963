#pragma once

#include "core/reporting/job_cost_comparison.h"

#include <QWidget>

class QVBoxLayout;

namespace vexlow {

// The right side of the job comparison: the candidates side by side, cheapest first, with their warnings,
// the notes on CIS and VAT, and the break-even of each employee and subcontractor of the same trade; or a
// message saying what is missing.
class JobCostResults final : public QWidget {
    Q_OBJECT

public:
    explicit JobCostResults(QWidget* parent = nullptr);

    void showComparison(const JobCostComparison& comparison);
    void showMessage(const QString& message);

private:
    QWidget* candidateTable(const JobCostComparison& comparison) const;
    QWidget* breakEvens(const JobCostComparison& comparison) const;
    void replaceBody(QWidget* body);

    QVBoxLayout* m_layout;
    QWidget* m_body = nullptr;
};

} // namespace vexlow

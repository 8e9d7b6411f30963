#pragma once

#include "core/reporting/calculator_form.h"

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace vexlow {

class VxDropdown;

// The right column of the Calculator tab: "Show results as:" with the period and "Generate Report" over
// either the empty state or the breakdown of the result restated for the period.
class CalculatorResults final : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorResults(QWidget* parent = nullptr);

    // "weekly", "fortnightly", "monthly" or "annual".
    QString period() const { return m_period; }
    // Shows `result`: its breakdown for the period, its problem, or the empty state without either.
    void showResult(const CalculatorForm::Result& result);

signals:
    void periodChanged();
    void reportRequested();

private:
    QWidget* toolbar();
    QWidget* breakdown(const LabourCostBreakdown& annual) const;
    void replaceBody(QWidget* body);

    CalculatorForm::Result m_result;
    QString m_period = codes::kPeriodMonthly;
    QPushButton* m_report = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    QWidget* m_body = nullptr;
};

} // namespace vexlow

#pragma once

#include "core/models/company_defaults.h"
#include "core/models/quick_calculation.h"
#include "core/reporting/calculator_estimate.h"
#include "shared/app_context.h"

#include <QWidget>
#include <functional>

namespace vexlow {

class CalculatorFormColumn;
class CalculatorResults;
struct CalculatorForm;

// Makes the estimate document of the figures on screen; `origin` is the widget that asked, for dialogs
// and notices.
using EstimateHandler = std::function<void(QWidget* origin, const CalculatorEstimate& estimate)>;

// The Calculator tab: the form on the left, the true cost of its terms on the right, recalculated on
// every edit. It starts from the active company's defaults.
class CalculatorTab final : public QWidget {
    Q_OBJECT

public:
    CalculatorTab(const AppContext& context, EstimateHandler makeEstimate, QWidget* parent = nullptr);

    // Shows a saved calculation's terms and their cost; "Show results as:" stays as it is.
    void loadSaved(const QuickCalculation& saved);
    const CalculatorForm& form() const;

private:
    void recalculate();
    // The version of the active company's defaults in force; none without a company or on failure.
    std::optional<CompanyDefaults> companyDefaults() const;
    void loadCompanyDefaults();
    void reset();
    void save();
    void generateReport();
    std::optional<qint64> activeCompanyId() const;

    AppContext m_context;
    EstimateHandler m_makeEstimate;
    CalculatorFormColumn* m_form;
    CalculatorResults* m_results;
};

} // namespace vexlow

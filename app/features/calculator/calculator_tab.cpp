/*
 * Joins the calculator's form column and results column and carries out every action the two
 * raise. Each form edit, defaults load, saved-row load and reset ends in recalculate, which
 * evaluates the form and hands the result to both the results column and the save button. Changes
 * to the form are made on a copy of the current form, which is then set back whole. Saving and
 * report generation evaluate the form afresh and do nothing when it yields no annual figures.
 */
#include "features/calculator/calculator_tab.h"

#include "core/errors.h"
#include "core/productive_time/company_productive_time.h"
#include "core/state/app_state.h"
#include "features/calculator/calculator_form_column.h"
#include "features/calculator/calculator_queries.h"
#include "features/calculator/calculator_results.h"
#include "features/calculator/save_calculation_dialog.h"
#include "shared/controls/notice_bar.h"

#include <QFrame>
#include <QHBoxLayout>

namespace vexlow {
namespace {

// Gives the active company's name for the form column, or none when no company is active.
std::optional<QString> companyName(const AppState& state) {
    const std::optional<Company>& company = state.activeCompany();
    return company ? std::optional<QString>(company->name) : std::nullopt;
}

} // namespace

CalculatorTab::CalculatorTab(const AppContext& context, EstimateHandler makeEstimate, QWidget* parent)
    : QWidget(parent), m_context(context), m_makeEstimate(std::move(makeEstimate)),
      m_form(new CalculatorFormColumn(companyName(context.state))), m_results(new CalculatorResults) {
    setObjectName(QStringLiteral("calculator-tab"));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setObjectName(QStringLiteral("calculator-divider"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_form);
    layout->addWidget(divider);
    layout->addWidget(m_results, 1);

    connect(m_form, &CalculatorFormColumn::formEdited, this, &CalculatorTab::recalculate);
    connect(m_form, &CalculatorFormColumn::defaultsRequested, this, &CalculatorTab::loadCompanyDefaults);
    connect(m_form, &CalculatorFormColumn::resetRequested, this, &CalculatorTab::reset);
    connect(m_form, &CalculatorFormColumn::saveRequested, this, &CalculatorTab::save);
    connect(m_results, &CalculatorResults::reportRequested, this, &CalculatorTab::generateReport);
    // loadCompanyDefaults recalculates only when defaults were found, so this recalculate is what
    // fills the results column when there is no company or reading the defaults failed.
    loadCompanyDefaults();
    recalculate();
}

const CalculatorForm& CalculatorTab::form() const {
    return m_form->form();
}

std::optional<qint64> CalculatorTab::activeCompanyId() const {
    const std::optional<Company>& company = m_context.state.activeCompany();
    return company ? company->id : std::nullopt;
}

void CalculatorTab::recalculate() {
    const CalculatorForm::Result result = form().evaluate();
    m_results->showResult(result);
    // Save is offered only while the form yields annual figures, as with the report button in the
    // results column.
    m_form->setSaveEnabled(result.annual.has_value());
}

std::optional<CompanyDefaults> CalculatorTab::companyDefaults() const {
    const std::optional<qint64> companyId = activeCompanyId();
    if (!companyId)
        return std::nullopt;
    try {
        return m_context.state.getCompanyDefaults(*companyId);
    } catch (const std::exception& error) {
        // The form keeps what it shows; the defaults are a convenience.
        qWarning() << "Company defaults not loaded:" << errorMessage(error);
    }
    return std::nullopt;
}

void CalculatorTab::loadCompanyDefaults() {
    const std::optional<CompanyDefaults> defaults = companyDefaults();
    if (!defaults)
        return;
    // The SSP rate is shown even if the productive-time lookup below fails.
    m_form->showSspWeeklyRate(defaults->sspWeeklyRate);
    CalculatorForm filled = form();
    filled.applyDefaults(*defaults);
    // Productive time has its own try, so a failure there keeps the defaults applied above, and
    // the form is set either way.
    try {
        filled.applyProductiveTime(
            companyProductiveTime(m_context.database(), defaults->companyId, QDate::currentDate()));
    } catch (const std::exception& error) {
        qWarning() << "Productive time not loaded:" << errorMessage(error);
    }
    m_form->setForm(filled);
    recalculate();
}

void CalculatorTab::loadSaved(const QuickCalculation& saved) {
    // The loaded terms are the saved row's, not the company's, so the form stops following company
    // defaults.
    m_form->setUsesCompanyDefaults(false);
    CalculatorForm loaded = CalculatorForm::fromSaved(saved);
    // The productive-time state comes from the form currently shown, not from the saved row.
    loaded.takeProductiveTime(form());
    m_form->setForm(loaded);
    recalculate();
}

void CalculatorTab::reset() {
    // Works on a copy, so setForm receives the whole cleared form in one call.
    CalculatorForm cleared = form();
    cleared.reset();
    m_form->setForm(cleared);
    recalculate();
}

void CalculatorTab::save() {
    // Cancelling the label dialog stores nothing.
    const std::optional<CalculationLabel> label = askCalculationLabel(this);
    if (!label)
        return;
    // The figures are worked out again from the inputs, so what is stored matches them exactly.
    const CalculatorForm::Result result = form().evaluate();
    // If the form no longer evaluates, nothing is saved and no notice is shown.
    if (!result.annual)
        return;
    // The row records the active company's id, or none without a company, and the moment of
    // saving.
    const QuickCalculation row = form().toSaved(label->label, label->notes, activeCompanyId(), *result.annual,
                                                QDateTime::currentDateTime());
    try {
        calculator_queries::insertCalculation(m_context.database(), row);
    } catch (const std::exception& error) {
        // A failed insert is reported in the notice bar for the standard time, and the success
        // notice is skipped.
        NoticeBar::of(this)->show(QStringLiteral("Could not save calculation: ") + errorMessage(error),
                                  NoticeBar::kStandardMs);
        return;
    }
    NoticeBar::of(this)->show(QStringLiteral("Calculation saved"), NoticeBar::kShortMs);
}

void CalculatorTab::generateReport() {
    const CalculatorForm::Result result = form().evaluate();
    if (!result.annual)
        return;
    CalculatorEstimate estimate;
    // The company name stays unset when no company is active.
    if (const std::optional<Company>& company = m_context.state.activeCompany())
        estimate.companyName = company->displayName();
    estimate.inputSummary = form().inputSummary();
    // The period is read from the results column's dropdown, so the estimate matches the breakdown
    // on screen.
    estimate.period = m_results->period();
    estimate.annual = *result.annual;
    estimate.generatedAt = QDateTime::currentDateTime();
    m_makeEstimate(this, estimate);
}

} // namespace vexlow

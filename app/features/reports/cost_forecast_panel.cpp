/*
 * Builds the cost forecast panel and keeps it in step with its form. The constructor reads the
 * company's forecast basis once through load(). After that, each change of the date, the shared
 * rise, the minimum-wage tick or an employee's own rise in the table calls recompute().
 * recompute() builds a ForecastScenario, computes the forecast and hands it to the summary and the
 * table model, or shows a message instead. The Save PDF button is enabled only while a forecast is
 * held, and savePdf() writes a copy of that forecast on a worker.
 */
#include "features/reports/cost_forecast_panel.h"

#include "core/errors.h"
#include "core/forecast/forecast_texts.h"
#include "core/reporting/report_titles.h"
#include "core/state/app_state.h"
#include "features/reports/cost_forecast_summary.h"
#include "features/reports/cost_forecast_table_model.h"
#include "reports/pdf_fonts.h"
#include "reports/report_documents.h"
#include "reports/report_letterhead.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/pdf_save_flow.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/section_header.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_text_field.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kRaiseWidth = 70;
constexpr int kTableHeight = 360;
constexpr int kNameColumnWidth = 150;
constexpr int kRaiseColumnWidth = 64;
constexpr int kMoneyColumnWidth = 96;
// Put before the worker's error text in the notice shown when writing the PDF fails.
const QString kErrorPrefix = QStringLiteral("Error generating report: ");

// Every small explanatory label on the panel comes from here, so they all share the hint grey, the
// 11px size and word wrap.
QLabel* greyText(const char* name) {
    QLabel* label = plainLabel();
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px;").arg(AppTheme::cssColor(AppTheme::kHintGrey)));
    return label;
}

// Wide enough for the names and every amount side by side; a narrow panel scrolls the table sideways.
void setColumnWidths(QTableView* table) {
    // Interactive lets the user drag column edges, so the widths below are only starting sizes.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->setColumnWidth(CostForecastTableModel::NameColumn, kNameColumnWidth);
    table->setColumnWidth(CostForecastTableModel::JobTitleColumn, kNameColumnWidth);
    table->setColumnWidth(CostForecastTableModel::RaiseColumn, kRaiseColumnWidth);
    // Every column from Today to the last gets the money width, including the cause columns, the
    // on-date cost and the difference.
    for (int column = CostForecastTableModel::TodayColumn; column < CostForecastTableModel::kColumnCount;
         ++column)
        table->setColumnWidth(column, kMoneyColumnWidth);
}

} // namespace

CostForecastPanel::CostForecastPanel(const AppContext& context, qint64 companyId, PdfSaveChooser chooser,
                                     QWidget* parent)
    : QWidget(parent), m_context(context), m_companyId(companyId), m_chooser(std::move(chooser)),
      m_on(new VxDateField(forecast_scenario::nextSixthApril(QDate::currentDate()))),
      m_raise(new VxTextField(QStringLiteral("0"))),
      m_minimumWage(new VxCheckbox(false, QStringLiteral("Raise pay to the minimum wage of the date"))),
      m_rates(greyText("cost-forecast-rates")),
      m_minimumWageNote(greyText("cost-forecast-minimum-wage-note")), m_body(new QStackedWidget),
      m_message(new QLabel), m_summary(new CostForecastSummary), m_model(new CostForecastTableModel(this)),
      m_table(new QTableView) {
    setObjectName(QStringLiteral("cost-forecast-panel"));
    m_message->setObjectName(QStringLiteral("cost-forecast-message"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    // Page 0 is the message and page 1 the results. recompute() switches to the results by index
    // 1, so this order must hold.
    m_body->addWidget(m_message);
    m_body->addWidget(buildResults());

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The toolbar is built before recompute() runs because recompute() uses m_save, which
    // buildToolbar() sets.
    layout->addWidget(buildToolbar());
    layout->addWidget(buildForm());
    layout->addWidget(m_body, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(verticalScrollPage(content));
    // load() must come first, because recompute() reads m_basis, or m_loadError when the basis is
    // empty, to decide what to show.
    load();
    recompute();
}

QWidget* CostForecastPanel::buildToolbar() {
    auto* save = new ToolbarButton(
        QStringLiteral("Save PDF"), [this] { savePdf(); }, icons::document(), true);
    save->setObjectName(QStringLiteral("cost-forecast-save-pdf"));
    keyboard_shortcuts::bindButton(save, keyboard_shortcuts::print());
    m_save = save;
    auto* toolbar = new VxToolbar({save});
    toolbar->addStretch();
    return toolbar;
}

QWidget* CostForecastPanel::buildForm() {
    m_on->setObjectName(QStringLiteral("cost-forecast-on"));
    m_raise->setObjectName(QStringLiteral("cost-forecast-raise"));
    m_raise->setFieldWidth(kRaiseWidth);
    // This only hints the keyboard toward numbers; the text is still checked by parseRaise in
    // scenario().
    m_raise->setKeyboardHints(Qt::ImhFormattedNumbersOnly);
    m_minimumWage->setObjectName(QStringLiteral("cost-forecast-minimum-wage"));
    // Every control recomputes at once; there is no separate step to apply the form.
    connect(m_on, &VxDateField::dateChosen, this, &CostForecastPanel::recompute);
    connect(m_raise, &VxTextField::edited, this, &CostForecastPanel::recompute);
    connect(m_minimumWage, &QCheckBox::toggled, this, &CostForecastPanel::recompute);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(new FormRow(QStringLiteral("On"), m_on, false, FormRow::kCompactLabelWidth));
    layout->addWidget(new FormRow(QStringLiteral("Pay rise (%)"), m_raise, false, 90));
    layout->addStretch(1);
    return new FieldGroup(QStringLiteral("Forecast"), {row, m_minimumWage, m_rates, m_minimumWageNote});
}

QWidget* CostForecastPanel::buildResults() {
    m_table->setObjectName(QStringLiteral("cost-forecast-table"));
    m_table->setModel(m_model);
    setUpReadOnlyTable(m_table);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Edits start by double-click or a keypress, but the model flags only the Rise column as
    // editable, so only a rise can be typed.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setFocusPolicy(Qt::StrongFocus);
    m_table->setFixedHeight(kTableHeight);
    setColumnWidths(m_table);
    // Each recompute resets the model, so the starting widths are set again after every reset.
    connect(m_model, &QAbstractItemModel::modelReset, m_table, [this] { setColumnWidths(m_table); });
    // This is queued so that recompute(), which resets this model, runs after setData() has
    // returned to the view, not while the view is still committing the edit.
    connect(m_model, &CostForecastTableModel::employeeRaiseChanged, this,
            &CostForecastPanel::setEmployeeRaise, Qt::QueuedConnection);
    // A refused rise shows a notice and leaves the forecast as it was, since no recompute follows.
    connect(m_model, &CostForecastTableModel::raiseRefused, this,
            [this](const QString& problem) { NoticeBar::of(this)->show(problem, NoticeBar::kStandardMs); });

    auto* results = new QWidget;
    auto* layout = new QVBoxLayout(results);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_summary);
    layout->addWidget(new SectionHeader(QStringLiteral("Employees")));
    QLabel* hint = greyText("cost-forecast-hint");
    hint->setText(
        QStringLiteral("Double-click a rise to give that employee their own; clear it for everyone's."));
    layout->addWidget(hint);
    layout->addWidget(m_table);
    QLabel* method = greyText("cost-forecast-method");
    method->setText(forecast_texts::method());
    layout->addWidget(method);
    layout->addStretch(1);
    return results;
}

// A failure to read leaves the panel saying why in place of the forecast.
void CostForecastPanel::load() {
    // On failure m_basis stays empty, and recompute() takes that as the cue to show m_loadError.
    try {
        m_basis = loadForecastBasis(m_context.database(), m_companyId, QDateTime::currentDateTime());
    } catch (const VexlowError& error) {
        qWarning() << "Cost forecast not loaded:" << error.message();
        m_loadError = QStringLiteral("Could not load the company's costs: ") + error.message();
    }
}

// Reads the form into a scenario, or shows a problem and returns nothing. The date's problem wins
// over the raise's, so with an unusable date and a raise of "abc" only the date's problem is
// shown. It is called only after recompute() has checked m_basis, because it reads the basis's
// current time.
std::optional<ForecastScenario> CostForecastPanel::scenario() {
    QString raiseProblem;
    const std::optional<double> raise = forecast_scenario::parseRaise(m_raise->text(), &raiseProblem);
    QString problem = forecast_scenario::dateProblem(m_on->date().value_or(QDate()), m_basis->now.date());
    if (problem.isEmpty())
        problem = raiseProblem;
    if (!problem.isEmpty()) {
        showMessage(problem);
        return std::nullopt;
    }
    ForecastScenario scenario;
    scenario.on = *m_on->date();
    scenario.raisePct = *raise;
    // The per-employee rises set from the table are carried in every scenario, so they survive
    // changes to the date or the shared rise.
    scenario.employeeRaisePct = m_employeeRaises;
    scenario.upliftToMinimumWage = m_minimumWage->isChecked();
    return scenario;
}

void CostForecastPanel::recompute() {
    // The forecast is cleared and Save disabled first, so any early return below leaves nothing
    // stale to save.
    m_forecast.reset();
    m_save->setEnabled(false);
    if (!m_basis) {
        showMessage(m_loadError);
        return;
    }
    const std::optional<ForecastScenario> chosen = scenario();
    if (!chosen)
        return;
    try {
        m_forecast = computeForecast(*m_basis, *chosen);
    } catch (const VexlowError& error) {
        showMessage(error.message());
        return;
    }
    // A forecast with no employees is shown as a message rather than as empty tables.
    if (m_forecast->employees.isEmpty()) {
        showMessage(QStringLiteral("No active employees with a current pay record at this company."));
        return;
    }
    m_rates->setText(forecast_texts::rates(*m_forecast));
    m_rates->setVisible(true);
    m_minimumWageNote->setText(m_forecast->minimumWageNote);
    m_minimumWageNote->setVisible(!m_forecast->minimumWageNote.isEmpty());
    m_summary->showForecast(*m_forecast);
    m_model->setForecast(*m_forecast);
    m_body->setCurrentIndex(1);
    m_save->setEnabled(true);
}

// Also hides the rate and minimum-wage notes, so they never sit above a message that replaced the
// forecast they describe.
void CostForecastPanel::showMessage(const QString& message) {
    m_message->setText(message);
    m_rates->setVisible(false);
    m_minimumWageNote->setVisible(false);
    m_body->setCurrentWidget(m_message);
}

// An own rise replaces any earlier one for the same employee. A missing value removes it, so the
// employee falls back to the shared rise. Either way the whole forecast is worked out again.
void CostForecastPanel::setEmployeeRaise(qint64 employeeId, std::optional<double> raisePct) {
    if (raisePct)
        m_employeeRaises.insert(employeeId, *raisePct);
    else
        m_employeeRaises.remove(employeeId);
    recompute();
}

void CostForecastPanel::savePdf() {
    const std::optional<Company>& company = m_context.state.activeCompany();
    // Does nothing without a forecast or an active company, and an empty path from the chooser
    // ends it without writing.
    if (!m_forecast || !company)
        return;
    const QString title = report_titles::title(report_titles::kCostForecastId);
    const QString path =
        askPdfTarget(this, m_chooser, QStringLiteral("Save Report"),
                     pdf_target::suggestedFileName(title, QDateTime::currentMSecsSinceEpoch()));
    if (path.isEmpty())
        return;
    const PdfLetterhead letterhead = letterheadFor(*company, title);
    pdfFont(10); // the typeface is registered here, before the worker lays the pages out
    // The job captures the letterhead and a copy of the forecast by value, so a recompute while
    // the worker lays out pages does not change what is written.
    writePdfOffUiThread(
        this,
        [letterhead, forecast = *m_forecast] { return report_documents::costForecast(letterhead, forecast); },
        path,
        [this, path](const std::optional<QString>& error) {
            // When the worker finishes, this shows its error after kErrorPrefix, or the
            // saved-report notice for the path.
            if (error)
                NoticeBar::of(this)->show(kErrorPrefix + *error, NoticeBar::kDocumentMs);
            else
                showReportSaved(NoticeBar::of(this), m_context.platform, path);
        });
}

} // namespace vexlow

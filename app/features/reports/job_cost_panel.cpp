/*
 * Builds the job comparison panel: a fixed-width form on the left (toolbar, the work, the
 * candidates) and a JobCostResults area on the right. The constructor builds the form, then load()
 * reads the candidates, the stored VAT choice and the company's hours per day, and recompute()
 * runs once. After that, every change to the amount, unit, start date, VAT box or ticked
 * candidates calls recompute(). It clears the last comparison and disables Save PDF, then either
 * shows a message or stores a new comparison and enables Save. savePdf() writes only that stored
 * comparison, laying the pages out off the UI thread.
 */
#include "features/reports/job_cost_panel.h"

#include "core/errors.h"
#include "core/productive_time/job_cost_choices.h"
#include "core/reporting/report_titles.h"
#include "core/state/app_state.h"
#include "features/reports/job_cost_candidate_list.h"
#include "features/reports/job_cost_results.h"
#include "reports/pdf_fonts.h"
#include "reports/report_documents.h"
#include "reports/report_letterhead.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/pdf_save_flow.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace vexlow {
namespace {

constexpr int kFormWidth = 360;
constexpr int kAmountWidth = 80;
// Values of the unit drop-down; statedHours() compares the chosen value with kDays.
const QString kHours = QStringLiteral("hours");
const QString kDays = QStringLiteral("days");
// Put before the message of a failed PDF write in the notice bar.
const QString kErrorPrefix = QStringLiteral("Error generating report: ");

// A wrapping 11px label in the hint grey, for the notes under the form.
QLabel* greyText(const QString& text) {
    QLabel* label = plainLabel(text);
    label->setWordWrap(true);
    label->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px;").arg(AppTheme::cssColor(AppTheme::kHintGrey)));
    return label;
}

// Validator for the amount field: blank passes (recompute() still asks for the work), and anything
// else must parse as a finite number above 0. For example " 12.5 " passes, while "0" and "abc" get
// the message.
QString amountError(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return text.trimmed().isEmpty() || (ok && std::isfinite(value) && value > 0)
               ? QString()
               : QStringLiteral("Enter a number above 0");
}

} // namespace

// The form starts at 40 hours, today's date and VAT ticked; load() then replaces the VAT state
// with the stored choice. m_dayNote stays null until buildForm() creates it.
JobCostPanel::JobCostPanel(const AppContext& context, qint64 companyId, PdfSaveChooser chooser,
                           QWidget* parent)
    : QWidget(parent), m_context(context), m_companyId(companyId), m_chooser(std::move(chooser)),
      m_amount(new VxTextField(QStringLiteral("40"))),
      m_unit(new VxDropdown({{kHours, QStringLiteral("hours")}, {kDays, QStringLiteral("days")}}, kHours)),
      m_start(new VxDateField(QDate::currentDate())),
      m_vatReclaimed(new VxCheckbox(true, QStringLiteral("The company reclaims VAT"))), m_dayNote(nullptr),
      m_candidates(new JobCostCandidateList), m_results(new JobCostResults) {
    setObjectName(QStringLiteral("job-cost-panel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // buildForm() must run before load() and recompute(): it creates m_dayNote and, through
    // buildToolbar(), m_save, and both methods use them.
    layout->addWidget(buildForm());
    layout->addWidget(m_results, 1);
    // load() comes first so that recompute() sees the hours per day and the stored VAT choice.
    load();
    recompute();
}

QWidget* JobCostPanel::buildToolbar() {
    auto* save = new ToolbarButton(
        QStringLiteral("Save PDF"), [this] { savePdf(); }, icons::document(), true);
    save->setObjectName(QStringLiteral("job-cost-save-pdf"));
    keyboard_shortcuts::bindButton(save, keyboard_shortcuts::print());
    // Kept so that recompute() can enable Save only while a comparison exists.
    m_save = save;
    auto* toolbar = new VxToolbar({save});
    toolbar->addStretch();
    return toolbar;
}

QWidget* JobCostPanel::buildForm() {
    m_amount->setObjectName(QStringLiteral("job-cost-amount"));
    m_amount->setFieldWidth(kAmountWidth);
    m_amount->setKeyboardHints(Qt::ImhFormattedNumbersOnly);
    m_amount->setValidator(amountError);
    m_unit->setObjectName(QStringLiteral("job-cost-unit"));
    m_start->setObjectName(QStringLiteral("job-cost-start"));
    m_vatReclaimed->setObjectName(QStringLiteral("job-cost-vat-reclaimed"));
    auto* amountRow = new QWidget;
    auto* amountLayout = new QHBoxLayout(amountRow);
    amountLayout->setContentsMargins(0, 0, 0, 0);
    amountLayout->addWidget(m_amount);
    amountLayout->addWidget(m_unit);
    amountLayout->addStretch(1);
    // Starts empty; load() fills in the hours per day, or hides the note when reading fails.
    m_dayNote = greyText(QString());
    m_dayNote->setObjectName(QStringLiteral("job-cost-day-note"));

    // There is no compute button: each edit recomputes at once.
    connect(m_amount, &VxTextField::edited, this, &JobCostPanel::recompute);
    connect(m_unit, &VxDropdown::valueChosen, this, &JobCostPanel::recompute);
    connect(m_start, &VxDateField::dateChosen, this, &JobCostPanel::recompute);
    // A toggle is first stored for the company and then recomputed; load() blocks this signal
    // while it sets the stored value.
    connect(m_vatReclaimed, &QCheckBox::toggled, this, [this](bool reclaimed) {
        rememberVat(reclaimed);
        recompute();
    });
    connect(m_candidates, &JobCostCandidateList::changed, this, &JobCostPanel::recompute);

    auto* form = new QWidget;
    form->setFixedWidth(kFormWidth);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(buildToolbar());
    layout->addWidget(
        new FieldGroup(QStringLiteral("The Work"),
                       {new FormRow(QStringLiteral("Work"), amountRow),
                        new FormRow(QStringLiteral("Starts"), m_start), m_dayNote, m_vatReclaimed}));
    auto* candidates = new QWidget;
    auto* candidatesLayout = new QVBoxLayout(candidates);
    candidatesLayout->setContentsMargins(0, 0, 0, 0);
    candidatesLayout->addWidget(
        greyText(QStringLiteral("Tick the employees (one by one, or every holder of a job "
                                "title together) and the subcontractors to compare.")));
    candidatesLayout->addWidget(m_candidates, 1);
    // Stretch 1 gives the candidate list the rest of the form's height.
    layout->addWidget(new FieldGroup(QStringLiteral("Candidates"), {candidates}), 1);
    return form;
}

// A failure to read leaves the lists empty and says why in place of the comparison.
void JobCostPanel::load() {
    try {
        SqliteConnection& connection = m_context.database();
        m_candidates->setCandidates(job_cost_candidates::employees(connection, m_companyId),
                                    job_cost_candidates::subcontractors(connection, m_companyId));
        {
            // Without the blocker, setting the stored value would fire toggled, write the same
            // value back through rememberVat() and run recompute() before the hours per day are
            // read.
            const QSignalBlocker blocker(m_vatReclaimed);
            m_vatReclaimed->setChecked(job_cost_choices::vatReclaimed(connection, m_companyId));
        }
        // statedHours() multiplies days by this. If loading fails it stays 0, so any number of
        // days becomes 0 hours and recompute() asks for the work.
        m_hoursPerDay = report_data::companyHoursPerDay(connection, m_companyId);
        m_dayNote->setText(
            QStringLiteral("A day is %1 hours, the company's working day.").arg(m_hoursPerDay));
    } catch (const VexlowError& error) {
        qWarning() << "Job comparison not loaded:" << error.message();
        // The note would state no real hours, so it is hidden.
        m_dayNote->setVisible(false);
    }
}

// Hours for the work, or nullopt when the text does not parse, is not finite or is not above 0.
// For example 5 days at 7.5 hours per day gives 37.5 hours, and 5 hours gives 5.
std::optional<double> JobCostPanel::statedHours() const {
    bool ok = false;
    const double amount = m_amount->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(amount) || amount <= 0)
        return std::nullopt;
    return m_unit->selectedValue().toString() == kDays ? amount * m_hoursPerDay : amount;
}

void JobCostPanel::recompute() {
    // Cleared first, so comparison() and savePdf() never see a result that no longer matches the
    // form, whichever way this method returns.
    m_comparison.reset();
    m_save->setEnabled(false);
    // Shows or clears the field's error; a blank amount passes here but still gets the message
    // below.
    m_amount->validate();
    const std::optional<double> hours = statedHours();
    const ChosenCandidates chosen = m_candidates->chosen();
    // The <= 0 test also catches days counted at 0 hours per day.
    if (!hours || *hours <= 0) {
        m_results->showMessage(QStringLiteral("State the work in hours or days."));
        return;
    }
    if (chosen.isEmpty()) {
        m_results->showMessage(
            QStringLiteral("Tick the employees and subcontractors to compare for the work."));
        return;
    }
    const JobCostRequest request{m_companyId,
                                 *hours,
                                 m_start->date().value_or(QDate::currentDate()),
                                 chosen.employeeIds,
                                 chosen.jobTitles,
                                 chosen.subcontractorIds,
                                 m_vatReclaimed->isChecked()};
    try {
        m_comparison =
            report_data::compareJobCosts(m_context.database(), request, QDateTime::currentDateTime());
    } catch (const VexlowError& error) {
        m_results->showMessage(error.message());
        return;
    }
    m_results->showComparison(*m_comparison);
    m_save->setEnabled(true);
}

// A failed write only shows a notice; the box keeps its state and the comparison uses it.
void JobCostPanel::rememberVat(bool reclaimed) {
    try {
        job_cost_choices::setVatReclaimed(m_context.database(), m_companyId, reclaimed);
    } catch (const VexlowError& error) {
        NoticeBar::of(this)->show(QStringLiteral("Could not remember the VAT choice: ") + error.message(),
                                  NoticeBar::kStandardMs);
    }
}

void JobCostPanel::savePdf() {
    const std::optional<Company>& company = m_context.state.activeCompany();
    // Does nothing without a comparison or an active company, since both feed the document.
    if (!m_comparison || !company)
        return;
    const QString title = report_titles::title(report_titles::kJobCostId);
    const QString path =
        askPdfTarget(this, m_chooser, QStringLiteral("Save Report"),
                     pdf_target::suggestedFileName(title, QDateTime::currentMSecsSinceEpoch()));
    // An empty path means the user cancelled the save dialog.
    if (path.isEmpty())
        return;
    const PdfLetterhead letterhead = letterheadFor(*company, title);
    pdfFont(10); // the typeface is registered here, before the worker lays the pages out
    writePdfOffUiThread(
        this,
        [letterhead, comparison = *m_comparison, today = QDate::currentDate()] {
            return report_documents::jobCost(letterhead, comparison, today);
        },
        path,
        [this, path](const std::optional<QString>& error) {
            if (error)
                NoticeBar::of(this)->show(kErrorPrefix + *error, NoticeBar::kDocumentMs);
            else
                showReportSaved(NoticeBar::of(this), m_context.platform, path);
        });
}

} // namespace vexlow

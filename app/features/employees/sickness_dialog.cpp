/*
 * Builds the sickness dialog as a thin view over SicknessDialogForm. Each control's signal writes
 * one value into m_form and then calls refresh, which copies the whole form state back into every
 * control, including visibility, dropdown items and button states. The text fields get their
 * stored text before connectTextFields runs, so loading does not count as typing. save hands the
 * form to the connection: success accepts the dialog, while failure shows the error and scrolls it
 * into view.
 */
#include "features/employees/sickness_dialog.h"

#include "core/utils/number_format.h"
#include "features/employees/sickness_date_picks.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/form_row.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kDialogWidth = 580;
constexpr int kBodyHeight = 470;
constexpr int kNotesLines = 2;
// Border and padding of text fields in the style sheet, top and bottom together.
constexpr int kNotesChrome = 8;
constexpr int kNarrowFieldWidth = 120;
// Indexed by weekday - 1, so weekday 1 is Mon and weekday 7 is Sun.
const char* const kWeekdayLabels[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// A word-wrapped plain label with an object name and a theme text style, used for every text line
// of the form.
QLabel* textLabel(const QString& text, const char* objectName,
                  AppTheme::TextStyle style = AppTheme::TextStyle::BodySmall) {
    auto* label = plainLabel(text);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    AppTheme::setTextStyle(label, style);
    return label;
}

// A toggle drawn filled while on and outlined while off.
QPushButton* chip(const QString& label, const QString& objectName) {
    auto* button = new QPushButton(label);
    button->setObjectName(objectName);
    button->setCheckable(true);
    // Enter in a text field must not toggle a chip.
    button->setAutoDefault(false);
    // Follows toggled rather than clicked, so a chip checked by refresh is restyled too.
    QObject::connect(button, &QPushButton::toggled, button, [button](bool on) {
        AppTheme::setButtonKind(button, on ? AppTheme::ButtonKind::Filled : AppTheme::ButtonKind::Outlined);
    });
    return button;
}

// Digits and one decimal point: average earnings are never negative.
QString earningsInputPrefix(const QString& text) {
    // Keeps the longest leading run of digits with at most one point: "12.5a" gives "12.5",
    // "1.2.3" gives "1.2" and "-3" gives an empty string.
    static const QRegularExpression number(QStringLiteral("^\\d*\\.?\\d*"));
    return number.match(text).captured(0);
}

// The values are the form's basis codes; the texts are what the dropdown shows.
QList<VxDropdown::Item> basisItems() {
    return {{SicknessDialogForm::kStandard, QStringLiteral("Standard SSP rate for these dates")},
            {SicknessDialogForm::kEarnings, QStringLiteral("Average weekly earnings (lower rate)")},
            {SicknessDialogForm::kManual, QStringLiteral("Payroll-confirmed amount (override)")}};
}

// An amount confirmed by payroll is paid by definition.
QList<VxDropdown::Item> statusItems(const QString& basis) {
    QList<VxDropdown::Item> items;
    // With the manual basis only the paid status is offered, matching setBasis, which forces the
    // status to paid.
    if (basis != SicknessDialogForm::kManual)
        items.append({SicknessDialogForm::kEstimate, QStringLiteral("Estimate (not yet paid)")});
    items.append({SicknessDialogForm::kPaid, QStringLiteral("Payment confirmed")});
    return items;
}

QList<VxDropdown::Item> dayCountItems(int days) {
    QList<VxDropdown::Item> items;
    // Inclusive of both ends, so 5 qualifying days give the six choices 0 to 5.
    for (int count = 0; count <= days; ++count)
        items.append({count, QString::number(count)});
    return items;
}

// Shown only for the standard and earnings bases; refreshCost hides it for the manual basis.
QString basisNote(const QString& basis) {
    if (basis == SicknessDialogForm::kStandard)
        return QStringLiteral("Confirm average weekly earnings are at least £154.07 for 2026/27 (£125 for "
                              "2025/26). Otherwise choose Average weekly earnings.");
    return QStringLiteral("Use payroll average earnings from the relevant period, including linked "
                          "absences; not the basic hourly rate.");
}

} // namespace

SicknessDialog::SicknessDialog(SqliteConnection& connection, qint64 employeeId, qint64 companyId,
                               const std::optional<SicknessRecord>& stored, QWidget* parent)
    : DialogFrame({}, Look::Banded, parent), m_connection(connection), m_form(employeeId, companyId, stored) {
    setObjectName(QStringLiteral("sickness-dialog"));
    setTitle(m_form.isEdit() ? QStringLiteral("Edit sickness & SSP")
                             : QStringLiteral("Record sickness & SSP"));
    setFixedWidth(kDialogWidth);

    // The scroll area fills the banded body edge to edge; its content adds its own margins.
    body()->setContentsMargins(0, 0, 0, 0);
    body()->addWidget(buildBody(), 1);
    addButtons(QStringLiteral("Save sickness"));
    cancelButton()->setObjectName(QStringLiteral("sickness-cancel"));
    // Enter in the form must not trigger Cancel.
    cancelButton()->setAutoDefault(false);
    primaryButton()->setObjectName(QStringLiteral("sickness-save"));
    // Save goes through save, which checks canSave again and reports failures in the form.
    connect(this, &DialogFrame::primaryRequested, this, &SicknessDialog::save);

    // Stored texts are set before their signals are connected, so loading them leaves the form and
    // its fingerprint unchanged.
    m_amount->setText(m_form.amountText());
    m_earnings->setText(m_form.earningsText());
    m_notes->setPlainText(m_form.notesText());
    connectTextFields();
    // Fills every other control from the form, including the status items, which are only set in
    // refresh.
    refresh();
    m_start->setFocus();
}

bool SicknessDialog::run(SqliteConnection& connection, qint64 employeeId, qint64 companyId,
                         const std::optional<SicknessRecord>& stored, QWidget* parent) {
    // Lives on the stack for one modal run; Accepted is reached only through accept after a
    // successful save.
    SicknessDialog dialog(connection, employeeId, companyId, stored, parent);
    return dialog.exec() == QDialog::Accepted;
}

QWidget* SicknessDialog::buildBody() {
    m_start = new VxDateField;
    m_start->setObjectName(QStringLiteral("sickness-start"));
    // setStartDate may also move the end date; refresh shows that.
    connect(m_start, &VxDateField::dateChosen, this, [this](const QDate& date) {
        m_form.setStartDate(date);
        refresh();
    });
    m_end = new VxDateField;
    m_end->setObjectName(QStringLiteral("sickness-end"));
    connect(m_end, &VxDateField::dateChosen, this, [this](const QDate& date) {
        m_form.setEndDate(date);
        refresh();
    });

    // Built with its items at once because the basis choices never change.
    m_basis = new VxDropdown(basisItems(), m_form.basis());
    m_basis->setObjectName(QStringLiteral("sickness-basis"));
    connect(m_basis, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        m_form.setBasis(value.toString());
        refresh();
    });
    // Created empty: its items depend on the basis and are set in each refresh.
    m_status = new VxDropdown;
    m_status->setObjectName(QStringLiteral("sickness-status"));
    connect(m_status, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        m_form.setStatus(value.toString());
        refresh();
    });

    m_notes = new QPlainTextEdit;
    m_notes->setObjectName(QStringLiteral("sickness-notes"));
    m_notes->setTabChangesFocus(true);
    // Two text lines plus the document margin on both sides plus the field chrome: with a line
    // spacing of 16 and a margin of 4, 32 + 8 + 8 = 48 pixels.
    m_notes->setFixedHeight(kNotesLines * m_notes->fontMetrics().lineSpacing() +
                            qRound(2 * m_notes->document()->documentMargin()) + kNotesChrome);
    m_confirm =
        new VxCheckbox(false, QStringLiteral("I have checked the paid days, earnings basis, eligibility, "
                                             "linked absences and remaining entitlement."));
    m_confirm->setObjectName(QStringLiteral("sickness-confirm"));
    // refresh sets the same value back, which does not emit toggled again.
    connect(m_confirm, &QCheckBox::toggled, this, [this](bool ticked) {
        m_form.setConfirmed(ticked);
        refresh();
    });
    errorLine()->setObjectName(QStringLiteral("sickness-error"));
    // Bold label that states the qualifying day count.
    m_daysText = textLabel({}, "sickness-days", AppTheme::TextStyle::Label);

    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(12, 12, 12, 12);
    rows->setSpacing(8);
    rows->addWidget(new FormRow(QStringLiteral("First day absent"), m_start));
    rows->addWidget(new FormRow(QStringLiteral("Last day absent"), m_end));
    rows->addWidget(textLabel(
        QStringLiteral("Normal qualifying working days — check these for this employee:"), "weekdays-intro"));
    // The chips' checked state is set only by refresh, from the form's weekdays.
    rows->addWidget(buildWeekdayChips());
    rows->addWidget(m_daysText);
    rows->addWidget(new FormRow(QStringLiteral("Calculate cost using"), m_basis));
    // Also creates m_picksIntro and m_datePicks, so it must run before the two lines below add
    // them.
    rows->addWidget(buildSspDayRow());
    // Placed under the SSP day row rather than inside it, so the wrapping chips get the full
    // width.
    rows->addWidget(m_picksIntro);
    rows->addWidget(m_datePicks);
    // Creates m_amount and m_earnings, which the constructor fills after buildBody returns.
    rows->addWidget(buildCostRows());
    rows->addWidget(new FormRow(QStringLiteral("Record as"), m_status));
    rows->addWidget(new FormRow(QStringLiteral("Payroll reference / notes"), m_notes));
    rows->addWidget(m_confirm);
    rows->addWidget(errorLine());
    rows->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setFocusPolicy(Qt::NoFocus); // the controls inside take the focus, and scroll into view
    scroll->setObjectName(QStringLiteral("sickness-body"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    // One height for every state of the form, so the dialog does not jump while the user works.
    scroll->setMinimumHeight(kBodyHeight);
    // Kept so save can scroll the error line into view.
    m_body = scroll;
    return scroll;
}

QWidget* SicknessDialog::buildWeekdayChips() {
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (int weekday = 1; weekday <= 7; ++weekday) {
        QPushButton* button =
            chip(QLatin1String(kWeekdayLabels[weekday - 1]), QStringLiteral("weekday-%1").arg(weekday));
        // clicked is sent only for user actions, so refresh's setChecked does not feed back into
        // the form.
        connect(button, &QPushButton::clicked, this, [this, weekday](bool on) {
            m_form.setWeekday(weekday, on);
            refresh();
        });
        m_weekdayChips.append(button);
        row->addWidget(button);
    }
    row->addStretch(1);
    return strip;
}

QWidget* SicknessDialog::buildSspDayRow() {
    // Its items are set in refreshSspDays, once the day count is known.
    m_sspDayCount = new VxDropdown;
    m_sspDayCount->setObjectName(QStringLiteral("sickness-ssp-count"));
    m_sspDayCount->setFixedWidth(kNarrowFieldWidth);
    connect(m_sspDayCount, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        m_form.setSspDayCount(value.toInt());
        refresh();
    });
    // Takes the place of the dropdown while there are no qualifying days.
    m_noDaysReason = textLabel({}, "sickness-no-days");
    m_picksIntro =
        textLabel(QStringLiteral("The last qualifying days are selected. Adjust the paid dates if needed:"),
                  "picks-intro");
    m_datePicks = new SicknessDatePicks;
    // The picks report only user toggles, so showDates in refresh does not loop back here.
    connect(m_datePicks, &SicknessDatePicks::dateToggled, this, [this](const QDate& date, bool selected) {
        m_form.setSspDate(date, selected);
        refresh();
    });

    auto* control = new QWidget;
    auto* row = new QHBoxLayout(control);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_sspDayCount, 0, Qt::AlignLeft);
    // The reason takes the spare width; only one of the two widgets is visible at a time.
    row->addWidget(m_noDaysReason, 1);
    return new FormRow(QStringLiteral("SSP days to pay"), control);
}

QWidget* SicknessDialog::buildCostRows() {
    m_amount = new VxCurrencyField;
    m_amount->setObjectName(QStringLiteral("sickness-amount"));
    m_amount->setFieldWidth(kNarrowFieldWidth);
    // The whole row is shown or hidden, label included.
    m_amountRow = new FormRow(QStringLiteral("Actual SSP paid (£)"), m_amount);
    m_earnings = new VxTextField;
    m_earnings->setObjectName(QStringLiteral("sickness-earnings"));
    m_earnings->setFieldWidth(kNarrowFieldWidth);
    m_earnings->setKeyboardHints(Qt::ImhFormattedNumbersOnly);
    // Typed text is cut to a non-negative decimal before it reaches the form.
    m_earnings->setInputFilter(earningsInputPrefix);
    m_earningsRow = new FormRow(QStringLiteral("Average weekly earnings (£)"), m_earnings);
    m_rateText = textLabel({}, "sickness-rate");
    m_estimateText = textLabel({}, "sickness-estimate", AppTheme::TextStyle::Label);
    m_basisNote = textLabel({}, "sickness-basis-note", AppTheme::TextStyle::Caption);
    // Fixed guidance, shown with the other estimate texts for every basis but manual.
    m_waitingNote = textLabel(QStringLiteral("Before 6 April 2026: exclude unpaid waiting days. Check linked "
                                             "absences, remaining entitlement and transitional protection "
                                             "with payroll."),
                              "sickness-waiting-note", AppTheme::TextStyle::Caption);

    auto* section = new QWidget;
    auto* rows = new QVBoxLayout(section);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    // The order here is the on-screen order; refreshCost decides which are visible.
    const QList<QWidget*> widgets{m_amountRow,    m_rateText,  m_earningsRow,
                                  m_estimateText, m_basisNote, m_waitingNote};
    for (QWidget* widget : widgets)
        rows->addWidget(widget);
    return section;
}

// Every typed character is a change: the estimate and the save button follow at once.
void SicknessDialog::connectTextFields() {
    // Each change of the earnings text recomputes the estimate through setEarningsText.
    connect(m_earnings, &VxTextField::edited, this, [this](const QString& text) {
        m_form.setEarningsText(text);
        refresh();
    });
    // The amount only matters for the manual basis; canSave and save read it from the form.
    connect(m_amount, &VxTextField::edited, this, [this](const QString& text) {
        m_form.setAmountText(text);
        refresh();
    });
    // textChanged carries no text, so the current text is read from the editor.
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        m_form.setNotesText(m_notes->toPlainText());
        refresh();
    });
}

// Runs after every change and pushes the complete form state into the controls, so no control
// keeps a state of its own.
void SicknessDialog::refresh() {
    m_start->setDate(m_form.startDate());
    m_end->setDate(m_form.endDate());
    for (int weekday = 1; weekday <= 7; ++weekday)
        m_weekdayChips.at(weekday - 1)->setChecked(m_form.weekdays().contains(weekday));
    // Shows 0 while the dates are missing or give no qualifying days.
    m_daysText->setText(QStringLiteral("%1 qualifying working days in this absence").arg(m_form.days()));
    m_basis->setSelectedValue(m_form.basis());
    refreshSspDays();
    refreshCost();
    // Rebuilt on each refresh because switching to the manual basis removes the estimate status;
    // the current status is selected after the items exist.
    m_status->setItems(statusItems(m_form.basis()));
    m_status->setSelectedValue(m_form.status());
    m_confirm->setChecked(m_form.isConfirmed());
    showError(m_form.errorMessage());
    // While saving, Cancel is disabled and Save is relabelled; canSave also returns false then.
    cancelButton()->setEnabled(!m_form.isSaving());
    primaryButton()->setText(m_form.isSaving() ? QStringLiteral("Saving…") : QStringLiteral("Save sickness"));
    primaryButton()->setEnabled(m_form.canSave());
}

void SicknessDialog::refreshSspDays() {
    // Without a qualifying day the count dropdown gives way to the reason text.
    const bool hasDays = m_form.days() >= 1;
    // Starts at -1, so the first refresh always fills the items; later they are rebuilt only when
    // the day count changes.
    if (m_offeredDayCount != m_form.days()) {
        m_offeredDayCount = m_form.days();
        m_sspDayCount->setItems(dayCountItems(m_form.days()));
    }
    // The count follows the selected dates, so toggling single dates updates the number shown.
    m_sspDayCount->setSelectedValue(static_cast<int>(m_form.selectedDates().size()));
    m_sspDayCount->setVisible(hasDays);
    m_noDaysReason->setText(m_form.noDaysReason());
    m_noDaysReason->setVisible(!hasDays);

    // The form decides whether individual dates can be picked; hidden picks are not updated.
    const bool picks = m_form.offersDatePicks();
    m_picksIntro->setVisible(picks);
    m_datePicks->setVisible(picks);
    if (picks)
        m_datePicks->showDates(m_form.qualifyingDates(), m_form.selectedDates());
}

void SicknessDialog::refreshCost() {
    const QString& basis = m_form.basis();
    // Manual shows only the amount row; earnings adds the earnings row to the rate, estimate and
    // notes; standard shows those without the earnings row.
    const bool manual = basis == SicknessDialogForm::kManual;
    m_amountRow->setVisible(manual);
    m_rateText->setVisible(!manual);
    m_earningsRow->setVisible(basis == SicknessDialogForm::kEarnings);
    m_estimateText->setVisible(!manual);
    m_basisNote->setVisible(!manual);
    m_waitingNote->setVisible(!manual);
    // The texts of hidden rows are left as they were.
    if (manual)
        return;
    m_rateText->setText(m_form.rateDescription());
    const std::optional<double>& estimate = m_form.estimate();
    // An empty estimate means the service could not calculate one, for example while the earnings
    // text is unreadable.
    m_estimateText->setText(estimate ? QStringLiteral("Estimated SSP: £") + groupedNumber(*estimate)
                                     : QStringLiteral("Check dates and earnings to calculate the cost."));
    m_basisNote->setText(basisNote(basis));
}

void SicknessDialog::save() {
    // A request while saving or with an incomplete form does nothing.
    if (!m_form.canSave())
        return;
    if (m_form.save(m_connection)) {
        accept();
        return;
    }
    // Shows the form's error message and re-enables the buttons after the failed save.
    refresh();
    // The message stands at the foot of the form, which may be scrolled out of sight. Queued behind
    // the layout request of the message, so the scroll range already includes it.
    QMetaObject::invokeMethod(
        this, [this] { m_body->ensureWidgetVisible(errorLine()); }, Qt::QueuedConnection);
}

} // namespace vexlow

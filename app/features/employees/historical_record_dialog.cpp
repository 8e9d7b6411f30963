/*
 * Builds the dialog that back-fills or corrects a past pay version. form() creates the fields, and
 * fillFrom() seeds them from the edited version, the current version or defaults. save() validates
 * the fields and dates before buildRecord() assembles the version handed back through result().
 * Terms outside the form are copied from the base version, or from fixed standard terms when there
 * is none. A saved version is never marked current.
 */
#include "features/employees/historical_record_dialog.h"

#include "core/models/stored_codes.h"
#include "core/utils/number_format.h"

#include "shared/controls/busy_button.h"
#include "shared/controls/form_row.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"

#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// These defaults seed the fields when there is no base version, and buildRecord falls back to them
// when a field's text does not parse.
constexpr double kDefaultHours = 40;
constexpr double kDefaultWorkingDays = 5;
constexpr double kDefaultMultiplier = 1.5;
const QString kSalary = codes::kPaySalary;

// The longest leading part of `text` that reads as a plain decimal number.
QString decimalPrefix(const QString& text) {
    // The pattern is anchored at the start and every part is optional, so it always matches.
    // "12.5x" gives "12.5", "1.2.3" gives "1.2", and text starting with a letter gives no digits
    // at all.
    static const QRegularExpression kDecimal(QStringLiteral("^\\d*(\\.\\d*)?"));
    return kDecimal.match(text).captured(0);
}

std::optional<double> parsed(const QString& text) {
    bool ok = false;
    // Surrounding spaces are trimmed before parsing; text that does not read as a number gives no
    // value rather than zero.
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

VxTextField* numericField(const char* name, const QString& text) {
    auto* field = new VxTextField;
    field->setObjectName(QLatin1String(name));
    // With decimalPrefix as the input filter, the text is cut to its leading digits and at most
    // one point, so no minus sign can be entered.
    field->setInputFilter(decimalPrefix);
    field->setKeyboardHints(Qt::ImhFormattedNumbersOnly);
    field->setText(text);
    return field;
}

VxTextField::Validator numberCheck(bool (*accepts)(double), const QString& message) {
    // An empty message means valid; text that does not parse fails with the same message as a
    // value the check rejects.
    return [accepts, message](const QString& text) {
        const std::optional<double> value = parsed(text);
        return value && accepts(*value) ? QString() : message;
    };
}

// The terms the form does not show, for a version added without a current one to copy them from.
EmploymentRecord standardTerms() {
    // Used only when adding with no current version; buildRecord then overwrites the job, pay and
    // date fields.
    EmploymentRecord record;
    record.holidayEntitlement = 28;
    record.holidayCalcMethod = codes::kHolidayFixedDays;
    record.employerPensionPct = 3;
    record.pensionBasis = codes::kPensionQualifying;
    return record;
}

QLabel* greyText(const QString& text, int pixelSize) {
    auto* label = plainLabel(text);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #444444; font-size: %1px;").arg(pixelSize));
    return label;
}

// A drop-down showing no choice (a stored value it does not offer) reports the fallback.
QString chosenOr(const VxDropdown* dropdown, const QString& fallback) {
    const QString value = dropdown->selectedValue().toString();
    return value.isEmpty() ? fallback : value;
}

QDateTime midnight(const QDate& date) {
    // Dates are stored at midnight so that a version's day carries no time of its own.
    return QDateTime(date, QTime(0, 0));
}

} // namespace

HistoricalRecordDialog::HistoricalRecordDialog(Setup setup, QWidget* parent)
    : DialogFrame(setup.recordToEdit ? QStringLiteral("Edit Historical Pay Record")
                                     : QStringLiteral("Add Historical Pay Record"),
                  Look::Banded, parent),
      m_setup(std::move(setup)) {
    setObjectName(QStringLiteral("historical-record-dialog"));
    setFixedWidth(kWidth);
    setMaximumHeight(kMaxHeight);

    body()->setContentsMargins(0, 0, 0, 0);
    body()->addWidget(form(), 1);
    addButtons(isEditMode() ? QStringLiteral("Save Changes") : QStringLiteral("Save Record"));
    primaryButton()->setObjectName(QStringLiteral("dialog-save"));
    connect(this, &DialogFrame::primaryRequested, this, &HistoricalRecordDialog::save);
    // Filled last, once form() has created every field that fillFrom writes to.
    fillFrom(baseRecord());
}

const std::optional<EmploymentRecord>& HistoricalRecordDialog::baseRecord() const {
    // When adding without a current version this is empty, and fillFrom and buildRecord fall back
    // to defaults.
    return isEditMode() ? m_setup.recordToEdit : m_setup.currentRecord;
}

QWidget* HistoricalRecordDialog::form() {
    m_jobTitle = new VxTextField;
    m_jobTitle->setObjectName(QStringLiteral("job-title"));
    m_jobTitle->setValidator([](const QString& text) {
        return text.trimmed().isEmpty() ? QStringLiteral("Required") : QString();
    });
    m_payType = new VxDropdown({{codes::kPayHourly, QStringLiteral("Hourly")},
                                {kSalary, QStringLiteral("Salary")},
                                {codes::kPayDayRate, QStringLiteral("Day rate")}});
    m_payType->setObjectName(QStringLiteral("pay-type"));
    m_payRate = new VxCurrencyField;
    m_payRate->setObjectName(QStringLiteral("pay-rate"));
    m_payRate->setValidator(
        numberCheck([](double value) { return value > 0; }, QStringLiteral("Enter a valid rate")));
    m_payPeriod = new VxDropdown({{codes::kPeriodWeekly, QStringLiteral("Weekly")},
                                  {codes::kPeriodFortnightly, QStringLiteral("Fortnightly")},
                                  {codes::kPeriodMonthly, QStringLiteral("Monthly")},
                                  {codes::kPeriodAnnual, QStringLiteral("Annual")}});
    m_payPeriod->setObjectName(QStringLiteral("pay-period"));
    // Hours and working days have no validator: an empty or unreadable entry is saved as the
    // default 40 or 5.
    m_hours = numericField("hours", {});
    m_workingDays = numericField("working-days", {});
    m_overtimeHours = numericField("overtime-hours", {});
    m_overtimeHours->setValidator(
        numberCheck([](double value) { return value >= 0; }, QStringLiteral("Enter zero or more")));
    m_overtimeMultiplier = numericField("overtime-multiplier", {});
    m_overtimeMultiplier->setValidator(
        numberCheck([](double value) { return value > 0; }, QStringLiteral("Enter a valid multiplier")));
    m_effectiveDate = new VxDateField;
    m_effectiveDate->setObjectName(QStringLiteral("effective-date"));
    m_toDate = new VxDateField;
    m_toDate->setObjectName(QStringLiteral("to-date"));
    // Clearable because the end date is optional; a cleared field saves a version with no end
    // date.
    m_toDate->setClearable(true);
    m_payPeriodRow = new FormRow(QStringLiteral("Pay period"), m_payPeriod);
    // The pay period matters only for salaried pay, so its row shows just while Salary is chosen;
    // fillFrom sets the same visibility itself after seeding the pay type.
    connect(m_payType, &VxDropdown::valueChosen, this,
            [this](const QVariant& type) { m_payPeriodRow->setVisible(type.toString() == kSalary); });

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(greyText(isEditMode() ? QStringLiteral("Update this past pay rate. The current active "
                                                             "record is not affected.")
                                            : QStringLiteral("Back-fill a past pay rate. Does not affect the "
                                                             "current active record."),
                               11));
    const QList<QWidget*> rows{
        new FormRow(QStringLiteral("Job title"), m_jobTitle, true),
        new FormRow(QStringLiteral("Pay type"), m_payType),
        new FormRow(QStringLiteral("Pay rate"), m_payRate, true),
        m_payPeriodRow,
        new FormRow(QStringLiteral("Hours/week"), m_hours),
        new FormRow(QStringLiteral("Working days/week"), m_workingDays),
        new FormRow(QStringLiteral("Regular overtime hrs/week"), m_overtimeHours),
        new FormRow(QStringLiteral("Overtime multiplier"), m_overtimeMultiplier),
        divider,
        new FormRow(QStringLiteral("Pay effective from"), m_effectiveDate, true),
        new FormRow(QStringLiteral("To date"), m_toDate),
    };
    for (QWidget* row : rows)
        layout->addWidget(row);
    layout->addWidget(greyText(QStringLiteral("Leave \"To date\" blank if the end date is unknown."), 10));
    layout->addStretch(1);
    return body;
}

void HistoricalRecordDialog::fillFrom(const std::optional<EmploymentRecord>& base) {
    // The rate starts at 0.00 in both modes. Edit mode overwrites it below, while an added version
    // never copies the current version's rate.
    m_payRate->setText(QStringLiteral("0.00"));
    m_payType->setSelectedValue(base ? base->payType : QString(codes::kPayHourly));
    m_payPeriod->setSelectedValue(base ? base->payPeriod : QString(codes::kPeriodMonthly));
    m_hours->setText(plainDecimal(base ? base->contractedHoursPerWeek : kDefaultHours));
    m_workingDays->setText(plainDecimal(base ? base->workingDaysPerWeek : kDefaultWorkingDays));
    m_overtimeHours->setText(plainDecimal(base ? base->regularOvertimeHoursPerWeek : 0));
    // A base version with no multiplier still shows 1.5.
    m_overtimeMultiplier->setText(
        plainDecimal(base ? base->overtimeRateMultiplier.value_or(kDefaultMultiplier) : kDefaultMultiplier));
    m_payPeriodRow->setVisible(m_payType->selectedValue().toString() == kSalary);
    if (base)
        m_jobTitle->setText(base->jobTitle);
    // Adding stops here and leaves both dates empty, so the user must pick the effective date.
    if (!isEditMode())
        return;
    const EmploymentRecord& edited = *m_setup.recordToEdit;
    m_payRate->setText(QString::number(edited.payRate, 'f', 2));
    m_effectiveDate->setDate(edited.effectiveDate.date());
    // An open-ended version leaves To date empty.
    m_toDate->setDate(edited.endDate ? std::optional<QDate>(edited.endDate->date()) : std::nullopt);
}

bool HistoricalRecordDialog::validateFields() {
    bool valid = true;
    // Every field is validated even after one fails, so each shows its own message. Putting
    // validate() before && keeps it from being skipped.
    for (VxTextField* field : {m_jobTitle, m_payRate, m_overtimeHours, m_overtimeMultiplier})
        valid = field->validate() && valid;
    return valid;
}

void HistoricalRecordDialog::showNotice(const QString& text) {
    NoticeBar::of(this)->show(text, NoticeBar::kStandardMs);
}

void HistoricalRecordDialog::save() {
    if (!validateFields())
        return;
    // Dates are checked only after the fields pass, and a missing or reversed date is reported by
    // a notice rather than at a field.
    if (!m_effectiveDate->date()) {
        showNotice(QStringLiteral("Pay effective from date is required."));
        return;
    }
    // An end on the same day as the start is allowed; only an earlier end is refused.
    if (m_toDate->date() && *m_toDate->date() < *m_effectiveDate->date()) {
        showNotice(QStringLiteral("To date cannot be before the effective date."));
        return;
    }
    m_result = buildRecord();
    accept();
}

EmploymentRecord HistoricalRecordDialog::buildRecord() const {
    // The terms the form does not show come from the base version unchanged.
    EmploymentRecord record = baseRecord().value_or(standardTerms());
    // Resetting the id matters when adding. There the base is the current version, and keeping its
    // id would make the new version carry the current one's id.
    record.id = isEditMode() ? m_setup.recordToEdit->id : std::nullopt;
    record.employeeId = m_setup.employeeId;
    record.companyId = m_setup.companyId;
    // Always false: a historical version is never current, whatever the base version was.
    record.isCurrent = false;
    record.jobTitle = m_jobTitle->text().trimmed();
    record.payType = chosenOr(m_payType, codes::kPayHourly);
    // The fallbacks only matter for fields that save() does not validate, since validated fields
    // already parse.
    record.payRate = parsed(m_payRate->text()).value_or(0);
    record.payPeriod = chosenOr(m_payPeriod, codes::kPeriodMonthly);
    record.contractedHoursPerWeek = parsed(m_hours->text()).value_or(kDefaultHours);
    record.workingDaysPerWeek = parsed(m_workingDays->text()).value_or(kDefaultWorkingDays);
    record.regularOvertimeHoursPerWeek = parsed(m_overtimeHours->text()).value_or(0);
    record.overtimeRateMultiplier = parsed(m_overtimeMultiplier->text()).value_or(kDefaultMultiplier);
    record.effectiveDate = midnight(*m_effectiveDate->date());
    record.endDate = m_toDate->date() ? std::optional<QDateTime>(midnight(*m_toDate->date())) : std::nullopt;
    // An added version starts on its effective date; an edited one keeps its stored start date
    // even if its effective date moves.
    record.startDate = isEditMode() ? m_setup.recordToEdit->startDate : record.effectiveDate;
    return record;
}

std::optional<EmploymentRecord> HistoricalRecordDialog::ask(Setup setup, QWidget* parent) {
    HistoricalRecordDialog dialog(std::move(setup), parent);
    // Cancelling or closing the dialog gives no version, so the caller has nothing to store.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.result();
}

} // namespace vexlow

/*
 * Holds the sickness form's state apart from any widget and derives everything the dialog shows
 * from it. Dates are kept as QDate and turned into UTC-midnight QDateTime only for
 * SicknessService, whose exceptions become empty results or messages. Changes to the range or
 * weekdays go through followRangeChange, which recomputes the qualifying dates and refills or
 * prunes the selection; the setters that affect cost end in refreshEstimate. canSave compares a
 * fingerprint of every editable field with the one taken at construction, so an unchanged form
 * cannot be saved.
 */
#include "features/employees/sickness_dialog_form.h"

#include "core/errors.h"
#include "core/models/stored_codes.h"
#include "core/sickness/sickness_service.h"
#include "core/utils/number_format.h"

#include <QStringList>
#include <QTimeZone>
#include <algorithm>
#include <limits>
#include <set>

namespace vexlow {
namespace {

const QString kLegacy = codes::kBasisLegacy;

// UTC midnight has no offset, so date() gives back the same calendar day.
QDateTime ruleDate(const QDate& date) {
    return QDateTime(date, QTime(0, 0), QTimeZone::utc());
}

QList<QDateTime> ruleDates(const QList<QDate>& dates) {
    QList<QDateTime> converted;
    converted.reserve(dates.size());
    for (const QDate& date : dates)
        converted.append(ruleDate(date));
    return converted;
}

QList<QDate> calendarDates(const QList<QDateTime>& dates) {
    QList<QDate> converted;
    converted.reserve(dates.size());
    for (const QDateTime& date : dates)
        converted.append(date.date());
    // Sorted, so selections loaded from a record match the order of the qualifying dates.
    std::sort(converted.begin(), converted.end());
    return converted;
}

std::optional<double> readNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QList<QDate> qualifyingBetween(const std::optional<QDate>& start, const std::optional<QDate>& end,
                               const Weekdays& weekdays) {
    if (!start || !end)
        return {};
    // A range the service rejects shows as no qualifying days instead of an error.
    try {
        return calendarDates(SicknessService::qualifyingDates(ruleDate(*start), ruleDate(*end), weekdays));
    } catch (const InvalidArgumentError&) {
        return {};
    }
}

// Records stored before bases existed open as the basis that fits them now.
QString basisOnOpening(const SicknessRecord& record) {
    // For a legacy record the status decides: paid opens as manual, anything else as earnings.
    if (record.calculationBasis != kLegacy)
        return record.calculationBasis;
    return record.status == SicknessDialogForm::kPaid ? SicknessDialogForm::kManual
                                                      : SicknessDialogForm::kEarnings;
}

// Empty for a missing date, so the fingerprint still has a fixed number of fields.
QString dateKey(const std::optional<QDate>& date) {
    return date ? date->toString(Qt::ISODate) : QString();
}

} // namespace

SicknessDialogForm::SicknessDialogForm(qint64 employeeId, qint64 companyId,
                                       const std::optional<SicknessRecord>& stored)
    : m_employeeId(employeeId), m_companyId(companyId) {
    if (stored)
        loadStored(*stored);
    // Taken after loading, so the baseline is the opened state and canSave needs at least one
    // change.
    refreshEstimate();
    m_baseline = fingerprint();
}

void SicknessDialogForm::loadStored(const SicknessRecord& record) {
    m_recordId = record.id;
    m_start = record.startDate.date();
    m_end = record.endDate.date();
    m_weekdays = record.qualifyingWeekdays;
    m_earningsText =
        record.averageWeeklyEarnings ? shortestDecimal(*record.averageWeeklyEarnings) : QString();
    m_amountText = QString::number(record.amount, 'f', 2);
    m_notesText = record.notes;
    m_status = record.status;
    m_basis = basisOnOpening(record);
    m_qualifying = qualifyingBetween(m_start, m_end, m_weekdays);
    // Stored dates win; without them an unpaid record selects every qualifying day and a paid one
    // selects none.
    if (record.sspDates)
        m_selected = calendarDates(*record.sspDates);
    else if (m_status != kPaid)
        m_selected = m_qualifying;
    // True also when both lists are empty, so later range changes select all new qualifying days.
    m_allDaysSelected = m_selected.size() == m_qualifying.size();
}

void SicknessDialogForm::setStartDate(const QDate& date) {
    m_start = date;
    // The end follows a new start when it is missing or earlier, so the range stays valid.
    if (!m_end || *m_end < date)
        m_end = date;
    followRangeChange();
}

void SicknessDialogForm::setEndDate(const QDate& date) {
    m_end = date;
    followRangeChange();
}

void SicknessDialogForm::setWeekday(int weekday, bool included) {
    if (included)
        m_weekdays.insert(weekday);
    else
        m_weekdays.erase(weekday);
    followRangeChange();
}

void SicknessDialogForm::setEarningsText(const QString& text) {
    m_earningsText = text;
    refreshEstimate();
}

void SicknessDialogForm::setAmountText(const QString& text) {
    m_amountText = text;
}

void SicknessDialogForm::setNotesText(const QString& text) {
    m_notesText = text;
}

void SicknessDialogForm::setStatus(const QString& status) {
    m_status = status;
}

void SicknessDialogForm::setBasis(const QString& basis) {
    m_basis = basis;
    if (basis == kManual)
        m_status = kPaid;
    refreshEstimate();
}

void SicknessDialogForm::setSspDayCount(int count) {
    // Keeps the last `kept` qualifying days: with 5 days and a count of 2, mid(3) selects the
    // final two dates.
    const int kept = std::clamp(count, 0, days());
    m_selected = m_qualifying.mid(days() - kept);
    m_allDaysSelected = kept == days();
    refreshEstimate();
}

void SicknessDialogForm::setSspDate(const QDate& date, bool selected) {
    // Removing first prevents duplicates; a date outside the qualifying days is never added.
    m_selected.removeAll(date);
    if (selected && m_qualifying.contains(date))
        m_selected.append(date);
    std::sort(m_selected.begin(), m_selected.end());
    m_allDaysSelected = m_selected.size() == days();
    refreshEstimate();
}

void SicknessDialogForm::setConfirmed(bool confirmed) {
    m_confirmed = confirmed;
}

void SicknessDialogForm::followRangeChange() {
    m_qualifying = qualifyingBetween(m_start, m_end, m_weekdays);
    // A full selection follows the new range; a partial one only loses dates that no longer
    // qualify and never gains any.
    if (m_allDaysSelected) {
        m_selected = m_qualifying;
    } else {
        m_selected.removeIf([this](const QDate& date) { return !m_qualifying.contains(date); });
    }
    refreshEstimate();
}

void SicknessDialogForm::refreshEstimate() {
    m_estimate.reset();
    if (!m_start || !m_end)
        return;
    // The earnings basis always passes a value, NaN for unreadable text, so it never takes the
    // no-earnings call; other bases pass none.
    const std::optional<double> earnings =
        m_basis == kEarnings
            ? std::optional<double>(
                  readNumber(m_earningsText).value_or(std::numeric_limits<double>::quiet_NaN()))
            : std::nullopt;
    try {
        m_estimate = SicknessService::estimateSelected(ruleDate(*m_start), ruleDate(*m_end), m_weekdays,
                                                       ruleDates(m_selected), earnings);
    } catch (const std::exception&) {
        m_estimate.reset();
    }
}

QString SicknessDialogForm::rateDescription() const {
    if (m_selected.isEmpty())
        return QStringLiteral("Select the SSP days to include.");
    // A set removes duplicates and sorts, so a selection that spans a rate change shows two rates
    // joined by " / ".
    std::set<double> rates;
    try {
        for (const QDate& date : m_selected)
            rates.insert(SicknessService::weeklyRate(ruleDate(date)));
    } catch (const InvalidArgumentError& error) {
        return error.message();
    } catch (const std::exception&) {
        return QStringLiteral("Check the selected dates.");
    }
    QStringList texts;
    for (const double rate : rates)
        texts.append(QString::fromUtf8("£") + QString::number(rate, 'f', 2));
    return QStringLiteral("Weekly statutory rate: %1. Divided by %2 qualifying days per week.")
        .arg(texts.join(QStringLiteral(" / ")))
        .arg(m_weekdays.size());
}

QString SicknessDialogForm::noDaysReason() const {
    // Empty while there is at least one qualifying day.
    if (days() >= 1)
        return {};
    if (!m_start || !m_end)
        return QStringLiteral("Select the absence dates first.");
    if (*m_end < *m_start)
        return QStringLiteral("Last day must be on or after the first day.");
    return QString::fromUtf8("No qualifying days — check the dates and working days.");
}

// Every editable field joined in a fixed order; a change to any of them changes the string.
QString SicknessDialogForm::fingerprint() const {
    QStringList weekdays;
    for (const int weekday : m_weekdays)
        weekdays.append(QString::number(weekday));
    QStringList selected;
    for (const QDate& date : m_selected)
        selected.append(date.toString(Qt::ISODate));
    return QStringList{dateKey(m_start), dateKey(m_end), weekdays.join(QLatin1Char(',')),
                       m_earningsText,   m_amountText,   m_notesText,
                       m_status,         m_basis,        selected.join(QLatin1Char(','))}
        .join(QLatin1Char('|'));
}

bool SicknessDialogForm::canSave() const {
    // The manual basis needs a readable amount; the other bases need a calculated estimate.
    const bool hasAmount = m_basis == kManual ? readNumber(m_amountText).has_value() : m_estimate.has_value();
    return !m_saving && m_confirmed && days() >= 1 && hasAmount && fingerprint() != m_baseline;
}

std::optional<double> SicknessDialogForm::amountToSave() const {
    return m_basis == kManual ? readNumber(m_amountText) : m_estimate;
}

SicknessRecord SicknessDialogForm::recordToSave(double amount) const {
    SicknessRecord record;
    record.id = m_recordId;
    record.employeeId = m_employeeId;
    record.companyId = m_companyId;
    record.startDate = ruleDate(*m_start);
    record.endDate = ruleDate(*m_end);
    record.qualifyingWeekdays = m_weekdays;
    record.averageWeeklyEarnings = readNumber(m_earningsText);
    record.amount = amount;
    record.status = m_status;
    record.notes = m_notesText;
    record.calculationBasis = m_basis;
    // A payroll-confirmed amount may be recorded without exact days.
    if (m_basis != kManual || !m_selected.isEmpty())
        record.sspDates = ruleDates(m_selected);
    return record;
}

bool SicknessDialogForm::save(SqliteConnection& connection) {
    // Without both dates recordToSave could not build the dates, so these cases return before it.
    if (!m_start || !m_end || !m_confirmed || m_saving)
        return false;
    // Set for the duration of the call; canSave reads it and the dialog disables its buttons while
    // it is set.
    m_saving = true;
    m_error.clear();
    const std::optional<double> amount = amountToSave();
    // No amount means an unreadable manual amount or no estimate from the service.
    if (!amount) {
        m_saving = false;
        m_error =
            QString::fromUtf8("Check the selected SSP dates and earnings. Automatic rates cover 6 April "
                              "2025–5 April 2027; transitional cases may need a payroll-confirmed amount.");
        return false;
    }
    try {
        SicknessService::save(connection, recordToSave(*amount));
    } catch (const InvalidArgumentError& error) {
        m_error = error.message();
    } catch (const StateError& error) {
        m_error = error.message();
    } catch (const std::exception&) {
        m_error = QStringLiteral("Could not save sickness record.");
    }
    // Success is judged by the error text, which is cleared at the start and set only in the
    // handlers above.
    m_saving = false;
    return m_error.isEmpty();
}

} // namespace vexlow

#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/sickness_record.h"
#include "core/models/stored_codes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// What the sickness dialog edits, without its widgets: the entered values, the values derived from
// them (qualifying dates, estimate, rate description), the rules that enable saving, and the save.
// Every setter recomputes the derived values, so the dialog only redraws from here.
class SicknessDialogForm {
public:
    static inline const QString kStandard = codes::kBasisStandard;
    static inline const QString kEarnings = codes::kBasisEarnings;
    static inline const QString kManual = codes::kBasisManual;
    static inline const QString kEstimate = codes::kSicknessEstimate;
    static inline const QString kPaid = codes::kSicknessPaid;

    // A new record, or an edit of the stored record.
    SicknessDialogForm(qint64 employeeId, qint64 companyId,
                       const std::optional<SicknessRecord>& stored = std::nullopt);

    bool isEdit() const { return m_recordId.has_value(); }

    void setStartDate(const QDate& date);
    void setEndDate(const QDate& date);
    void setWeekday(int weekday, bool included);
    void setEarningsText(const QString& text);
    void setAmountText(const QString& text);
    void setNotesText(const QString& text);
    void setStatus(const QString& status);
    void setBasis(const QString& basis);
    // Pays the last `count` qualifying dates: the first days of an absence are the unpaid ones.
    void setSspDayCount(int count);
    void setSspDate(const QDate& date, bool selected);
    void setConfirmed(bool confirmed);

    const std::optional<QDate>& startDate() const { return m_start; }
    const std::optional<QDate>& endDate() const { return m_end; }
    const Weekdays& weekdays() const { return m_weekdays; }
    const QString& earningsText() const { return m_earningsText; }
    const QString& amountText() const { return m_amountText; }
    const QString& notesText() const { return m_notesText; }
    const QString& status() const { return m_status; }
    const QString& basis() const { return m_basis; }
    const QList<QDate>& selectedDates() const { return m_selected; }
    bool allDaysSelected() const { return m_allDaysSelected; }
    bool isConfirmed() const { return m_confirmed; }
    bool isSaving() const { return m_saving; }
    const QString& errorMessage() const { return m_error; }

    const QList<QDate>& qualifyingDates() const { return m_qualifying; }
    int days() const { return static_cast<int>(m_qualifying.size()); }
    const std::optional<double>& estimate() const { return m_estimate; }
    QString rateDescription() const;
    // Why there are no SSP days to choose; empty while there are some.
    QString noDaysReason() const;
    // The individual dates are offered once some qualifying dates are left out.
    bool offersDatePicks() const { return days() >= 1 && m_selected.size() < days(); }

    // Tells whether anything was changed since the dialog opened.
    QString fingerprint() const;
    bool canSave() const;

    // Stores the record through SicknessService. True when stored; otherwise errorMessage() says why
    // (nothing happens while a date is missing, the tick box is unticked or a save is running).
    bool save(SqliteConnection& connection);

private:
    void loadStored(const SicknessRecord& record);
    void followRangeChange();
    void refreshEstimate();
    std::optional<double> amountToSave() const;
    SicknessRecord recordToSave(double amount) const;

    std::optional<qint64> m_recordId;
    qint64 m_employeeId;
    qint64 m_companyId;
    std::optional<QDate> m_start;
    std::optional<QDate> m_end;
    Weekdays m_weekdays{1, 2, 3, 4, 5};
    QString m_earningsText;
    QString m_amountText;
    QString m_notesText;
    QString m_status = kEstimate;
    QString m_basis = kStandard;
    QList<QDate> m_selected;
    bool m_allDaysSelected = true;
    bool m_confirmed = false;
    bool m_saving = false;
    QString m_error;
    QList<QDate> m_qualifying;
    std::optional<double> m_estimate;
    QString m_baseline;
};

} // namespace vexlow

#pragma once

#include "core/database/sqlite_connection.h"
#include "features/employees/sickness_dialog_form.h"
#include "shared/controls/dialog_frame.h"

#include <QList>
#include <optional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace vexlow {

class SicknessDatePicks;
class VxCurrencyField;
class VxDateField;
class VxDropdown;
class VxTextField;

// Records or edits one sickness absence: the dates, the employee's qualifying weekdays, the basis of the
// cost, the SSP days to pay and the amount, with the automatic estimate shown while the user types.
// Accepted only after the record was stored.
class SicknessDialog final : public DialogFrame {
    Q_OBJECT

public:
    // `stored` is the record of an edit, none for a new record; saves go to `connection`.
    SicknessDialog(SqliteConnection& connection, qint64 employeeId, qint64 companyId,
                   const std::optional<SicknessRecord>& stored = std::nullopt, QWidget* parent = nullptr);

    // Shows the dialog modally; true when a record was saved.
    static bool run(SqliteConnection& connection, qint64 employeeId, qint64 companyId,
                    const std::optional<SicknessRecord>& stored, QWidget* parent);

    const SicknessDialogForm& form() const { return m_form; }

private:
    QWidget* buildBody();
    QWidget* buildWeekdayChips();
    QWidget* buildSspDayRow();
    QWidget* buildCostRows();
    void connectTextFields();
    void refresh();
    void refreshSspDays();
    void refreshCost();
    void save();

    SqliteConnection& m_connection;
    SicknessDialogForm m_form;
    QScrollArea* m_body = nullptr;
    VxDateField* m_start = nullptr;
    VxDateField* m_end = nullptr;
    QList<QPushButton*> m_weekdayChips;
    QLabel* m_daysText = nullptr;
    VxDropdown* m_basis = nullptr;
    VxDropdown* m_sspDayCount = nullptr;
    QLabel* m_noDaysReason = nullptr;
    QLabel* m_picksIntro = nullptr;
    SicknessDatePicks* m_datePicks = nullptr;
    QWidget* m_amountRow = nullptr;
    VxCurrencyField* m_amount = nullptr;
    QLabel* m_rateText = nullptr;
    QWidget* m_earningsRow = nullptr;
    VxTextField* m_earnings = nullptr;
    QLabel* m_estimateText = nullptr;
    QLabel* m_basisNote = nullptr;
    QLabel* m_waitingNote = nullptr;
    VxDropdown* m_status = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QCheckBox* m_confirm = nullptr;
    int m_offeredDayCount = -1;
};

} // namespace vexlow

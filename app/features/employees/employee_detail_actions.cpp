/*
 * Carries out the detail screen's edits to historical pay records, its note adding and its
 * document actions. Each record method first returns when the record cannot be changed or the
 * dialog is cancelled. It then writes through EmploymentHistoryService on the context's database.
 * If the write throws, it puts the error in the host's notice bar and skips the reload. Only after
 * a write succeeds does it call the reload callback. Uploading and opening documents pass straight
 * to the DocumentActions member, which is built with the same context, host and reload callback.
 */
#include "features/employees/employee_detail_actions.h"

#include "core/employment/employment_history_service.h"
#include "core/errors.h"
#include "core/utils/date_time.h"
#include "features/employees/employee_detail_queries.h"
#include "features/employees/historical_record_dialog.h"
#include "shared/controls/confirm_delete_dialog.h"
#include "shared/controls/notes_tab.h"
#include "shared/controls/notice_bar.h"

namespace vexlow::employee_detail {

// m_documents gets the same reload callback, so a document upload refreshes the screen the same
// way a record change does.
EmployeeDetailActions::EmployeeDetailActions(const AppContext& context, QWidget* host,
                                             std::function<void()> reload)
    : m_context(context), m_host(host), m_reload(reload),
      m_documents(context, host, DocumentOwner::Employee, reload) {}

void EmployeeDetailActions::notify(const QString& text) {
    // Failures stay on screen for NoticeBar::kStandardMs, in the bar that NoticeBar::of returns
    // for the host widget.
    NoticeBar::of(m_host)->show(text, NoticeBar::kStandardMs);
}

void EmployeeDetailActions::addHistoricalRecord(const EmployeeDetail& detail) {
    // The dialog request dereferences the company id, so an employee without a company gets no
    // dialog at all.
    if (!detail.companyId)
        return;
    // The last field is nullopt for a new record, where editing passes the stored record instead.
    // The current record goes along in both cases.
    const std::optional<EmploymentRecord> record = HistoricalRecordDialog::ask(
        {*detail.employee.id, *detail.companyId, detail.currentRecord, std::nullopt}, m_host);
    if (!record)
        return;
    try {
        EmploymentHistoryService::addHistoricalRecord(m_context.database(), *record);
    } catch (const std::exception& error) {
        // A failed insert must not look like success.
        notify(QStringLiteral("Could not add historical record: ") + errorMessage(error));
        return;
    }
    // Reached only after the insert returned without throwing.
    m_reload();
}

void EmployeeDetailActions::editHistoricalRecord(const EmployeeDetail& detail,
                                                 const EmploymentRecord& record) {
    // The current record, and any record without a stored id, is left alone here. The history
    // table also paints no buttons on the current row.
    if (record.isCurrent || !record.id)
        return;
    const std::optional<EmploymentRecord> edited = HistoricalRecordDialog::ask(
        {record.employeeId, record.companyId, detail.currentRecord, record}, m_host);
    if (!edited)
        return;
    try {
        // The service receives both the stored record and the edited copy from the dialog.
        EmploymentHistoryService::updateHistoricalRecord(m_context.database(), record, *edited);
    } catch (const std::exception& error) {
        notify(QStringLiteral("Could not update historical record: ") + errorMessage(error));
        return;
    }
    m_reload();
}

void EmployeeDetailActions::deleteHistoricalRecord(const EmploymentRecord& record) {
    if (record.isCurrent || !record.id)
        return;
    // The message names the record's effective date and warns that attached bonus entries go with
    // it.
    const bool confirmed = showConfirmDeleteDialog(
        m_host, QStringLiteral("Delete Historical Pay Record"),
        QStringLiteral("Delete the historical pay record effective ") +
            formatDisplayDate(record.effectiveDate.date()) +
            QStringLiteral(
                "? Any bonus entries attached to this historical record will also be deleted. This "
                "cannot be undone."),
        QStringLiteral("Delete Record"));
    if (!confirmed)
        return;
    try {
        EmploymentHistoryService::deleteHistoricalRecord(m_context.database(), record);
    } catch (const std::exception& error) {
        notify(QStringLiteral("Could not delete historical record: ") + errorMessage(error));
        return;
    }
    m_reload();
}

void EmployeeDetailActions::addNote(qint64 employeeId, std::optional<qint64> companyId) {
    // addNoteFromDialog reports whether a note was added, and the screen reloads only when one
    // was.
    if (addNoteFromDialog(m_host, m_context, NoteOwner::Employee, employeeId, companyId))
        m_reload();
}

void EmployeeDetailActions::uploadDocument(qint64 employeeId, ProgressLine* progress) {
    m_documents.upload(employeeId, progress);
}

void EmployeeDetailActions::openDocument(const DocumentRecord& document) {
    m_documents.open(document);
}

} // namespace vexlow::employee_detail

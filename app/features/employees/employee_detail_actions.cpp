#include "features/employees/employee_detail_actions.h"

#include "core/employment/employment_history_service.h"
#include "core/errors.h"
#include "core/files/document_store.h"
#include "core/utils/date_time.h"
#include "features/employees/employee_detail_queries.h"
#include "features/employees/historical_record_dialog.h"
#include "platform/platform_services.h"
#include "shared/controls/confirm_delete_dialog.h"
#include "shared/controls/notes_tab.h"
#include "shared/controls/notice_bar.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace vexlow::employee_detail {
namespace {

QString pickAnyFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Upload Document"));
}

// The copy is only worth keeping once its row is stored.
void recordStoredCopy(const AppContext& context, qint64 employeeId, const StoredDocument& stored) {
    try {
        employee_detail_queries::addDocument(context.database(), employeeId, stored);
    } catch (...) {
        QFile::remove(stored.path);
        throw;
    }
}

} // namespace

EmployeeDetailActions::EmployeeDetailActions(const AppContext& context, QWidget* host,
                                             std::function<void()> reload)
    : m_context(context), m_host(host), m_reload(std::move(reload)), m_pickFile(pickAnyFile) {}

void EmployeeDetailActions::notify(const QString& text) {
    NoticeBar::of(m_host)->show(text, NoticeBar::kStandardMs);
}

void EmployeeDetailActions::addHistoricalRecord(const EmployeeDetail& detail) {
    if (!detail.companyId)
        return;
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
    m_reload();
}

void EmployeeDetailActions::editHistoricalRecord(const EmployeeDetail& detail,
                                                 const EmploymentRecord& record) {
    if (record.isCurrent || !record.id)
        return;
    const std::optional<EmploymentRecord> edited = HistoricalRecordDialog::ask(
        {record.employeeId, record.companyId, detail.currentRecord, record}, m_host);
    if (!edited)
        return;
    try {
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
    if (addNoteFromDialog(m_host, m_context, NoteOwner::Employee, employeeId, companyId))
        m_reload();
}

void EmployeeDetailActions::uploadDocument(qint64 employeeId) {
    QString chosen;
    try {
        chosen = m_pickFile(m_host);
    } catch (const std::exception& error) {
        notify(QStringLiteral("Could not open file picker: ") + errorMessage(error));
        return;
    }
    if (chosen.isEmpty())
        return;
    if (!QFileInfo(chosen).isFile()) {
        notify(QStringLiteral("Selected file could not be read."));
        return;
    }
    try {
        recordStoredCopy(m_context, employeeId,
                         DocumentStore::store(DocumentOwner::Employee, employeeId, chosen));
    } catch (const std::exception& error) {
        notify(QStringLiteral("Upload failed: ") + errorMessage(error));
        return;
    }
    m_reload();
}

void EmployeeDetailActions::openDocument(const EmployeeDocument& document) {
    if (document.filePath.isEmpty()) {
        notify(QStringLiteral("No file path stored for this document."));
        return;
    }
    if (!QFileInfo::exists(document.filePath)) {
        notify(QStringLiteral("File no longer exists at: ") + document.filePath);
        return;
    }
    const PlatformResult result = m_context.platform.openFile(document.filePath);
    if (!result.ok)
        notify(QStringLiteral("Could not open file: ") + result.message);
}

} // namespace vexlow::employee_detail

#pragma once

#include "core/models/employment_record.h"
#include "shared/app_context.h"
#include "shared/controls/document_actions.h"

#include <QString>
#include <functional>

class QWidget;

namespace vexlow::employee_detail {

struct EmployeeDetail;

// What the detail screen's buttons do: each asks the user where needed, writes, reports a failure in
// the window's notice bar and reloads the screen after a change.
class EmployeeDetailActions {
public:
    using FilePicker = DocumentActions::FilePicker;

    EmployeeDetailActions(const AppContext& context, QWidget* host, std::function<void()> reload);

    void setFilePicker(FilePicker picker) { m_documents.setFilePicker(std::move(picker)); }

    void addHistoricalRecord(const EmployeeDetail& detail);
    void editHistoricalRecord(const EmployeeDetail& detail, const EmploymentRecord& record);
    void deleteHistoricalRecord(const EmploymentRecord& record);
    void addNote(qint64 employeeId, std::optional<qint64> companyId);
    void uploadDocument(qint64 employeeId, ProgressLine* progress);
    void openDocument(const DocumentRecord& document);

private:
    void notify(const QString& text);

    AppContext m_context;
    QWidget* m_host;
    std::function<void()> m_reload;
    DocumentActions m_documents;
};

} // namespace vexlow::employee_detail

#pragma once

#include "core/models/employment_record.h"
#include "shared/app_context.h"

#include <QString>
#include <functional>

class QWidget;

namespace vexlow::employee_detail {

struct EmployeeDetail;
struct EmployeeDocument;

// What the detail screen's buttons do: each asks the user where needed, writes, reports a failure in
// the window's notice bar and reloads the screen after a change.
class EmployeeDetailActions {
public:
    // Returns the chosen file, or an empty text when the user cancelled; throws when no picker opens.
    using FilePicker = std::function<QString(QWidget* parent)>;

    EmployeeDetailActions(const AppContext& context, QWidget* host, std::function<void()> reload);

    void setFilePicker(FilePicker picker) { m_pickFile = std::move(picker); }

    void addHistoricalRecord(const EmployeeDetail& detail);
    void editHistoricalRecord(const EmployeeDetail& detail, const EmploymentRecord& record);
    void deleteHistoricalRecord(const EmploymentRecord& record);
    void addNote(qint64 employeeId, std::optional<qint64> companyId);
    void uploadDocument(qint64 employeeId);
    void openDocument(const EmployeeDocument& document);

private:
    void notify(const QString& text);

    AppContext m_context;
    QWidget* m_host;
    std::function<void()> m_reload;
    FilePicker m_pickFile;
};

} // namespace vexlow::employee_detail

#pragma once

#include "core/models/employment_record.h"
#include "shared/controls/dialog_frame.h"

#include <optional>

namespace vexlow {

class VxDateField;
class VxDropdown;
class VxTextField;

// Back-fills a past pay version of an employee at a company, or corrects one. The fields start from
// the version being edited or, when adding, from the current version's job and hours with no rate and
// no dates. The dialog returns the version to store; it writes nothing itself.
class HistoricalRecordDialog final : public DialogFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 520;
    static constexpr int kMaxHeight = 640;

    struct Setup {
        qint64 employeeId = 0;
        qint64 companyId = 0;
        std::optional<EmploymentRecord> currentRecord;
        std::optional<EmploymentRecord> recordToEdit; // present in edit mode
    };

    explicit HistoricalRecordDialog(Setup setup, QWidget* parent = nullptr);

    bool isEditMode() const { return m_setup.recordToEdit.has_value(); }
    // Validates the form; on success closes the dialog with the version in result().
    void save();
    const std::optional<EmploymentRecord>& result() const { return m_result; }

    // Runs the dialog; the version to store, or none when cancelled.
    static std::optional<EmploymentRecord> ask(Setup setup, QWidget* parent);

private:
    const std::optional<EmploymentRecord>& baseRecord() const;
    QWidget* form();
    void fillFrom(const std::optional<EmploymentRecord>& base);
    bool validateFields();
    void showNotice(const QString& text);
    EmploymentRecord buildRecord() const;

    Setup m_setup;
    std::optional<EmploymentRecord> m_result;
    VxTextField* m_jobTitle;
    VxDropdown* m_payType;
    VxTextField* m_payRate;
    VxDropdown* m_payPeriod;
    QWidget* m_payPeriodRow = nullptr;
    VxTextField* m_hours;
    VxTextField* m_workingDays;
    VxTextField* m_overtimeHours;
    VxTextField* m_overtimeMultiplier;
    VxDateField* m_effectiveDate;
    VxDateField* m_toDate;
};

} // namespace vexlow

#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/models/stored_codes.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

namespace vexlow {

// The employee wizard's text fields, in the order its snapshot lists them.
enum class EmployeeText {
    FirstName,
    LastName,
    PreferredName,
    EmployeeNumber,
    NiNumber,
    AddressLine1,
    AddressLine2,
    Town,
    County,
    Postcode,
    Phone,
    Email,
    EmergencyContactName,
    EmergencyContactPhone,
    JobTitle,
    Department,
    PayRate,
    HoursPerWeek,
    WorkingDays,
    RegularOvertimeHours,
    HolidayEntitlement,
    EmployerPension,
    RecruitmentSource,
    RecruitmentCost,
    UniformPpe,
    Training,
    Tools,
    Travel,
    OtherOverhead,
    OtherNotes,
};
inline constexpr std::size_t kEmployeeTextCount = 30;

// One bonus line as typed; the amount stays text until the save reads it.
struct BonusEntry {
    QString bonusType = codes::kBonusFixed;
    QString amountText;
    QString bonusFrequency = codes::kBonusAnnual;
};

// Everything the employee wizard holds: typed texts, dates without time, choices and the photo choice.
struct EmployeeDraft {
    std::array<QString, kEmployeeTextCount> texts;
    std::optional<QDate> dateOfBirth;
    std::optional<QDate> startDate;
    std::optional<QDate> lastDayOfEmployment;
    std::optional<QDate> payEffectiveFrom;
    QString payType = codes::kPayHourly;
    QString payPeriod = codes::kPeriodMonthly;
    QString overtimeMultiplier = QStringLiteral("1.5");
    QString holidayCalcMethod = codes::kHolidayFixedDays;
    QString pensionBasis = codes::kPensionQualifying;
    bool niExempt = false;
    bool apprentice = false;
    std::optional<qint64> companyId; // none: "No Company"
    std::optional<QString> pendingPhoto;
    // A copy of the pending photo already made by PhotoStore::stagePhoto; the save moves it in place.
    std::optional<QString> stagedPhoto;
    bool photoRemoved = false;
    QList<BonusEntry> bonuses;

    const QString& text(EmployeeText field) const { return texts[static_cast<std::size_t>(field)]; }
    QString& text(EmployeeText field) { return texts[static_cast<std::size_t>(field)]; }
};

// A number as typed into a form: surrounding blanks ignored; none unless it is a finite number.
std::optional<double> parseEnteredNumber(const QString& text);

struct EmployeeSaveResult {
    qint64 employeeId = 0;
    std::optional<qint64> employmentRecordId; // none when saved with "No Company"
};

// Writes what the employee wizard holds: the employee row, the current employment record (corrected in
// place, or replaced by a new effective-dated one when the pay terms change), its bonus rows, the audit
// rows and a newly chosen photo. Everything happens in one transaction.
class EmployeeSaveService {
public:
    // `editing` is the stored employee (none when adding) and `currentRecord` its current record at the
    // active company, when there is one. Throws (DatabaseError, StateError) with nothing written.
    static EmployeeSaveResult save(SqliteConnection& connection, const EmployeeDraft& draft,
                                   const std::optional<Employee>& editing,
                                   const std::optional<EmploymentRecord>& currentRecord,
                                   const QDateTime& now = QDateTime::currentDateTime());

    // The cost engine's annual base pay of the pay terms the save would store for `draft`; none while no
    // pay rate above 0 is typed.
    static std::optional<double> annualBasePay(const EmployeeDraft& draft);

    // True when the draft's pay rate, pay type, pay period or employer pension differ from `current`,
    // compared exactly; unreadable texts count as 0 (rate) and 3 (pension).
    static bool changesPayTerms(const EmploymentRecord& current, const EmployeeDraft& draft);
};

} // namespace vexlow

/*
 * Measures a company's confirmed sickness over the year ending today, as qualifying days lost and
 * the number of employees they are shared over. Both queries keep only active employees with a
 * current employment record at the company, so the days and the head count cover the same people.
 */
#include "core/productive_time/company_sickness_average.h"

#include "core/models/sickness_record.h"
#include "core/models/stored_codes.h"
#include "core/sickness/sickness_service.h"

namespace vexlow {
namespace {

// DISTINCT counts an employee with more than one current record at the company once.
constexpr char kActiveStaffSql[] = "SELECT COUNT(DISTINCT e.id) FROM employees e JOIN employment_records r "
                                   "ON r.employee_id = e.id AND r.company_id = ? AND r.is_current = 1 "
                                   "WHERE e.is_active = 1";

// The active staff's confirmed absences that touch the window (dates compare as stored text).
constexpr char kConfirmedSicknessSql[] =
    "SELECT s.* FROM employee_sickness s JOIN employees e ON e.id = s.employee_id AND e.is_active = 1 "
    "WHERE s.company_id = ? AND s.status = ? AND s.end_date >= ? AND s.start_date <= ? AND EXISTS "
    "(SELECT 1 FROM employment_records r WHERE r.employee_id = s.employee_id AND r.company_id = s.company_id "
    "AND r.is_current = 1)";

// Counts only the absence's qualifying dates that fall from first to last inclusive, so an absence
// that began before the window adds only its days inside it.
int daysInside(const SicknessRecord& record, const QDate& first, const QDate& last) {
    int days = 0;
    for (const QDateTime& date :
         SicknessService::qualifyingDates(record.startDate, record.endDate, record.qualifyingWeekdays)) {
        if (date.date() >= first && date.date() <= last)
            ++days;
    }
    return days;
}

} // namespace

CompanySicknessAverage companySicknessAverage(SqliteConnection& connection, qint64 companyId,
                                              const QDate& today) {
    // For a today that is the 15th, the window starts on the 16th of the same month a year
    // earlier: one full year, both ends included.
    const QDate first = today.addYears(-1).addDays(1);
    CompanySicknessAverage average;
    average.employees = static_cast<int>(
        firstIntValue(connection.query(QLatin1String(kActiveStaffSql), {companyId})).value_or(0));
    // Only the paid status counts as confirmed. The window bounds go in as sickness date text at
    // midnight, because the stored dates are compared as text. Any absence that overlaps the
    // window is returned.
    const Rows rows = connection.query(QLatin1String(kConfirmedSicknessSql),
                                       {companyId, QString(codes::kSicknessPaid),
                                        sicknessDateText(QDateTime(first, QTime(0, 0))),
                                        sicknessDateText(QDateTime(today, QTime(0, 0)))});
    for (const Row& row : rows)
        average.daysLost += daysInside(SicknessRecord::fromMap(row), first, today);
    return average;
}

} // namespace vexlow

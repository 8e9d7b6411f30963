#pragma once

#include "core/database/sqlite_connection.h"
#include "core/minimum_wage/minimum_wage_check.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// A company's staff checked against the minimum wage today and at each one's next change.
struct CompanyMinimumWageCheck {
    QDate today;
    QDate nextRateChange;
    // The first 1 April up to the coming one whose rates are not entered; the check says so once instead
    // of guessing them.
    std::optional<QDate> unenteredApril;
    QList<EmployeeMinimumWageCheck> employees; // by last name, then first name

    int belowToday() const;
    int belowAtNextChange() const;
    // "Rates from 1 April 2027 not entered yet — Settings › Statutory Rates"; empty when they are.
    QString unenteredRatesNote() const;
};

// Reads what the minimum wage check needs and runs it: the staff are every active employee with a current
// employment record at the company, each checked on the pay terms of that record (the latest effective
// one, should several be marked current). Throws DatabaseError.
class MinimumWageService {
public:
    MinimumWageService() = delete;

    // The staff query of checkCompany, one parameter (the company id).
    static QString staffSql();

    static CompanyMinimumWageCheck checkCompany(SqliteConnection& connection, qint64 companyId,
                                                const QDate& today);
    // One employee's check at the company; none when they have no current record there.
    static std::optional<EmployeeMinimumWageCheck>
    checkEmployee(SqliteConnection& connection, qint64 companyId, qint64 employeeId, const QDate& today);
};

namespace minimum_wage {

// The note for rates from `april` that are not entered.
QString unenteredRatesNote(const QDate& april);

} // namespace minimum_wage
} // namespace vexlow

#pragma once

#include "core/database/sqlite_connection.h"
#include "core/minimum_wage/minimum_wage_rates.h"
#include "core/models/bonus_line.h"
#include "core/models/company_defaults.h"
#include "core/models/employee.h"
#include "core/models/employment_record.h"
#include "core/sickness/ssp_reporting_service.h"

#include <QDateTime>
#include <QHash>
#include <QList>

namespace vexlow {

// One active employee as the forecast reads them: the current record and what its annual cost reads.
struct ForecastPerson {
    Employee employee;
    EmploymentRecord current;
    EmployeeCostFacts facts;
};

// Everything a company's forecast reads from the file, read once so that each scenario the user tries is
// worked out from memory.
struct ForecastBasis {
    qint64 companyId = 0;
    QDateTime now;
    QList<CompanyDefaults> ratesHistory; // the company's statutory rates, greatest effective date first
    MinimumWageRateTable minimumWageRates;
    QList<ForecastPerson> people; // the team: active, with a current record, by last name then first name
    // The current bonus lines of each of the company's pay versions, by record id, for a version other than
    // the current one that is in force on the forecast's date.
    QHash<qint64, QList<BonusLine>> versionBonusLines;

    // The bonus lines of `version`, one of the person's pay versions.
    QList<BonusLine> bonusLinesOf(const ForecastPerson& person, const EmploymentRecord& version) const;
};

// Reads the basis in one state of the file. Throws DatabaseError.
ForecastBasis loadForecastBasis(SqliteConnection& connection, qint64 companyId, const QDateTime& now);

} // namespace vexlow

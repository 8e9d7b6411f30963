#pragma once

#include "core/costing/labour_cost_breakdown.h"
#include "core/database/sqlite_connection.h"
#include "core/models/company_defaults.h"
#include "core/models/row_reader.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// One employee of a company as the employee list shows it: who, the current pay terms and the true
// cost of the current record.
struct EmployeeCostRow {
    qint64 employeeId = 0;
    QString firstName;
    QString lastName;
    QString jobTitle; // empty when missing
    bool isActive = false;
    bool isApprentice = false;
    bool isUnder21 = false; // false when the age is unknown
    double payRate = 0;
    QString payType;
    QString startDate;   // the stored ISO-8601 text, empty when missing
    double trueCost = 0; // for the chosen period
    double trueCostAnnual = 0;

    // "First Last".
    QString fullName() const;
};

// The employee list's rows. The cost is a base model of the current record: no overtime, bonuses,
// recruitment or SSP, so it can be worked out from one row without further queries.
class EmployeeCostRows {
public:
    EmployeeCostRows() = delete;

    // The list's query, one parameter (the company id): every employee with a current employment record at
    // the company, with that record's pay terms.
    static QString currentEmploymentsSql();

    // A row of the list's query costed under the company's defaults for `period` ("weekly",
    // "fortnightly", "monthly", "annual"), with ages taken on `today`. Without defaults both costs
    // are 0. An overhead stored as NULL counts as 0. A row whose pay terms cannot be read or costed
    // keeps costs of 0 and is logged, so that one bad record never hides the others.
    static EmployeeCostRow costRow(const rows::Source& row, const std::optional<CompanyDefaults>& defaults,
                                   const QString& period, const QDate& today);

    // The annual breakdown of a row of the list's query (no overtime, bonuses, recruitment or SSP), ages
    // taken on `today`. Throws when the pay terms cannot be read or costed.
    static LabourCostBreakdown annualBreakdown(const rows::Source& row, const CompanyDefaults& defaults,
                                               const QDate& today);

    // The list's query with costRow for each result, read row by row through a cursor.
    static QList<EmployeeCostRow> load(SqliteConnection& connection, qint64 companyId,
                                       const std::optional<CompanyDefaults>& defaults, const QString& period,
                                       const QDate& today);
};

} // namespace vexlow

#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/company_defaults.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// One employee of the cost comparison: the simple annual model of the current record (no bonuses, overtime,
// recruitment or SSP) split into the parts its bar stacks.
struct CmpEntry {
    qint64 id = 0;
    QString name;     // "First Last"
    QString jobTitle; // empty when the record has none
    double payPart = 0;
    double niPart = 0;
    double pensionPart = 0;
    double holidayPart = 0;
    double overheadPart = 0;

    double total() const { return payPart + niPart + pensionPart + holidayPart + overheadPart; }
};

namespace compare_cost_entries {

// The company's active employees with a current record, by last then first name. Without defaults every
// amount is 0; a record that cannot be costed keeps amounts of 0 and is logged.
QList<CmpEntry> load(SqliteConnection& connection, qint64 companyId,
                     const std::optional<CompanyDefaults>& defaults,
                     const QDate& today = QDate::currentDate());

} // namespace compare_cost_entries
} // namespace vexlow

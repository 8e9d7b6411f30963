#pragma once

#include "core/models/employment_record.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// One pay version clipped to a period: the days, both inclusive, on which it is in force.
struct PayBand {
    EmploymentRecord record;
    QDate start;
    QDate end;

    qint64 days() const { return start.daysTo(end) + 1; }
};

// The rules by which every reader interprets an employee's pay history at a company. Versions are
// compared by calendar date only: the time part of their dates never decides which one applies.
namespace pay_versions {

// The version in force on `day`: the newest (by effective date, then id) whose effective date and
// start date are not after the day and whose end date, when set, is not before it.
std::optional<EmploymentRecord> versionInForce(const QList<EmploymentRecord>& versions, const QDate& day);

// Each version covers its effective date up to the day before the next version's; the last one runs to
// its end date or, without one, to `today`. Bands are clipped to [from, to]; empty ones are dropped.
QList<PayBand> payBands(const QList<EmploymentRecord>& versions, const QDate& from, const QDate& to,
                        const QDate& today = QDate::currentDate());

// "rate|overtime hours|effective date", the text that identifies a version's pay in audit rows.
QString changeSummary(const EmploymentRecord& version);

} // namespace pay_versions
} // namespace vexlow

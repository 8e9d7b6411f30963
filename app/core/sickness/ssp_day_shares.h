#pragma once

#include "core/models/sickness_record.h"
#include "core/sickness/ssp_reporting_service.h"

#include <QDate>
#include <QList>
#include <optional>

// How the amount of a sickness record is spread over its days, and the totals over a period.
namespace vexlow::ssp_shares {

// Totals held in whole pence, so that sums and differences of SSP amounts stay exact.
struct PenceTotals {
    qint64 paidPence = 0;
    qint64 estimatedPence = 0;
    int paidDays = 0;
    int estimatedDays = 0;
    bool hasApportioned = false;

    SspReportTotals inPounds() const;
};

// The record's exact SSP days (calendar dates, ascending); none when it has no exact days.
std::optional<QList<QDate>> exactSspDays(const SicknessRecord& record);

// Totals of the records over the calendar days from..to, both inclusive. Throws InvalidArgumentError when
// `to` is before `from`.
PenceTotals totalsInPence(const QList<SicknessRecord>& records, const QDate& from, const QDate& to);

} // namespace vexlow::ssp_shares

#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/company_defaults.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

// The audit row written when a version was saved from the settings.
struct RateChangeAudit {
    QDateTime changedAt;
    QString action;
    std::optional<QString> notes;
};

// One version of the company's statutory rates. The NI threshold and rate, pension thresholds,
// percentage and basis, employment allowance and SSP rate are read from `version`.
struct RateHistoryEntry {
    CompanyDefaults version;
    bool isInForce = false; // the first entry: the greatest effective date
    // None for versions stored without one: the company's first version, demo data, imported bundles.
    std::optional<RateChangeAudit> audit;
};

// Every version of the company's defaults, the greatest effective date first, each with the audit row that
// recorded it where there is one. The application's user is not recorded: one person uses an installation.
QList<RateHistoryEntry> rateHistoryReportData(SqliteConnection& connection, qint64 companyId);

} // namespace vexlow

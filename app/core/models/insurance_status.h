#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vexlow {

enum class InsuranceStatus { none, valid, expiringSoon, expired };

// Status of a cover expiring at `expiry`: none without a date; otherwise by calendar days from the date of
// `now` to the expiry date, whatever the hour of either: below 0 expired, 0 to 30 expiring soon, above 30
// valid. A cover expiring today stays "expiring soon" all day and has expired tomorrow.
InsuranceStatus insuranceStatusOf(const std::optional<QDateTime>& expiry,
                                  const QDateTime& now = QDateTime::currentDateTime());

// The most urgent status among several covers, so that one lapsing policy is never hidden by a sound
// one: expired, then expiring soon, then valid, then none (no cover dated at all).
InsuranceStatus worstInsuranceStatus(const QList<std::optional<QDateTime>>& expiries,
                                     const QDateTime& now = QDateTime::currentDateTime());

// The word shown beside a status: "None", "Valid", "Expiring" or "Expired".
QString insuranceStatusWord(InsuranceStatus status);

// "InsuranceStatus.none", "InsuranceStatus.valid", ...
QString toString(InsuranceStatus status);

} // namespace vexlow

#include "core/models/insurance_status.h"

namespace vexlow {
namespace {

constexpr qint64 millisecondsPerDay = 24LL * 60 * 60 * 1000;
constexpr qint64 expiringSoonDays = 30;

} // namespace

InsuranceStatus insuranceStatusOf(const std::optional<QDateTime>& expiry, const QDateTime& now) {
    if (!expiry)
        return InsuranceStatus::none;
    // Integer division truncates towards zero: only complete days count, either side of now.
    const qint64 daysLeft = now.msecsTo(*expiry) / millisecondsPerDay;
    if (daysLeft < 0)
        return InsuranceStatus::expired;
    return daysLeft <= expiringSoonDays ? InsuranceStatus::expiringSoon : InsuranceStatus::valid;
}

QString insuranceStatusWord(InsuranceStatus status) {
    switch (status) {
    case InsuranceStatus::none:
        return QStringLiteral("None");
    case InsuranceStatus::valid:
        return QStringLiteral("Valid");
    case InsuranceStatus::expiringSoon:
        return QStringLiteral("Expiring");
    case InsuranceStatus::expired:
        break;
    }
    return QStringLiteral("Expired");
}

QString toString(InsuranceStatus status) {
    switch (status) {
    case InsuranceStatus::none:
        return QStringLiteral("InsuranceStatus.none");
    case InsuranceStatus::valid:
        return QStringLiteral("InsuranceStatus.valid");
    case InsuranceStatus::expiringSoon:
        return QStringLiteral("InsuranceStatus.expiringSoon");
    case InsuranceStatus::expired:
        break;
    }
    return QStringLiteral("InsuranceStatus.expired");
}

} // namespace vexlow

/*
 * Classifies insurance covers by expiry date and names the result. insuranceStatusOf grades one
 * expiry by whole calendar days left. worstInsuranceStatus runs it over many covers and keeps the
 * most urgent result. The two string functions give the display word and the qualified enum name.
 */
#include "core/models/insurance_status.h"

namespace vexlow {
namespace {

// This is an inclusive bound: exactly 30 days left is still expiring soon, and 31 is valid.
constexpr qint64 expiringSoonDays = 30;

// Ranks the statuses for worstInsuranceStatus: none 0, valid 1, expiring soon 2, expired 3. The
// expired case falls out of the switch so every path returns a value.
int urgency(InsuranceStatus status) {
    switch (status) {
    case InsuranceStatus::none:
        return 0;
    case InsuranceStatus::valid:
        return 1;
    case InsuranceStatus::expiringSoon:
        return 2;
    case InsuranceStatus::expired:
        break;
    }
    return 3;
}

} // namespace

InsuranceStatus insuranceStatusOf(const std::optional<QDateTime>& expiry, const QDateTime& now) {
    if (!expiry)
        return InsuranceStatus::none;
    const qint64 daysLeft = now.date().daysTo(expiry->date());
    if (daysLeft < 0)
        return InsuranceStatus::expired;
    return daysLeft <= expiringSoonDays ? InsuranceStatus::expiringSoon : InsuranceStatus::valid;
}

InsuranceStatus worstInsuranceStatus(const QList<std::optional<QDateTime>>& expiries, const QDateTime& now) {
    InsuranceStatus worst = InsuranceStatus::none;
    for (const std::optional<QDateTime>& expiry : expiries) {
        const InsuranceStatus status = insuranceStatusOf(expiry, now);
        // Strict greater-than keeps the first status of the top rank, and an empty list returns
        // none. For example, [valid, none, expired] ends as expired.
        if (urgency(status) > urgency(worst))
            worst = status;
    }
    return worst;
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

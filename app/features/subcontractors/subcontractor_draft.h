#pragma once

#include "core/models/stored_codes.h"

#include <QDate>
#include <QLatin1String>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

namespace vexlow {

// Codes of a subcontractor's entity type, and the subcontractor link's rate types and pay periods that
// only subcontractors use.
// The subcontractor wizard's text fields, in the order its snapshot lists them.
enum class SubcontractorText {
    FirstName,
    LastName,
    BusinessName,
    CompanyRegistrationNumber,
    VatNumber,
    UtrNumber,
    NiNumber,
    PrimaryContactName,
    PrimaryContactRole,
    PrimaryContactPhone,
    PrimaryContactEmail,
    AddressLine1,
    Town,
    Postcode,
    Phone,
    Email,
    Trade,
    RateAmount,
    PublicLiabilityProvider,
    PublicLiabilityAmount,
    ProfessionalIndemnityProvider,
    ProfessionalIndemnityAmount,
    VatRate,
};
inline constexpr std::size_t kSubcontractorTextCount = 23;

// Everything the subcontractor wizard holds: typed texts, choices, flags and dates without time.
struct SubcontractorDraft {
    SubcontractorDraft() { text(SubcontractorText::VatRate) = QStringLiteral("0"); }

    std::array<QString, kSubcontractorTextCount> texts;
    QString entityType = codes::kSoleTrader;
    bool vatRegistered = false;
    QString rateType = codes::kRateHourly;
    QString payPeriod = codes::kPeriodWeekly;
    std::optional<QDate> publicLiabilityExpiry;
    std::optional<QDate> professionalIndemnityExpiry;
    bool rightToWorkVerified = false;
    std::optional<QDate> rightToWorkDate;

    const QString& text(SubcontractorText field) const { return texts[static_cast<std::size_t>(field)]; }
    QString& text(SubcontractorText field) { return texts[static_cast<std::size_t>(field)]; }
    bool isSoleTrader() const { return entityType == codes::kSoleTrader; }
};

} // namespace vexlow

/*
 * Holds the subcontractor wizard's draft and its rules. populate copies a stored subcontractor and
 * its current company link into the draft's texts and choices. snapshot serialises every draft
 * value for dirty tracking. fieldError is the single per-field rule, used by validateStep and by
 * the binder's on-screen marks. validateAll repeats the checks across all steps and names the step
 * to return to. The VAT rate text follows the registration flag: populate and setVatRegistered
 * both set it to 0 when the subcontractor is not registered.
 */
#include "features/subcontractors/add_subcontractor_form.h"

#include "core/employment/employee_save_service.h"
#include "core/utils/number_format.h"

namespace vexlow {
namespace {

using Text = SubcontractorText;

const QString kStandardVatRate = QStringLiteral("20");
const QString kNoVat = QStringLiteral("0");

// Missing amounts become empty text, so the field shows blank rather than 0.
QString amountText(const std::optional<double>& value) {
    return value ? shortestDecimal(*value) : QString();
}

// Accepts 0 to 100 inclusive and rejects text that does not parse; for example "20" passes, while
// "120" and "abc" fail.
bool isPercentage(const QString& text) {
    const std::optional<double> value = parseEnteredNumber(text);
    return value && *value >= 0 && *value <= 100;
}

} // namespace

void AddSubcontractorForm::populate(const Subcontractor& subcontractor,
                                    const std::optional<SubcontractorCompanyLink>& link) {
    SubcontractorDraft& d = m_draft;
    d.entityType = subcontractor.entityType;
    d.text(Text::FirstName) = optionalText(subcontractor.firstName);
    d.text(Text::LastName) = optionalText(subcontractor.lastName);
    d.text(Text::BusinessName) = optionalText(subcontractor.businessName);
    d.text(Text::CompanyRegistrationNumber) = optionalText(subcontractor.companyRegistrationNumber);
    d.text(Text::VatNumber) = optionalText(subcontractor.vatNumber);
    d.text(Text::UtrNumber) = optionalText(subcontractor.utrNumber);
    d.text(Text::NiNumber) = optionalText(subcontractor.niNumber);
    d.text(Text::PrimaryContactName) = optionalText(subcontractor.primaryContactName);
    d.text(Text::PrimaryContactRole) = optionalText(subcontractor.primaryContactRole);
    d.text(Text::PrimaryContactPhone) = optionalText(subcontractor.primaryContactPhone);
    d.text(Text::PrimaryContactEmail) = optionalText(subcontractor.primaryContactEmail);
    d.text(Text::AddressLine1) = optionalText(subcontractor.addressLine1);
    d.text(Text::Town) = optionalText(subcontractor.town);
    d.text(Text::Postcode) = optionalText(subcontractor.postcode);
    d.text(Text::Phone) = optionalText(subcontractor.phone);
    d.text(Text::Email) = optionalText(subcontractor.email);
    d.vatRegistered = subcontractor.vatRegistered;
    d.text(Text::PublicLiabilityProvider) = optionalText(subcontractor.publicLiabilityProvider);
    d.text(Text::PublicLiabilityAmount) = amountText(subcontractor.publicLiabilityAmount);
    d.publicLiabilityExpiry = dateOf(subcontractor.publicLiabilityExpiry);
    d.text(Text::ProfessionalIndemnityProvider) = optionalText(subcontractor.professionalIndemnityProvider);
    d.text(Text::ProfessionalIndemnityAmount) = amountText(subcontractor.professionalIndemnityAmount);
    d.professionalIndemnityExpiry = dateOf(subcontractor.professionalIndemnityExpiry);
    d.rightToWorkVerified = subcontractor.rightToWorkVerified;
    d.rightToWorkDate = dateOf(subcontractor.rightToWorkDate);
    // Without a current link, the engagement values keep whatever the draft already holds.
    if (link) {
        d.text(Text::Trade) = optionalText(link->trade);
        d.rateType = link->rateType;
        d.text(Text::RateAmount) = shortestDecimal(link->rateAmount);
        d.payPeriod = link->payPeriod;
        d.text(Text::VatRate) = shortestDecimal(link->vatRate);
    }
    // Runs after the link is copied, so a subcontractor who is not VAT registered shows 0 even if
    // the stored link carries another rate.
    if (!d.vatRegistered)
        d.text(Text::VatRate) = kNoVat;
}

void AddSubcontractorForm::setVatRegistered(bool registered) {
    m_draft.vatRegistered = registered;
    // Overwrites any typed rate: ticking always resets it to 20, so a custom rate has to be typed
    // again after toggling.
    m_draft.text(Text::VatRate) = registered ? kStandardVatRate : kNoVat;
}

QString AddSubcontractorForm::snapshot() const {
    // Covers every draft value, so a change to any text, choice, flag or date makes this snapshot
    // differ from an earlier one; a value left out here would not count as an edit.
    return FormSnapshot()
        .addTexts(m_draft.texts)
        .add(m_draft.entityType)
        .addFlag(m_draft.vatRegistered)
        .add(m_draft.rateType)
        .add(m_draft.payPeriod)
        .add(m_draft.publicLiabilityExpiry)
        .add(m_draft.professionalIndemnityExpiry)
        .addFlag(m_draft.rightToWorkVerified)
        .add(m_draft.rightToWorkDate)
        .text();
}

// For example, a blank RateAmount gives "Required", "0" gives "Must be > 0", and "150" in VatRate
// gives the range message.
QString AddSubcontractorForm::fieldError(SubcontractorText field, const QString& text) {
    switch (field) {
    case Text::BusinessName:
        return isBlank(text) ? QStringLiteral("Required") : QString();
    case Text::RateAmount:
        if (isBlank(text))
            return QStringLiteral("Required");
        return isPositive(text) ? QString() : QStringLiteral("Must be > 0");
    case Text::VatRate:
        return isPercentage(text) ? QString() : QStringLiteral("Must be 0 to 100");
    default:
        return {};
    }
}

QList<SubcontractorText> AddSubcontractorForm::validatedFields(int step) const {
    switch (step) {
    case BusinessStep:
        // Sole traders are named by first and last name, which carry no field rule, so the
        // business step marks nothing for them.
        return m_draft.isSoleTrader() ? QList<Text>{} : QList<Text>{Text::BusinessName};
    case EngagementStep:
        // VatRate is listed even for an unregistered subcontractor; its stored 0 passes the
        // percentage check.
        return {Text::RateAmount, Text::VatRate};
    default:
        return {};
    }
}

std::optional<QString> AddSubcontractorForm::validateStep(int step) const {
    // Checked first to give a full-sentence message; the business name is also in validatedFields,
    // so fieldsNotice would flag it as well.
    if (step == BusinessStep && !m_draft.isSoleTrader() && isBlank(m_draft.text(Text::BusinessName)))
        return QStringLiteral("Business name is required.");
    return fieldsNotice(m_draft, validatedFields(step), &fieldError);
}

std::optional<FormIssue> AddSubcontractorForm::validateAll() const {
    // Sole traders need both first and last names, and others need the business name; a sole
    // trader with only a first name fails and is sent back to BusinessStep.
    const bool named = m_draft.isSoleTrader()
                           ? !isBlank(m_draft.text(Text::FirstName)) && !isBlank(m_draft.text(Text::LastName))
                           : !isBlank(m_draft.text(Text::BusinessName));
    if (!named)
        return FormIssue{QStringLiteral("Enter the subcontractor name."), BusinessStep};
    // Checks the VAT percentage only when the subcontractor is registered, whereas validateStep
    // checks VatRate on the engagement step either way.
    if (!isPositive(m_draft.text(Text::RateAmount)) ||
        (m_draft.vatRegistered && !isPercentage(m_draft.text(Text::VatRate))))
        return FormIssue{QStringLiteral("Enter a positive rate and a VAT percentage between 0 and 100."),
                         EngagementStep};
    return std::nullopt;
}

} // namespace vexlow

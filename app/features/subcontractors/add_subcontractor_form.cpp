#include "features/subcontractors/add_subcontractor_form.h"

#include "core/employment/employee_save_service.h"
#include "core/utils/number_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <algorithm>

namespace vexlow {
namespace {

using Text = SubcontractorText;

const QString kStandardVatRate = QStringLiteral("20");
const QString kNoVat = QStringLiteral("0");

QString textOf(const std::optional<QString>& value) {
    return value.value_or(QString());
}

QString amountText(const std::optional<double>& value) {
    return value ? shortestDecimal(*value) : QString();
}

std::optional<QDate> dateOf(const std::optional<QDateTime>& value) {
    return value ? std::optional<QDate>(value->date()) : std::nullopt;
}

QJsonValue jsonOf(const std::optional<QDate>& date) {
    return date ? QJsonValue(date->toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null);
}

QJsonValue jsonOf(bool flag) {
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

bool isPositive(const QString& text) {
    const std::optional<double> value = parseEnteredNumber(text);
    return value && *value > 0;
}

bool isPercentage(const QString& text) {
    const std::optional<double> value = parseEnteredNumber(text);
    return value && *value >= 0 && *value <= 100;
}

} // namespace

void AddSubcontractorForm::populate(const Subcontractor& subcontractor,
                                    const std::optional<SubcontractorCompanyLink>& link) {
    SubcontractorDraft& d = m_draft;
    d.entityType = subcontractor.entityType;
    d.text(Text::FirstName) = textOf(subcontractor.firstName);
    d.text(Text::LastName) = textOf(subcontractor.lastName);
    d.text(Text::BusinessName) = textOf(subcontractor.businessName);
    d.text(Text::CompanyRegistrationNumber) = textOf(subcontractor.companyRegistrationNumber);
    d.text(Text::VatNumber) = textOf(subcontractor.vatNumber);
    d.text(Text::UtrNumber) = textOf(subcontractor.utrNumber);
    d.text(Text::NiNumber) = textOf(subcontractor.niNumber);
    d.text(Text::PrimaryContactName) = textOf(subcontractor.primaryContactName);
    d.text(Text::PrimaryContactRole) = textOf(subcontractor.primaryContactRole);
    d.text(Text::PrimaryContactPhone) = textOf(subcontractor.primaryContactPhone);
    d.text(Text::PrimaryContactEmail) = textOf(subcontractor.primaryContactEmail);
    d.text(Text::AddressLine1) = textOf(subcontractor.addressLine1);
    d.text(Text::Town) = textOf(subcontractor.town);
    d.text(Text::Postcode) = textOf(subcontractor.postcode);
    d.text(Text::Phone) = textOf(subcontractor.phone);
    d.text(Text::Email) = textOf(subcontractor.email);
    d.vatRegistered = subcontractor.vatRegistered;
    d.text(Text::PublicLiabilityProvider) = textOf(subcontractor.publicLiabilityProvider);
    d.text(Text::PublicLiabilityAmount) = amountText(subcontractor.publicLiabilityAmount);
    d.publicLiabilityExpiry = dateOf(subcontractor.publicLiabilityExpiry);
    d.text(Text::ProfessionalIndemnityProvider) = textOf(subcontractor.professionalIndemnityProvider);
    d.text(Text::ProfessionalIndemnityAmount) = amountText(subcontractor.professionalIndemnityAmount);
    d.professionalIndemnityExpiry = dateOf(subcontractor.professionalIndemnityExpiry);
    d.rightToWorkVerified = subcontractor.rightToWorkVerified;
    d.rightToWorkDate = dateOf(subcontractor.rightToWorkDate);
    if (link) {
        d.text(Text::Trade) = textOf(link->trade);
        d.rateType = link->rateType;
        d.text(Text::RateAmount) = shortestDecimal(link->rateAmount);
        d.payPeriod = link->payPeriod;
        d.text(Text::VatRate) = shortestDecimal(link->vatRate);
    }
    if (!d.vatRegistered)
        d.text(Text::VatRate) = kNoVat;
}

void AddSubcontractorForm::setVatRegistered(bool registered) {
    m_draft.vatRegistered = registered;
    m_draft.text(Text::VatRate) = registered ? kStandardVatRate : kNoVat;
}

void AddSubcontractorForm::finishInitialising() {
    m_baseline = snapshot();
}

QString AddSubcontractorForm::snapshot() const {
    QJsonArray values;
    for (const QString& text : m_draft.texts)
        values.append(text);
    values.append(m_draft.entityType);
    values.append(jsonOf(m_draft.vatRegistered));
    values.append(m_draft.rateType);
    values.append(m_draft.payPeriod);
    values.append(jsonOf(m_draft.publicLiabilityExpiry));
    values.append(jsonOf(m_draft.professionalIndemnityExpiry));
    values.append(jsonOf(m_draft.rightToWorkVerified));
    values.append(jsonOf(m_draft.rightToWorkDate));
    return QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
}

bool AddSubcontractorForm::isDirty() const {
    return m_baseline && snapshot() != *m_baseline;
}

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
        return m_draft.isSoleTrader() ? QList<Text>{} : QList<Text>{Text::BusinessName};
    case EngagementStep:
        return {Text::RateAmount, Text::VatRate};
    default:
        return {};
    }
}

std::optional<QString> AddSubcontractorForm::validateStep(int step) const {
    if (step == BusinessStep && !m_draft.isSoleTrader() && isBlank(m_draft.text(Text::BusinessName)))
        return QStringLiteral("Business name is required.");
    const QList<Text> fields = validatedFields(step);
    const bool fieldFailed = std::any_of(fields.begin(), fields.end(), [this](Text field) {
        return !fieldError(field, m_draft.text(field)).isEmpty();
    });
    if (fieldFailed)
        return QStringLiteral("Please fix the highlighted field(s) before continuing.");
    return std::nullopt;
}

std::optional<SubcontractorFormIssue> AddSubcontractorForm::validateAll() const {
    const bool named = m_draft.isSoleTrader()
                           ? !isBlank(m_draft.text(Text::FirstName)) && !isBlank(m_draft.text(Text::LastName))
                           : !isBlank(m_draft.text(Text::BusinessName));
    if (!named)
        return SubcontractorFormIssue{QStringLiteral("Enter the subcontractor name."), BusinessStep};
    if (!isPositive(m_draft.text(Text::RateAmount)) ||
        (m_draft.vatRegistered && !isPercentage(m_draft.text(Text::VatRate))))
        return SubcontractorFormIssue{
            QStringLiteral("Enter a positive rate and a VAT percentage between 0 and 100."), EngagementStep};
    return std::nullopt;
}

} // namespace vexlow

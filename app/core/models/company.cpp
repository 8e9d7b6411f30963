/*
 * Converts Company values to and from `companies` rows and picks the on-screen name. fromMap reads
 * every column but requires only name and updated_at. toMap writes the row back without
 * created_at, adds the id through putId and stamps updated_at. copyWith gives a duplicate that
 * carries another id.
 */
#include "core/models/company.h"

#include "core/models/row_reader.h"

namespace vexlow {

Company Company::fromMap(const Row& row) {
    Company company;
    company.id = rows::optionalInteger(row, "id");
    company.name = rows::requireText(row, "name");
    company.tradingName = rows::optionalText(row, "trading_name");
    company.companyRegistrationNumber = rows::optionalText(row, "company_registration_number");
    company.vatNumber = rows::optionalText(row, "vat_number");
    company.industry = rows::optionalText(row, "industry");
    company.addressLine1 = rows::optionalText(row, "address_line1");
    company.addressLine2 = rows::optionalText(row, "address_line2");
    company.town = rows::optionalText(row, "town");
    company.county = rows::optionalText(row, "county");
    company.postcode = rows::optionalText(row, "postcode");
    company.phone = rows::optionalText(row, "phone");
    company.email = rows::optionalText(row, "email");
    company.logoPath = rows::optionalText(row, "logo_path");
    company.reportHeader = rows::optionalText(row, "report_header");
    company.reportFooter = rows::optionalText(row, "report_footer");
    company.defaultEmailSubject = rows::optionalText(row, "default_email_subject");
    company.defaultEmailBody = rows::optionalText(row, "default_email_body");
    company.isActive = rows::readBool(row, "is_active");
    // When created_at is missing, the member default is kept: the moment this Company was
    // constructed. A row without the column still loads.
    company.createdAt = rows::optionalDate(row, "created_at").value_or(company.createdAt);
    company.updatedAt = rows::requireDate(row, "updated_at");
    return company;
}

Row Company::toMap() const {
    // created_at is never put in the row, so writing it never supplies a creation time.
    Row row{
        {QStringLiteral("name"), name},
        {QStringLiteral("trading_name"), rows::stored(tradingName)},
        {QStringLiteral("company_registration_number"), rows::stored(companyRegistrationNumber)},
        {QStringLiteral("vat_number"), rows::stored(vatNumber)},
        {QStringLiteral("industry"), rows::stored(industry)},
        {QStringLiteral("address_line1"), rows::stored(addressLine1)},
        {QStringLiteral("address_line2"), rows::stored(addressLine2)},
        {QStringLiteral("town"), rows::stored(town)},
        {QStringLiteral("county"), rows::stored(county)},
        {QStringLiteral("postcode"), rows::stored(postcode)},
        {QStringLiteral("phone"), rows::stored(phone)},
        {QStringLiteral("email"), rows::stored(email)},
        {QStringLiteral("logo_path"), rows::stored(logoPath)},
        {QStringLiteral("report_header"), rows::stored(reportHeader)},
        {QStringLiteral("report_footer"), rows::stored(reportFooter)},
        {QStringLiteral("default_email_subject"), rows::stored(defaultEmailSubject)},
        {QStringLiteral("default_email_body"), rows::stored(defaultEmailBody)},
        {QStringLiteral("is_active"), rows::stored(isActive)},
    };
    rows::putId(row, id);
    // The updatedAt member is not written; the stored value comes from putUpdatedAtNow.
    rows::putUpdatedAtNow(row);
    return row;
}

// Every member, timestamps included, is copied and only the id is replaced. For example,
// copyWith(7) on a company with no id gives the same values with id 7.
Company Company::copyWith(qint64 newId) const {
    Company copy = *this;
    copy.id = newId;
    return copy;
}

// Only emptiness is tested, so a trading name made only of spaces still wins. For example, ("Acme
// Ltd", "") gives "Acme Ltd", and ("Acme Ltd", "Acme") gives "Acme".
QString Company::displayNameOf(const QString& name, const QString& tradingName) {
    return tradingName.isEmpty() ? name : tradingName;
}

} // namespace vexlow

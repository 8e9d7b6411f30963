/*
 * Converts subcontractor records between database rows and Subcontractor values, and works out a
 * record's display name and insurance states. fromMap and fromCursor share readColumns, so both
 * forms of a row are read by the same rules. Reading throws ConversionError for entity_type,
 * created_at or updated_at, and for an optional text of the wrong kind. An unreadable insurance
 * amount or date, or right_to_work_date, reads as none and its column is added to
 * record.unreadable. toMap writes the fields back, with id only when set and updated_at stamped
 * now.
 */
#include "core/models/subcontractor.h"

#include "core/models/row_reader.h"

namespace vexlow {
namespace {

Subcontractor readColumns(const rows::Source& row) {
    Subcontractor record;
    // A wrong-kind id is logged and read as none, but it is not added to unreadable.
    record.id = rows::optionalInteger(row, "id");
    record.entityType = rows::requireText(row, "entity_type");
    record.firstName = rows::optionalText(row, "first_name");
    record.lastName = rows::optionalText(row, "last_name");
    record.businessName = rows::optionalText(row, "business_name");
    record.companyRegistrationNumber = rows::optionalText(row, "company_registration_number");
    record.vatNumber = rows::optionalText(row, "vat_number");
    // True only for a stored 1; null or any other value reads false, with no error.
    record.vatRegistered = rows::readBool(row, "vat_registered");
    record.utrNumber = rows::optionalText(row, "utr_number");
    record.niNumber = rows::optionalText(row, "ni_number");
    record.primaryContactName = rows::optionalText(row, "primary_contact_name");
    record.primaryContactRole = rows::optionalText(row, "primary_contact_role");
    record.primaryContactPhone = rows::optionalText(row, "primary_contact_phone");
    record.primaryContactEmail = rows::optionalText(row, "primary_contact_email");
    record.secondaryContactName = rows::optionalText(row, "secondary_contact_name");
    record.secondaryContactRole = rows::optionalText(row, "secondary_contact_role");
    record.secondaryContactPhone = rows::optionalText(row, "secondary_contact_phone");
    record.secondaryContactEmail = rows::optionalText(row, "secondary_contact_email");
    record.addressLine1 = rows::optionalText(row, "address_line1");
    record.addressLine2 = rows::optionalText(row, "address_line2");
    record.town = rows::optionalText(row, "town");
    record.county = rows::optionalText(row, "county");
    record.postcode = rows::optionalText(row, "postcode");
    record.phone = rows::optionalText(row, "phone");
    record.email = rows::optionalText(row, "email");
    record.publicLiabilityProvider = rows::optionalText(row, "public_liability_provider");
    // Each insurance amount and date, and right_to_work_date, passes record.unreadable. A damaged
    // value therefore never fails the row, and its column stays listed on the record for display.
    record.publicLiabilityAmount = rows::optionalNumber(row, "public_liability_amount", &record.unreadable);
    record.publicLiabilityExpiry = rows::optionalDate(row, "public_liability_expiry", &record.unreadable);
    record.professionalIndemnityProvider = rows::optionalText(row, "professional_indemnity_provider");
    record.professionalIndemnityAmount =
        rows::optionalNumber(row, "professional_indemnity_amount", &record.unreadable);
    record.professionalIndemnityExpiry =
        rows::optionalDate(row, "professional_indemnity_expiry", &record.unreadable);
    record.otherInsuranceNotes = rows::optionalText(row, "other_insurance_notes");
    record.otherInsuranceAmount = rows::optionalNumber(row, "other_insurance_amount", &record.unreadable);
    record.otherInsuranceExpiry = rows::optionalDate(row, "other_insurance_expiry", &record.unreadable);
    record.rightToWorkVerified = rows::readBool(row, "right_to_work_verified");
    record.rightToWorkDate = rows::optionalDate(row, "right_to_work_date", &record.unreadable);
    record.isActive = rows::readBool(row, "is_active");
    // Both timestamps are required: a missing or unparseable one fails the whole row with
    // ConversionError.
    record.createdAt = rows::requireDate(row, "created_at");
    record.updatedAt = rows::requireDate(row, "updated_at");
    return record;
}

} // namespace

Subcontractor Subcontractor::fromMap(const Row& row) {
    return readColumns(row);
}

Subcontractor Subcontractor::fromCursor(const RowCursor& cursor) {
    return readColumns(cursor);
}

Row Subcontractor::toMap() const {
    // created_at and the unreadable list are not written, and booleans go out as 1 or 0. A column
    // read as none because its value was unreadable goes into this row as NULL, not as its old
    // text.
    Row row{
        {QStringLiteral("entity_type"), entityType},
        {QStringLiteral("first_name"), rows::stored(firstName)},
        {QStringLiteral("last_name"), rows::stored(lastName)},
        {QStringLiteral("business_name"), rows::stored(businessName)},
        {QStringLiteral("company_registration_number"), rows::stored(companyRegistrationNumber)},
        {QStringLiteral("vat_number"), rows::stored(vatNumber)},
        {QStringLiteral("vat_registered"), rows::stored(vatRegistered)},
        {QStringLiteral("utr_number"), rows::stored(utrNumber)},
        {QStringLiteral("ni_number"), rows::stored(niNumber)},
        {QStringLiteral("primary_contact_name"), rows::stored(primaryContactName)},
        {QStringLiteral("primary_contact_role"), rows::stored(primaryContactRole)},
        {QStringLiteral("primary_contact_phone"), rows::stored(primaryContactPhone)},
        {QStringLiteral("primary_contact_email"), rows::stored(primaryContactEmail)},
        {QStringLiteral("secondary_contact_name"), rows::stored(secondaryContactName)},
        {QStringLiteral("secondary_contact_role"), rows::stored(secondaryContactRole)},
        {QStringLiteral("secondary_contact_phone"), rows::stored(secondaryContactPhone)},
        {QStringLiteral("secondary_contact_email"), rows::stored(secondaryContactEmail)},
        {QStringLiteral("address_line1"), rows::stored(addressLine1)},
        {QStringLiteral("address_line2"), rows::stored(addressLine2)},
        {QStringLiteral("town"), rows::stored(town)},
        {QStringLiteral("county"), rows::stored(county)},
        {QStringLiteral("postcode"), rows::stored(postcode)},
        {QStringLiteral("phone"), rows::stored(phone)},
        {QStringLiteral("email"), rows::stored(email)},
        {QStringLiteral("public_liability_provider"), rows::stored(publicLiabilityProvider)},
        {QStringLiteral("public_liability_amount"), rows::stored(publicLiabilityAmount)},
        {QStringLiteral("public_liability_expiry"), rows::stored(publicLiabilityExpiry)},
        {QStringLiteral("professional_indemnity_provider"), rows::stored(professionalIndemnityProvider)},
        {QStringLiteral("professional_indemnity_amount"), rows::stored(professionalIndemnityAmount)},
        {QStringLiteral("professional_indemnity_expiry"), rows::stored(professionalIndemnityExpiry)},
        {QStringLiteral("other_insurance_notes"), rows::stored(otherInsuranceNotes)},
        {QStringLiteral("other_insurance_amount"), rows::stored(otherInsuranceAmount)},
        {QStringLiteral("other_insurance_expiry"), rows::stored(otherInsuranceExpiry)},
        {QStringLiteral("right_to_work_verified"), rows::stored(rightToWorkVerified)},
        {QStringLiteral("right_to_work_date"), rows::stored(rightToWorkDate)},
        {QStringLiteral("is_active"), rows::stored(isActive)},
    };
    // updated_at is the current local time at this call; the updatedAt member is not used.
    rows::putId(row, id);
    rows::putUpdatedAtNow(row);
    return row;
}

QString Subcontractor::displayName() const {
    // The literal matches codes::kSoleTrader. Any other entity type with a business name set shows
    // that name, even an empty one. Otherwise the names are joined with a space and trimmed, so a
    // first name alone gives just that name and no names give an empty text.
    if (entityType != QLatin1String("sole_trader") && businessName)
        return *businessName;
    return (firstName.value_or(QString()) + QLatin1Char(' ') + lastName.value_or(QString())).trimmed();
}

InsuranceStatus Subcontractor::publicLiabilityStatus(const QDateTime& now) const {
    // Each of the three passes its own expiry, which may be none, together with the caller's now
    // to insuranceStatusOf, so one clock serves all the checks.
    return insuranceStatusOf(publicLiabilityExpiry, now);
}

InsuranceStatus Subcontractor::professionalIndemnityStatus(const QDateTime& now) const {
    return insuranceStatusOf(professionalIndemnityExpiry, now);
}

InsuranceStatus Subcontractor::otherInsuranceStatus(const QDateTime& now) const {
    return insuranceStatusOf(otherInsuranceExpiry, now);
}

InsuranceStatus Subcontractor::insuranceStatus(const QDateTime& now) const {
    // Passes the three expiries in this order, with the same now, to worstInsuranceStatus.
    return worstInsuranceStatus({publicLiabilityExpiry, professionalIndemnityExpiry, otherInsuranceExpiry},
                                now);
}

} // namespace vexlow

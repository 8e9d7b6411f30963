/*
 * Converts Project values to and from project rows. fromMap requires only company_id,
 * project_name, status and both timestamps. The client details, quoted and target costs,
 * charge-out rate and the three dates are optional. toMap writes all of them back except
 * created_at and stamps updated_at.
 */
#include "core/models/project.h"

#include "core/models/row_reader.h"

namespace vexlow {

Project Project::fromMap(const Row& row) {
    Project project;
    project.id = rows::optionalInteger(row, "id");
    project.companyId = rows::requireInteger(row, "company_id");
    project.projectName = rows::requireText(row, "project_name");
    project.projectNumber = rows::optionalText(row, "project_number");
    project.clientName = rows::optionalText(row, "client_name");
    project.clientContactName = rows::optionalText(row, "client_contact_name");
    project.clientContactPhone = rows::optionalText(row, "client_contact_phone");
    project.clientContactEmail = rows::optionalText(row, "client_contact_email");
    project.description = rows::optionalText(row, "description");
    // Any text is accepted as status; nothing here checks it against a fixed set.
    project.status = rows::requireText(row, "status");
    // The money columns are read as optional numbers, so an unquoted project holds no value rather
    // than 0, and toMap writes that absence back through rows::stored.
    project.quotedValue = rows::optionalNumber(row, "quoted_value");
    project.quotedLabourCost = rows::optionalNumber(row, "quoted_labour_cost");
    project.targetLabourCost = rows::optionalNumber(row, "target_labour_cost");
    project.chargeOutRate = rows::optionalNumber(row, "charge_out_rate");
    // The rate type is read apart from the rate; nothing here requires one when the other is set.
    project.chargeOutRateType = rows::optionalText(row, "charge_out_rate_type");
    project.startDate = rows::optionalDate(row, "start_date");
    project.expectedEndDate = rows::optionalDate(row, "expected_end_date");
    // The three dates are read independently; no order between start, expected end and actual end
    // is checked.
    project.actualEndDate = rows::optionalDate(row, "actual_end_date");
    project.notes = rows::optionalText(row, "notes");
    project.isActive = rows::readBool(row, "is_active");
    project.createdAt = rows::requireDate(row, "created_at");
    project.updatedAt = rows::requireDate(row, "updated_at");
    return project;
}

Row Project::toMap() const {
    // created_at is left out, as in Company and Employee, so writing this row never supplies a
    // creation time.
    Row row{
        {QStringLiteral("company_id"), companyId},
        {QStringLiteral("project_name"), projectName},
        {QStringLiteral("project_number"), rows::stored(projectNumber)},
        {QStringLiteral("client_name"), rows::stored(clientName)},
        {QStringLiteral("client_contact_name"), rows::stored(clientContactName)},
        {QStringLiteral("client_contact_phone"), rows::stored(clientContactPhone)},
        {QStringLiteral("client_contact_email"), rows::stored(clientContactEmail)},
        {QStringLiteral("description"), rows::stored(description)},
        {QStringLiteral("status"), status},
        {QStringLiteral("quoted_value"), rows::stored(quotedValue)},
        {QStringLiteral("quoted_labour_cost"), rows::stored(quotedLabourCost)},
        {QStringLiteral("target_labour_cost"), rows::stored(targetLabourCost)},
        {QStringLiteral("charge_out_rate"), rows::stored(chargeOutRate)},
        {QStringLiteral("charge_out_rate_type"), rows::stored(chargeOutRateType)},
        {QStringLiteral("start_date"), rows::stored(startDate)},
        {QStringLiteral("expected_end_date"), rows::stored(expectedEndDate)},
        {QStringLiteral("actual_end_date"), rows::stored(actualEndDate)},
        {QStringLiteral("notes"), rows::stored(notes)},
        {QStringLiteral("is_active"), rows::stored(isActive)},
    };
    rows::putId(row, id);
    // The updatedAt member is not written; the stored value comes from putUpdatedAtNow.
    rows::putUpdatedAtNow(row);
    return row;
}

} // namespace vexlow

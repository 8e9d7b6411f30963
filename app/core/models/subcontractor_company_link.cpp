/*
 * Converts between one row of subcontractor_company_links and a SubcontractorCompanyLink record.
 * fromMap reads each column through the rows helpers: it requires the ids, terms, expenses and
 * dates, and accepts an absent id, trade or notes. toMap builds the column map that goes back to
 * the table.
 */
#include "core/models/subcontractor_company_link.h"

#include "core/models/row_reader.h"

namespace vexlow {

SubcontractorCompanyLink SubcontractorCompanyLink::fromMap(const Row& row) {
    SubcontractorCompanyLink link;
    link.id = rows::optionalInteger(row, "id");
    link.subcontractorId = rows::requireInteger(row, "subcontractor_id");
    link.companyId = rows::requireInteger(row, "company_id");
    link.trade = rows::optionalText(row, "trade");
    link.rateType = rows::requireText(row, "rate_type");
    link.rateAmount = rows::requireNumber(row, "rate_amount");
    link.payPeriod = rows::requireText(row, "pay_period");
    link.vatRate = rows::requireNumber(row, "vat_rate");
    link.travelExpenses = rows::requireNumber(row, "travel_expenses");
    link.materialExpenses = rows::requireNumber(row, "material_expenses");
    link.otherExpenses = rows::requireNumber(row, "other_expenses");
    link.otherExpensesNotes = rows::optionalText(row, "other_expenses_notes");
    link.effectiveDate = rows::requireDate(row, "effective_date");
    // Unlike the columns above, is_current is read with readBool rather than a require helper, so
    // how a missing or odd value is treated is decided by that helper.
    link.isCurrent = rows::readBool(row, "is_current");
    // A row whose created_at fails requireDate fails as a whole here, just as it would for any
    // required column.
    rows::requireDate(row, "created_at"); // validated only; the record does not keep it
    return link;
}

// created_at is not among these columns, so an update built from this map cannot change it.
Row SubcontractorCompanyLink::toMap() const {
    Row row{
        {QStringLiteral("subcontractor_id"), subcontractorId},
        {QStringLiteral("company_id"), companyId},
        {QStringLiteral("trade"), rows::stored(trade)},
        {QStringLiteral("rate_type"), rateType},
        {QStringLiteral("rate_amount"), rateAmount},
        {QStringLiteral("pay_period"), payPeriod},
        {QStringLiteral("vat_rate"), vatRate},
        {QStringLiteral("travel_expenses"), travelExpenses},
        {QStringLiteral("material_expenses"), materialExpenses},
        {QStringLiteral("other_expenses"), otherExpenses},
        {QStringLiteral("other_expenses_notes"), rows::stored(otherExpensesNotes)},
        {QStringLiteral("effective_date"), rows::stored(effectiveDate)},
        {QStringLiteral("is_current"), rows::stored(isCurrent)},
    };
    // The id is handed to putId after the fixed columns, because a link that is not stored yet has
    // no id to write.
    rows::putId(row, id);
    return row;
}

} // namespace vexlow

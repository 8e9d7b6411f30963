/*
 * Gathers the Subcontractor Report in one query: each active subcontractor joined to its newest
 * current link with the company, with the count and sums of its project assignments there. Each
 * result row is read twice. The subcontractor's own columns go through Subcontractor::fromCursor,
 * while the link terms and aggregates come from the aliased columns. Insurance status is judged
 * against `now`, and the agreed and actual totals are summed as the rows are read.
 */
#include "core/reporting/subcontractor_report_data.h"

#include "core/database/row_cursor.h"
#include "core/models/row_reader.h"
#include "core/models/subcontractor.h"

namespace vexlow {
namespace {

// The subcontractor's columns, the current link's terms and the sums of its assignments at the company.
// A duplicated current link is read once: the newest.
const char* const kQuery =
    "SELECT s.*, l.trade AS link_trade, l.rate_amount AS link_rate_amount, l.rate_type AS link_rate_type, "
    "l.pay_period AS link_pay_period, l.vat_rate AS link_vat_rate, "
    "(SELECT COUNT(*) FROM project_subcontractor_assignments a WHERE a.subcontractor_id = s.id "
    "AND a.company_id = l.company_id) AS assignment_count, "
    "(SELECT TOTAL(a.agreed_amount) FROM project_subcontractor_assignments a WHERE a.subcontractor_id = s.id "
    "AND a.company_id = l.company_id) AS agreed_total, "
    "(SELECT TOTAL(a.actual_cost) FROM project_subcontractor_assignments a WHERE a.subcontractor_id = s.id "
    "AND a.company_id = l.company_id) AS actual_total "
    "FROM subcontractors s JOIN subcontractor_company_links l ON l.id = (SELECT c.id FROM "
    "subcontractor_company_links c WHERE c.subcontractor_id = s.id AND c.company_id = ? AND c.is_current = 1 "
    "ORDER BY c.effective_date DESC, c.id DESC LIMIT 1) "
    "WHERE s.is_active = 1 ORDER BY s.last_name, s.business_name, s.id";

// The unreadable flag depends on `column` matching the stored column name that Subcontractor
// records in its unreadable set. A misspelt name silently reports a readable expiry.
PolicyExpiry policy(const Subcontractor& subcontractor, const std::optional<QDateTime>& expiry,
                    const char* column, const QDateTime& now) {
    return {expiry, insuranceStatusOf(expiry, now), subcontractor.unreadable.contains(QLatin1String(column))};
}

} // namespace

SubcontractorReportData subcontractorReportData(SqliteConnection& connection, qint64 companyId,
                                                const QDateTime& now) {
    SubcontractorReportData data;
    // The company id fills the query's only placeholder, inside the link subquery. A subcontractor
    // with no current link gets NULL from that subquery, so the join drops it and it never reaches
    // this loop.
    RowCursor cursor(connection, QLatin1String(kQuery), {companyId});
    while (cursor.next()) {
        const Subcontractor subcontractor = Subcontractor::fromCursor(cursor);
        SubcontractorReportRow row;
        // A missing id is reported as 0.
        row.subcontractorId = subcontractor.id.value_or(0);
        row.name = subcontractor.displayName();
        row.trade = rows::optionalText(cursor, "link_trade");
        row.rateAmount = rows::requireNumber(cursor, "link_rate_amount");
        row.rateType = rows::requireText(cursor, "link_rate_type");
        row.payPeriod = rows::requireText(cursor, "link_pay_period");
        row.vatRegistered = subcontractor.vatRegistered;
        row.vatNumber = subcontractor.vatNumber;
        // A link with no VAT rate stored reads as 0 percent.
        row.vatRate = rows::optionalNumber(cursor, "link_vat_rate").value_or(0);
        row.publicLiability =
            policy(subcontractor, subcontractor.publicLiabilityExpiry, "public_liability_expiry", now);
        row.professionalIndemnity = policy(subcontractor, subcontractor.professionalIndemnityExpiry,
                                           "professional_indemnity_expiry", now);
        row.otherInsurance =
            policy(subcontractor, subcontractor.otherInsuranceExpiry, "other_insurance_expiry", now);
        row.rightToWorkVerified = subcontractor.rightToWorkVerified;
        row.rightToWorkDate = subcontractor.rightToWorkDate;
        // COUNT always yields an integer. SQLite's TOTAL yields 0.0 over no rows and skips NULL
        // amounts, so a subcontractor without assignments reads 0, 0.0, 0.0 rather than failing
        // the required reads.
        row.assignments = static_cast<int>(rows::requireInteger(cursor, "assignment_count"));
        row.agreedTotal = rows::requireNumber(cursor, "agreed_total");
        row.actualTotal = rows::requireNumber(cursor, "actual_total");
        // The report totals accumulate the same values just stored in the row, so they always
        // equal the sum of the printed rows.
        data.agreedTotal += row.agreedTotal;
        data.actualTotal += row.actualTotal;
        data.rows.append(row);
    }
    return data;
}

} // namespace vexlow

/*
 * Builds the shared test data: one fully populated Row per table, plus small helpers that fix each
 * value's QVariant storage type. text() always stores a QString, integer() always stores a qint64,
 * and a bare double literal stores a double. This matters because the round-trip test compares
 * metaType as well as value. Each table builder passes column/value pairs to makeRow. Every
 * builder except auditLogRow shares one SQLite-style timestamp for created_at and, where the table
 * has it, updated_at. The global PrintTo overloads shape how gtest prints Qt values in failure
 * messages.
 */
#include "record_rows_fixture.h"

#include "core/utils/date_time.h"

// The value is quoted, so an empty string shows up as "" instead of nothing.
void PrintTo(const QString& value, std::ostream* out) {
    *out << '"' << value.toStdString() << '"';
}

// A null variant prints as "null". Otherwise the type name comes first, for example "qlonglong 3"
// for integer(3), so a value stored as the wrong type is visible even when its text matches.
void PrintTo(const QVariant& value, std::ostream* out) {
    *out << (value.isNull() ? "null" : value.metaType().name()) << ' ' << value.toString().toStdString();
}

// Prints through the same toIsoLocal helper that row_reader_test uses to render dates.
void PrintTo(const QDateTime& value, std::ostream* out) {
    *out << vexlow::toIsoLocal(value).toStdString();
}

namespace vexlow::test {
namespace {

// This is SQLite's space-separated form. auditLogRow uses the ISO "T...000" form instead, and the
// audit test shows the two are read in different time zones.
const char* const sqliteTimestamp = "2025-04-06 10:15:00";

} // namespace

// fromUtf8 makes the variant hold a QString rather than a raw char pointer.
QVariant text(const char* value) {
    return QString::fromUtf8(value);
}

// fromValue<qint64> fixes the storage type. An int literal would carry a different metaType and
// fail the metaType comparison in the round-trip test.
QVariant integer(qint64 value) {
    return QVariant::fromValue<qint64>(value);
}

// Column names are Latin-1 literals, and the values keep whatever type the caller built.
Row makeRow(std::initializer_list<std::pair<const char*, QVariant>> columns) {
    Row row;
    for (const auto& [column, value] : columns)
        row.insert(QString::fromLatin1(column), value);
    return row;
}

// Only id and is_active are integers. Every other column, the timestamps included, is text.
Row companyRow() {
    return makeRow({
        {"id", integer(3)},
        {"name", text("Hartley Build Ltd")},
        {"trading_name", text("Hartley Build")},
        {"company_registration_number", text("01234567")},
        {"vat_number", text("GB123456789")},
        {"industry", text("Construction")},
        {"address_line1", text("1 Mill Lane")},
        {"address_line2", text("Unit 4")},
        {"town", text("Leeds")},
        {"county", text("West Yorkshire")},
        {"postcode", text("LS1 4AB")},
        {"phone", text("0113 000 0000")},
        {"email", text("office@hartley.example")},
        {"logo_path", text("/logos/3.png")},
        {"report_header", text("Hartley Build")},
        {"report_footer", text("Private")},
        {"default_email_subject", text("Costs")},
        {"default_email_body", text("Please find attached.")},
        {"is_active", integer(0)},
        {"created_at", text(sqliteTimestamp)},
        {"updated_at", text(sqliteTimestamp)},
    });
}

// There is created_at but no updated_at, which matches the round-trip table's false for
// CompanyDefaults. The fractional 4.5 working days shows that the value is not truncated.
Row companyDefaultsRow() {
    return makeRow({
        {"id", integer(11)},
        {"company_id", integer(3)},
        {"default_weekly_hours", 37.5},
        {"default_working_days_per_week", 4.5},
        {"default_holiday_entitlement", 25.0},
        {"default_holiday_calc_method", text("percentage")},
        {"default_pay_period", text("weekly")},
        {"default_pension_basis", text("total")},
        {"default_employer_pension_pct", 5.0},
        {"pension_lower_threshold", 6500.0},
        {"pension_upper_threshold", 51000.0},
        {"ni_secondary_threshold", 9100.0},
        {"employer_ni_rate", 13.8},
        {"employment_allowance_enabled", integer(1)},
        {"employment_allowance_amount", 5000.0},
        {"ssp_weekly_rate", 118.75},
        {"apprenticeship_levy_enabled", integer(1)},
        {"default_overtime_multiplier", 2.0},
        {"default_uniform_ppe", 100.0},
        {"default_training", 200.0},
        {"default_tools", 300.0},
        {"default_recruitment", 400.0},
        {"default_travel", 500.0},
        {"effective_date", text("2025-04-06T00:00:00.000")},
        {"created_at", text(sqliteTimestamp)},
    });
}

// The date of birth falls on the leap day 1988-02-29, and the unreadable-values test overwrites it
// with the day-first text "29/02/1988".
Row employeeRow() {
    return makeRow({
        {"id", integer(21)},
        {"employee_number", text("E-021")},
        {"first_name", text("Margaret")},
        {"last_name", text("Okafor")},
        {"preferred_name", text("Maggie")},
        {"date_of_birth", text("1988-02-29T00:00:00.000")},
        {"ni_number", text("QQ123456C")},
        {"address_line1", text("2 Park Row")},
        {"address_line2", text("Flat 1")},
        {"town", text("York")},
        {"county", text("North Yorkshire")},
        {"postcode", text("YO1 7HH")},
        {"phone", text("07700 900000")},
        {"email", text("maggie@example.com")},
        {"emergency_contact_name", text("Ade Okafor")},
        {"emergency_contact_phone", text("07700 900001")},
        {"photo_path", text("/photos/21.jpg")},
        {"is_active", integer(0)},
        {"created_at", text(sqliteTimestamp)},
        {"updated_at", text(sqliteTimestamp)},
    });
}

// Both end_date and overtime_rate_multiplier are set, so that the unreadable-values test can show
// them turning absent. is_current is 0, and there is no updated_at.
Row employmentRecordRow() {
    return makeRow({
        {"id", integer(31)},
        {"employee_id", integer(21)},
        {"company_id", integer(3)},
        {"job_title", text("Site Manager")},
        {"department", text("Operations")},
        {"pay_type", text("salary")},
        {"pay_rate", 3250.5},
        {"pay_period", text("monthly")},
        {"contracted_hours_per_week", 37.5},
        {"overtime_rate_multiplier", 1.75},
        {"regular_overtime_hours_pw", 6.5},
        {"holiday_entitlement", 30.0},
        {"holiday_calc_method", text("percentage")},
        {"working_days_per_week", 4.0},
        {"employer_pension_pct", 6.0},
        {"pension_basis", text("total")},
        {"is_ni_exempt", integer(1)},
        {"is_apprentice", integer(1)},
        {"recruitment_source", text("Agency")},
        {"recruitment_cost", 1200.0},
        {"uniform_ppe", 150.0},
        {"training", 400.0},
        {"tools", 75.0},
        {"travel", 600.0},
        {"other_overhead", 50.0},
        {"other_overhead_notes", text("Phone")},
        {"start_date", text("2023-09-01T00:00:00.000")},
        {"end_date", text("2025-03-31T00:00:00.000")},
        {"effective_date", text("2024-04-06T00:00:00.000")},
        {"is_current", integer(0)},
        {"created_at", text(sqliteTimestamp)},
    });
}

// status is "on_hold", and actual_end_date falls after expected_end_date, so the two dates cannot
// be confused in a round trip.
Row projectRow() {
    return makeRow({
        {"id", integer(41)},
        {"company_id", integer(3)},
        {"project_name", text("Riverside Flats")},
        {"project_number", text("P-2025-01")},
        {"client_name", text("Riverside Homes")},
        {"client_contact_name", text("Sam Reid")},
        {"client_contact_phone", text("0113 111 1111")},
        {"client_contact_email", text("sam@riverside.example")},
        {"description", text("Twelve flats")},
        {"status", text("on_hold")},
        {"quoted_value", 250000.0},
        {"quoted_labour_cost", 90000.0},
        {"target_labour_cost", 85000.0},
        {"charge_out_rate", 45.0},
        {"charge_out_rate_type", text("day_rate")},
        {"start_date", text("2025-01-06T00:00:00.000")},
        {"expected_end_date", text("2025-12-19T00:00:00.000")},
        {"actual_end_date", text("2026-01-09T00:00:00.000")},
        {"notes", text("Phase one")},
        {"is_active", integer(0)},
        {"created_at", text(sqliteTimestamp)},
        {"updated_at", text(sqliteTimestamp)},
    });
}

// All three insurance covers have an amount and an expiry on different dates, so each status reads
// from its own column.
Row subcontractorRow() {
    return makeRow({
        {"id", integer(51)},
        {"entity_type", text("limited_company")},
        {"first_name", text("Tom")},
        {"last_name", text("Fenwick")},
        {"business_name", text("Fenwick Electrical Ltd")},
        {"company_registration_number", text("07654321")},
        {"vat_number", text("GB987654321")},
        {"vat_registered", integer(1)},
        {"utr_number", text("1234567890")},
        {"ni_number", text("QQ654321A")},
        {"primary_contact_name", text("Tom Fenwick")},
        {"primary_contact_role", text("Director")},
        {"primary_contact_phone", text("07700 900002")},
        {"primary_contact_email", text("tom@fenwick.example")},
        {"secondary_contact_name", text("Jan Fenwick")},
        {"secondary_contact_role", text("Office")},
        {"secondary_contact_phone", text("07700 900003")},
        {"secondary_contact_email", text("jan@fenwick.example")},
        {"address_line1", text("9 Forge Road")},
        {"address_line2", text("Yard 2")},
        {"town", text("Wakefield")},
        {"county", text("West Yorkshire")},
        {"postcode", text("WF1 2AA")},
        {"phone", text("01924 000000")},
        {"email", text("info@fenwick.example")},
        {"public_liability_provider", text("Shield")},
        {"public_liability_amount", 5000000.0},
        {"public_liability_expiry", text("2026-01-31T00:00:00.000")},
        {"professional_indemnity_provider", text("Guard")},
        {"professional_indemnity_amount", 1000000.0},
        {"professional_indemnity_expiry", text("2025-11-30T00:00:00.000")},
        {"other_insurance_notes", text("Tools cover")},
        {"other_insurance_amount", 25000.0},
        {"other_insurance_expiry", text("2025-08-15T00:00:00.000")},
        {"right_to_work_verified", integer(1)},
        {"right_to_work_date", text("2024-05-01T00:00:00.000")},
        {"is_active", integer(0)},
        {"created_at", text(sqliteTimestamp)},
        {"updated_at", text(sqliteTimestamp)},
    });
}

// The link row has created_at but no updated_at, matching the round-trip table's false for
// SubcontractorCompanyLink.
Row subcontractorCompanyLinkRow() {
    return makeRow({
        {"id", integer(61)},
        {"subcontractor_id", integer(51)},
        {"company_id", integer(3)},
        {"trade", text("Electrician")},
        {"rate_type", text("day_rate")},
        {"rate_amount", 240.0},
        {"pay_period", text("per_job")},
        {"vat_rate", 5.0},
        {"travel_expenses", 30.0},
        {"material_expenses", 120.0},
        {"other_expenses", 15.0},
        {"other_expenses_notes", text("Parking")},
        {"effective_date", text("2025-02-03T00:00:00.000")},
        {"is_current", integer(0)},
        {"created_at", text(sqliteTimestamp)},
    });
}

// created_at here is in the ISO form, which AuditLogEntry reads as local time (09:30 on 6 April
// 2025). It is the only fixture row not using sqliteTimestamp.
Row auditLogRow() {
    return makeRow({
        {"id", integer(71)},
        {"entity_type", text("employee")},
        {"entity_id", integer(21)},
        {"company_id", integer(3)},
        {"action", text("historical_record_updated")},
        {"field_name", text("pay_rate")},
        {"old_value", text("12.5")},
        {"new_value", text("13.0")},
        {"notes", text("Pay corrected")},
        {"created_at", text("2025-04-06T09:30:00.000")},
    });
}

} // namespace vexlow::test

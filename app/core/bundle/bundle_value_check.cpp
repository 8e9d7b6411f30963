/*
 * Validates one row read from a bundle before it is inserted, throwing ConversionError with a
 * message that names the entry, table, column and quoted value. checkBundleRow runs the checks in
 * a fixed order: each present key against its declared schema type, then the table's date columns,
 * its code columns and its working-days columns, and finally, for employee_sickness, a full read
 * through SicknessRecord. The column lists are static and matched by table name, so a table
 * missing from them gets only the type check. The first failing check stops the row.
 */
#include "core/bundle/bundle_value_check.h"

#include "core/errors.h"
#include "core/models/sickness_record.h"
#include "core/models/stored_codes.h"
#include "core/sickness/sickness_service.h"
#include "core/utils/date_time.h"

#include <QStringList>
#include <cmath>

namespace vexlow {
namespace {

// Pairs a table name with the columns whose text must pass parseIsoDateTime.
struct DateColumns {
    const char* table;
    QList<const char*> columns;
};

// The text columns that hold dates. The sickness dates are read by the sickness record itself.
const QList<DateColumns>& dateColumns() {
    static const QList<DateColumns> kDates{
        {"company_defaults", {"effective_date", "created_at"}},
        {"employees", {"date_of_birth"}},
        {"employment_records", {"start_date", "end_date", "effective_date", "created_at"}},
        {"employee_bonuses", {"effective_date", "created_at"}},
        {"employee_sickness", {"created_at", "updated_at"}},
        {"employee_notes", {"created_at"}},
        {"employee_documents", {"uploaded_at"}},
        {"subcontractors",
         {"public_liability_expiry", "professional_indemnity_expiry", "other_insurance_expiry",
          "right_to_work_date"}},
        {"subcontractor_company_links", {"effective_date", "created_at"}},
        {"subcontractor_notes", {"created_at"}},
        {"subcontractor_documents", {"uploaded_at"}},
        {"projects", {"start_date", "expected_end_date", "actual_end_date"}},
        {"project_employee_assignments", {"assigned_from", "assigned_to", "created_at"}},
        {"project_subcontractor_assignments", {"assigned_from", "assigned_to", "created_at"}},
        {"project_notes", {"created_at"}},
        {"quick_calculations", {"created_at"}},
    };
    return kDates;
}

using Codes = QList<QLatin1String>;

struct CodeColumn {
    const char* table;
    const char* column;
    Codes codes;
};

// The columns that hold a choice, with the codes the application writes there.
const QList<CodeColumn>& codeColumns() {
    static const Codes kPayTypes{codes::kPayHourly, codes::kPaySalary, codes::kPayDayRate,
                                 codes::kPayLumpSum};
    static const Codes kPeriods{codes::kPeriodWeekly, codes::kPeriodFortnightly, codes::kPeriodMonthly,
                                codes::kPeriodAnnual};
    static const Codes kHolidayMethods{codes::kHolidayFixedDays, codes::kHolidayPercentage};
    static const Codes kPensionBases{codes::kPensionQualifying, codes::kPensionTotal};
    // A table can appear once per coded column, and checkBundleRow runs every entry whose table
    // matches.
    static const QList<CodeColumn> kCodes{
        {"employment_records", "pay_type", kPayTypes},
        {"employment_records", "pay_period", kPeriods},
        {"employment_records", "holiday_calc_method", kHolidayMethods},
        {"employment_records", "pension_basis", kPensionBases},
        {"company_defaults", "default_pay_period", kPeriods},
        {"company_defaults", "default_holiday_calc_method", kHolidayMethods},
        {"company_defaults", "default_pension_basis", kPensionBases},
        {"quick_calculations", "pay_type", kPayTypes},
        {"quick_calculations", "pay_period", kPeriods},
        {"quick_calculations", "holiday_calc_method", kHolidayMethods},
        {"quick_calculations", "pension_basis", kPensionBases},
        {"employee_bonuses", "bonus_type", {codes::kBonusFixed, codes::kBonusPercentage}},
        {"employee_bonuses",
         "bonus_frequency",
         {codes::kBonusWeekly, codes::kBonusFortnightly, codes::kBonusMonthly, codes::kBonusQuarterly,
          codes::kBonusSixMonthly, codes::kBonusAnnual, codes::kBonusOneOff}},
        {"employee_sickness", "status", {codes::kSicknessEstimate, codes::kSicknessPaid}},
        {"employee_sickness",
         "calculation_basis",
         {codes::kBasisStandard, codes::kBasisEarnings, codes::kBasisManual, codes::kBasisLegacy}},
        {"subcontractors", "entity_type", {codes::kSoleTrader, codes::kLimitedCompany, codes::kPartnership}},
        {"subcontractor_company_links",
         "rate_type",
         {codes::kRateHourly, codes::kRateDayRate, codes::kRateFixed}},
        {"subcontractor_company_links",
         "pay_period",
         {codes::kPeriodWeekly, codes::kPeriodFortnightly, codes::kPeriodMonthly, codes::kPeriodPerJob}},
        {"projects", "charge_out_rate_type", {codes::kRateHourly, codes::kRateDayRate, codes::kRateFixed}},
        {"projects",
         "status",
         {codes::kProjectQuoted, codes::kProjectActive, codes::kProjectOnHold, codes::kProjectCompleted,
          codes::kProjectCancelled}},
    };
    return kCodes;
}

struct WorkingDaysColumn {
    const char* table;
    const char* column;
};

// Costs divide by the working days of a week.
constexpr WorkingDaysColumn kWorkingDays[] = {
    {"employment_records", "working_days_per_week"},
    {"company_defaults", "default_working_days_per_week"},
    {"quick_calculations", "working_days_per_week"},
};

class RowCheck {
public:
    RowCheck(const QString& table, const Row& row, const QString& entry)
        : m_table(table), m_row(row), m_entry(entry) {}

    // Both refusals throw. With the entry's name standing for %1, the message reads "The bundle
    // cannot be imported: %1 has employees.date_of_birth "x", which is not a date."
    [[noreturn]] void refuse(const QString& column, const QString& problem) const {
        refuseRow(m_table + QLatin1Char('.') + column + QLatin1Char(' ') + problem);
    }

    [[noreturn]] void refuseRow(const QString& problem) const {
        throw ConversionError(
            QStringLiteral("The bundle cannot be imported: %1 has %2.").arg(m_entry, problem));
    }

    // The stored value as the refusal quotes it.
    QString quoted(const QString& column) const {
        // A null value quotes as "", and a real quotes in QVariant's text form, so 2.5 appears as
        // "2.5".
        return QLatin1Char('"') + m_row.value(column).toString() + QLatin1Char('"');
    }

    void checkDeclaredType(const QString& column, const QString& type) const {
        const QVariant value = m_row.value(column);
        // A null value passes whatever the declared type.
        if (value.isNull())
            return;
        const bool isInteger = value.typeId() == QMetaType::LongLong;
        const bool isReal = value.typeId() == QMetaType::Double;
        // REAL also accepts an integer, so a whole number written without a decimal point is
        // allowed.
        if (type == QLatin1String("REAL") && !isInteger && !isReal)
            refuse(column, quoted(column) + QStringLiteral(", which is not a number"));
        // INTEGER accepts a real only when it has no fraction: 3.0 passes and 3.5 is refused. Any
        // declared type other than REAL or INTEGER, including the empty type typeOf gives for an
        // unknown column, accepts every value.
        if (type == QLatin1String("INTEGER") && !isInteger &&
            !(isReal && value.toDouble() == std::trunc(value.toDouble())))
            refuse(column, quoted(column) + QStringLiteral(", which is not a whole number"));
    }

    void checkDate(const QString& column) const {
        const QVariant value = m_row.value(column);
        if (value.isNull())
            return;
        // Only text is accepted here, so a number in a date column is refused even though the
        // declared-type check let it through.
        if (value.typeId() != QMetaType::QString || !parseIsoDateTime(value.toString()))
            refuse(column, quoted(column) + QStringLiteral(", which is not a date"));
    }

    void checkCode(const QString& column, const Codes& known) const {
        if (m_row.value(column).isNull())
            return; // the column's default applies, or the constraint refuses it
        const QString value = m_row.value(column).toString();
        // Compares case-sensitively with each known code. A number stored here is compared as its
        // text, so 1 is tested as "1".
        for (const QLatin1String& code : known) {
            if (value == code)
                return;
        }
        // The refusal lists the allowed codes in the order of the static table, joined with ", ".
        QStringList names;
        for (const QLatin1String& code : known)
            names.append(code);
        refuse(column,
               quoted(column) + QStringLiteral(", which is not one of ") + names.join(QStringLiteral(", ")));
    }

    void checkWorkingDays(const QString& column) const {
        if (m_row.contains(column) && !(m_row.value(column).toDouble() > 0))
            refuse(column, quoted(column) + QStringLiteral(", which must be above 0"));
    }

    // Read as the sickness tab reads it, then held to the rules a new absence is held to.
    void checkSickness() const {
        SicknessRecord record;
        try {
            // Any VexlowError from fromMap becomes a refusal, so the message names the entry and
            // keeps the reader's own text in brackets.
            record = SicknessRecord::fromMap(m_row);
        } catch (const VexlowError& error) {
            refuseRow(QStringLiteral("a sickness record that cannot be read (") + error.message() +
                      QLatin1Char(')'));
        }
        const Weekdays& weekdays = record.qualifyingWeekdays;
        // Refuses an empty set and tests only the first and last day against 1 to 7, so {} and a
        // set beginning with 0 are refused.
        if (weekdays.empty() || *weekdays.begin() < 1 || *weekdays.rbegin() > 7)
            refuse(QStringLiteral("qualifying_weekdays"),
                   quoted(QStringLiteral("qualifying_weekdays")) +
                       QStringLiteral(", which is not a list of weekdays 1 to 7"));
        try {
            // Called only for its checks, and the dates it returns are discarded. Only
            // InvalidArgumentError becomes a refusal; any other exception passes through
            // unchanged.
            SicknessService::qualifyingDates(record.startDate, record.endDate, weekdays);
        } catch (const InvalidArgumentError&) {
            refuse(QStringLiteral("end_date"),
                   quoted(QStringLiteral("end_date")) + QStringLiteral(" for an absence starting ") +
                       quoted(QStringLiteral("start_date")) +
                       QStringLiteral(", before its start or further from it than the sickness rules allow"));
        }
    }

private:
    // These refer to the caller's arguments, so a RowCheck is valid only within the checkBundleRow
    // call that builds it.
    const QString& m_table;
    const Row& m_row;
    const QString& m_entry;
};

} // namespace

void checkBundleRow(BundleTableColumns& columns, const QString& table, const Row& row, const QString& entry) {
    const RowCheck check(table, row, entry);
    // Type-checks every key present in the row. A key the table lacks gets an empty type from
    // typeOf, which accepts any value.
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        check.checkDeclaredType(it.key(), columns.typeOf(table, it.key()));
    // Linear scans of the small static lists, where every entry naming this table runs its check.
    for (const DateColumns& dates : dateColumns()) {
        if (table == QLatin1String(dates.table)) {
            for (const char* column : dates.columns)
                check.checkDate(QLatin1String(column));
        }
    }
    for (const CodeColumn& code : codeColumns()) {
        if (table == QLatin1String(code.table))
            check.checkCode(QLatin1String(code.column), code.codes);
    }
    for (const WorkingDaysColumn& days : kWorkingDays) {
        if (table == QLatin1String(days.table))
            check.checkWorkingDays(QLatin1String(days.column));
    }
    // Runs last, so a sickness row with a bad type, date or code is refused with that earlier
    // message before the record is read.
    if (table == QLatin1String("employee_sickness"))
        check.checkSickness();
}

} // namespace vexlow

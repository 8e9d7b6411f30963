/*
 * Turns one spreadsheet row into checked values plus a list of problems, and copies those values
 * onto an employee draft. RowReader walks the mapped columns and sends each non-empty cell by the
 * kind of field it is. Plain text is kept, other numbers are checked against limits, coded fields
 * go to the import_values parsers, and the pay amount is held back. After every cell is read,
 * readPay judges the amount knowing the row's pay type and period, and then the names and date
 * order are checked. applyRowValues writes only the values that are present, so an empty cell
 * leaves the draft's existing value in place.
 */
#include "core/employee_import/import_row.h"

#include "core/costing/labour_cost_calculator.h"
#include "core/employee_import/import_values.h"
#include "core/models/stored_codes.h"
#include "core/utils/date_time.h"
#include "core/utils/number_format.h"

namespace vexlow {
namespace {

using Text = EmployeeText;

// Fields kept as typed, and where the wizard holds them.
const std::map<ImportField, Text>& textFields() {
    // Built once, on first use. A field not in this map is handled as a bounded number, a pay
    // amount or a coded value in readCell.
    static const std::map<ImportField, Text> fields = {
        {ImportField::EmployeeNumber, Text::EmployeeNumber},
        {ImportField::FirstName, Text::FirstName},
        {ImportField::LastName, Text::LastName},
        {ImportField::PreferredName, Text::PreferredName},
        {ImportField::AddressLine1, Text::AddressLine1},
        {ImportField::AddressLine2, Text::AddressLine2},
        {ImportField::Town, Text::Town},
        {ImportField::County, Text::County},
        {ImportField::Postcode, Text::Postcode},
        {ImportField::Phone, Text::Phone},
        {ImportField::Email, Text::Email},
        {ImportField::JobTitle, Text::JobTitle},
        {ImportField::Department, Text::Department},
    };
    return fields;
}

// Numbers other than pay, with the most a sane row holds.
struct NumberField {
    Text text;
    // An inclusive upper bound: readNumber refuses only values above it, so a value equal to it is
    // accepted.
    double most;
    // False only for WorkingDays, so a row giving 0 working days is refused while 0 hours or 0
    // overheads are accepted.
    bool mayBeZero;
};

const std::map<ImportField, NumberField>& numberFields() {
    // Negative values never get this far, because import_values::amount refuses them before the
    // bounds are checked.
    static const std::map<ImportField, NumberField> fields = {
        {ImportField::HoursPerWeek, {Text::HoursPerWeek, 168, true}},
        {ImportField::WorkingDays, {Text::WorkingDays, 7, false}},
        {ImportField::HolidayEntitlement, {Text::HolidayEntitlement, 366, true}},
        {ImportField::EmployerPension, {Text::EmployerPension, 100, true}},
        {ImportField::UniformPpe, {Text::UniformPpe, 1'000'000, true}},
        {ImportField::Training, {Text::Training, 1'000'000, true}},
        {ImportField::Tools, {Text::Tools, 1'000'000, true}},
        {ImportField::Travel, {Text::Travel, 1'000'000, true}},
        {ImportField::OtherOverhead, {Text::OtherOverhead, 1'000'000, true}},
    };
    return fields;
}

// The most a year's pay can sensibly be, and so the most any rate can come to over a year.
constexpr double kMostAnnualPay = 10'000'000;
constexpr double kMostHourlyRate = 5'000;
constexpr double kMostDayRate = 50'000;

// A salary is paid per period, so the annual cap is shared across
// LabourCostCalculator::periodsPerYear(payPeriod). If that gives 12, the cap is 10,000,000 / 12,
// about 833,333. A type not listed here, such as a lump sum, gets the whole annual cap.
double mostPayRate(const QString& payType, const QString& payPeriod) {
    if (payType == codes::kPayHourly)
        return kMostHourlyRate;
    if (payType == codes::kPayDayRate)
        return kMostDayRate;
    if (payType == codes::kPaySalary)
        return kMostAnnualPay / LabourCostCalculator::periodsPerYear(payPeriod);
    return kMostAnnualPay;
}

// A spreadsheet export marks text that would start a formula with an apostrophe; the mark is not data.
QString withoutFormulaMark(const QString& text) {
    // Only "'=" and "'@" lose their apostrophe, so "'=SUM(A1)" becomes "=SUM(A1)" while "'Brien"
    // is kept as typed.
    if (text.startsWith(QLatin1Char('\'')) &&
        (text.startsWith(QLatin1String("'=")) || text.startsWith(QLatin1String("'@"))))
        return text.mid(1);
    return text;
}

class RowReader {
public:
    RowReader(const SheetRow& row, const ColumnMapping& mapping, bool date1904, const QDate& today)
        : m_row(row), m_mapping(mapping), m_date1904(date1904), m_today(today) {}

    // Pay is judged only after every cell is read, because the PayType or PayPeriod column may
    // come after the amount's column. The name and date checks need the whole row as well.
    ImportRowReading read() {
        for (int column = 0; column < m_mapping.columns.size(); ++column)
            readCell(m_mapping.columns.at(column), m_row.cells.value(column).trimmed());
        readPay();
        checkNames();
        checkDates();
        // Moving the result out is fine because each reader is built for a single read.
        return std::move(m_reading);
    }

private:
    ImportRowValues& values() { return m_reading.values; }

    // Each problem is prefixed with the field's label, as in "Start date: \"x\" is not a date
    // (dd/mm/yyyy)".
    void problem(ImportField field, const QString& what) {
        m_reading.problems.append(import_fields::label(field) + QStringLiteral(": ") + what);
    }

    // Records the parser's problem against the field and passes its value on. The value is nullopt
    // when the cell was refused.
    template <typename T> std::optional<T> take(ImportField field, const CellValue<T>& value) {
        if (!value.problem.isEmpty())
            problem(field, value.problem);
        return value.value;
    }

    void readCell(ImportField field, const QString& cell) {
        // An empty cell says nothing, so a stored or default value survives it. Ignored columns
        // are dropped here too.
        if (cell.isEmpty() || field == ImportField::Ignore)
            return;
        if (textFields().contains(field))
            values().texts[textFields().at(field)] = withoutFormulaMark(cell);
        else if (numberFields().contains(field))
            readNumber(field, cell);
        else if (import_fields::isPayAmount(field))
            m_payText = cell;
        else
            readCoded(field, cell);
    }

    void readCoded(ImportField field, const QString& cell) {
        switch (field) {
        case ImportField::NiNumber:
            // A refused NI number leaves texts without an entry, so a stored number is not
            // overwritten.
            if (const std::optional<QString> number = take(field, import_values::niNumber(cell)))
                values().texts[Text::NiNumber] = *number;
            break;
        case ImportField::DateOfBirth:
            // A refused date is stored as nullopt, which keeps it out of the comparisons in
            // checkDates.
            values().dateOfBirth = take(field, import_values::date(cell, m_date1904, m_today));
            break;
        case ImportField::StartDate:
            values().startDate = take(field, import_values::date(cell, m_date1904, m_today));
            break;
        case ImportField::EndDate:
            values().endDate = take(field, import_values::date(cell, m_date1904, m_today));
            break;
        case ImportField::PayType:
            values().payType = take(field, import_values::payType(cell));
            break;
        case ImportField::PayPeriod:
            values().payPeriod = take(field, import_values::payPeriod(cell));
            break;
        default:
            break;
        }
    }

    void readNumber(ImportField field, const QString& cell) {
        const NumberField& limits = numberFields().at(field);
        const std::optional<double> number = take(field, import_values::amount(cell));
        if (!number)
            return;
        // Two examples: HoursPerWeek "200" gives "200 is out of range (0 to 168)", and WorkingDays
        // "0" gives "0 is out of range (above 0 to 7)".
        if (*number > limits.most || (!limits.mayBeZero && *number == 0)) {
            problem(field, QStringLiteral("%1 is out of range (%2 to %3)")
                               .arg(cell, limits.mayBeZero ? QStringLiteral("0") : QStringLiteral("above 0"),
                                    QString::number(limits.most, 'f', 0)));
            return;
        }
        // Stored as text in its shortest decimal form, the same form the draft's fields use.
        values().texts[limits.text] = shortestDecimal(*number);
    }

    // The pay amount's column says what it is, else the row's pay type, else the meaning chosen. An empty
    // amount says nothing, not even the pay type.
    void readPay() {
        const int column = m_mapping.payColumn();
        // A negative column means no pay column is mapped.
        if (column < 0 || m_payText.isEmpty())
            return;
        const ImportField field = m_mapping.columns.at(column);
        // A dedicated column fixes the pay type, and AnnualSalary fixes the period too, overriding
        // the row's period cell. This happens even when the amount is refused below.
        if (field == ImportField::AnnualSalary) {
            values().payType = QString(codes::kPaySalary);
            values().payPeriod = QString(codes::kPeriodAnnual);
        } else if (field == ImportField::HourlyRate) {
            values().payType = QString(codes::kPayHourly);
        } else if (field == ImportField::DayRate) {
            values().payType = QString(codes::kPayDayRate);
        } else if (!values().payType && !m_mapping.maps(ImportField::PayType)) {
            values().payType = m_mapping.payMeaning;
        }
        const std::optional<double> rate = take(field, import_values::amount(m_payText));
        if (!rate)
            return;
        // An unset pay type still needs a limit, so payMeaning is used for the check without being
        // stored.
        const QString type = values().payType.value_or(m_mapping.payMeaning);
        // With no period, the annual period is assumed, so a salary without one is held to the
        // full annual cap.
        const double most = mostPayRate(type, values().payPeriod.value_or(QString(codes::kPeriodAnnual)));
        // Example: a row of type hourly with "6000" exceeds 5,000 and gives "6000 is not a
        // believable hourly rate".
        if (*rate <= 0)
            problem(field, QStringLiteral("must be more than 0"));
        else if (*rate > most)
            problem(field, QStringLiteral("%1 is not a believable %2").arg(m_payText, payWord(type)));
        else
            values().texts[Text::PayRate] = shortestDecimal(*rate);
    }

    static QString payWord(const QString& type) {
        if (type == codes::kPayHourly)
            return QStringLiteral("hourly rate");
        if (type == codes::kPayDayRate)
            return QStringLiteral("day rate");
        return QStringLiteral("salary");
    }

    // texts holds only non-empty cells, so a missing key means the name was empty or its column
    // was not mapped.
    void checkNames() {
        if (!values().texts.contains(Text::FirstName))
            problem(ImportField::FirstName, QStringLiteral("missing"));
        if (!values().texts.contains(Text::LastName))
            problem(ImportField::LastName, QStringLiteral("missing"));
    }

    // Each check runs only when both of its dates are present. An end date on the start date
    // itself is accepted.
    void checkDates() {
        const ImportRowValues& row = values();
        if (row.dateOfBirth && *row.dateOfBirth > m_today)
            problem(ImportField::DateOfBirth,
                    formatDisplayDate(*row.dateOfBirth) + QStringLiteral(" is in the future"));
        if (row.dateOfBirth && row.startDate && *row.startDate < *row.dateOfBirth)
            problem(ImportField::StartDate, formatDisplayDate(*row.startDate) +
                                                QStringLiteral(" is before the date of birth ") +
                                                formatDisplayDate(*row.dateOfBirth));
        if (row.startDate && row.endDate && *row.endDate < *row.startDate)
            problem(ImportField::EndDate, formatDisplayDate(*row.endDate) +
                                              QStringLiteral(" is before the start date ") +
                                              formatDisplayDate(*row.startDate));
    }

    // References into the caller's row and mapping. readImportRow uses the reader only as a
    // temporary, so it never outlives them.
    const SheetRow& m_row;
    const ColumnMapping& m_mapping;
    bool m_date1904;
    QDate m_today;
    QString m_payText;
    ImportRowReading m_reading;
};

} // namespace

ImportRowReading readImportRow(const SheetRow& row, const ColumnMapping& mapping, bool date1904,
                               const QDate& today) {
    // Each call builds a fresh reader, so problems never carry over from one row to the next.
    return RowReader(row, mapping, date1904, today).read();
}

// texts may also hold the NiNumber and PayRate entries written by readCoded and readPay, and these
// go to the draft through the same text slots.
void applyRowValues(EmployeeDraft& draft, const ImportRowValues& values) {
    for (const auto& [field, text] : values.texts)
        draft.text(field) = text;
    if (values.dateOfBirth)
        draft.dateOfBirth = values.dateOfBirth;
    if (values.startDate)
        draft.startDate = values.startDate;
    if (values.endDate)
        draft.lastDayOfEmployment = values.endDate;
    if (values.payType)
        draft.payType = *values.payType;
    if (values.payPeriod)
        draft.payPeriod = *values.payPeriod;
}

} // namespace vexlow

// Feeds arbitrary text to the two JSON columns as they are read back from a database: a sickness
// record's ssp_dates and a saved calculation's bonus_lines. The first byte picks the column. A stored
// text that cannot be read must be refused with a ConversionError or dropped, never crash; one that is
// read must store again as itself.
#include "core/errors.h"
#include "core/models/quick_calculation.h"
#include "core/models/sickness_record.h"
#include "core/reporting/calculator_form.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace vexlow;

void readSspDates(const QString& text) {
    Row row{{QStringLiteral("id"), qint64(1)},
            {QStringLiteral("employee_id"), qint64(1)},
            {QStringLiteral("company_id"), qint64(1)},
            {QStringLiteral("start_date"), QStringLiteral("2024-03-04T00:00:00.000Z")},
            {QStringLiteral("end_date"), QStringLiteral("2024-03-15T00:00:00.000Z")},
            {QStringLiteral("qualifying_weekdays"), QStringLiteral("1,2,3,4,5")},
            {QStringLiteral("amount"), 0.0},
            {QStringLiteral("status"), QStringLiteral("paid")},
            {QStringLiteral("calculation_basis"), QStringLiteral("standard")},
            {QStringLiteral("ssp_dates"), text}};
    try {
        const SicknessRecord record = SicknessRecord::fromMap(row);
        // The stored form is what the app writes; reading it back must give the same form.
        const QVariant stored = record.toMap().value(QStringLiteral("ssp_dates"));
        row.insert(QStringLiteral("ssp_dates"), stored);
        if (SicknessRecord::fromMap(row).toMap().value(QStringLiteral("ssp_dates")) != stored)
            std::abort();
    } catch (const ConversionError& error) {
        if (error.message().isEmpty())
            std::abort();
    }
}

void readBonusLines(const QString& text) {
    const Row row{{QStringLiteral("id"), qint64(1)},
                  {QStringLiteral("label"), QStringLiteral("Saved")},
                  {QStringLiteral("pay_type"), QStringLiteral("salary")},
                  {QStringLiteral("pay_rate"), 30000.0},
                  {QStringLiteral("pay_period"), QStringLiteral("annual")},
                  {QStringLiteral("bonus_lines"), text}};
    const CalculatorForm form = CalculatorForm::fromSaved(QuickCalculation::fromMap(row));
    // The restored lines are costed as the calculator would cost them.
    (void)form.evaluate();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] & 1)
        readBonusLines(text);
    else
        readSspDates(text);
    return 0;
}

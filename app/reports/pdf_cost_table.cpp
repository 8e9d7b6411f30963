/*
 * Prints a labour cost breakdown as a two-column table. Two constant line tables drive it, each
 * entry pairing a label with a member pointer into the breakdown and a rule for when it shows.
 * draw walks the total lines, then the excluded lines, and then adds the bold total row.
 * drawSection counts the same shown lines beforehand with the same isShown test, so the title and
 * the whole table are given page room together.
 */
#include "reports/pdf_cost_table.h"

#include "reports/pdf_elements.h"
#include "reports/pdf_fonts.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_formats.h"

#include <QFontMetricsF>

namespace vexlow::pdf_cost_table {
namespace {

// Always lines print even at 0. AboveZero lines print only when strictly positive, so a negative
// value hides them too.
enum class Shown { Always, AboveZero };

struct Line {
    const char* label;
    // A pointer to member, read as breakdown.*value, so one table serves both counting and
    // drawing.
    double LabourCostBreakdown::*value;
    Shown shown;
};

// The lines of the total, in the order they print.
constexpr Line kTotalLines[] = {
    {"Base pay before SSP", &LabourCostBreakdown::basePay, Shown::Always},
    {"Less normal pay replaced by SSP", &LabourCostBreakdown::normalPayReplacedBySsp, Shown::AboveZero},
    {"Confirmed SSP paid", &LabourCostBreakdown::sspCost, Shown::AboveZero},
    {"Overtime", &LabourCostBreakdown::overtime, Shown::AboveZero},
    {"Employer NI", &LabourCostBreakdown::employerNi, Shown::Always},
    {"Pension contribution", &LabourCostBreakdown::pension, Shown::Always},
    {"Holiday provision", &LabourCostBreakdown::holiday, Shown::Always},
    {"Bonus provision", &LabourCostBreakdown::bonuses, Shown::AboveZero},
    {"Uniform / PPE", &LabourCostBreakdown::uniformPpe, Shown::AboveZero},
    {"Training", &LabourCostBreakdown::training, Shown::AboveZero},
    {"Tools / equipment", &LabourCostBreakdown::tools, Shown::AboveZero},
    {"Recruitment", &LabourCostBreakdown::recruitment, Shown::AboveZero},
    {"Travel / mileage", &LabourCostBreakdown::travel, Shown::AboveZero},
    {"Other overheads", &LabourCostBreakdown::otherOverhead, Shown::AboveZero},
};

// Shown beside the total, never in it.
constexpr Line kExcludedLines[] = {
    {"Unpaid SSP estimate (excluded from total)", &LabourCostBreakdown::unpaidSspEstimate, Shown::AboveZero},
    {"SSP awaiting paid dates/pay history (excluded)", &LabourCostBreakdown::unmatchedSspPaid,
     Shown::AboveZero},
};

// Example: overtime of 0 is left out, while employer NI of 0 still prints as 0.
bool isShown(const Line& line, double value) {
    return line.shown == Shown::Always || value > 0;
}

// The pay that SSP replaced comes off the total, so it prints as a deduction.
double printed(const Line& line, double value) {
    // The line is matched by its member pointer, not its label. A replaced pay of 120 prints as
    // money(-120). Only the printed figure changes sign, not the breakdown.
    return line.value == &LabourCostBreakdown::normalPayReplacedBySsp ? -value : value;
}

// The lines that print for this breakdown, the total included.
int printedLineCount(const LabourCostBreakdown& breakdown) {
    // The count starts at 1 for the TOTAL TRUE COST row, which always prints.
    int count = 1;
    for (const Line& line : kTotalLines)
        count += isShown(line, breakdown.*line.value) ? 1 : 0;
    for (const Line& line : kExcludedLines)
        count += isShown(line, breakdown.*line.value) ? 1 : 0;
    return count;
}

} // namespace

void drawSection(PdfDocument& document, const QString& title, const LabourCostBreakdown& breakdown) {
    // Every line of the table is one line of text: labels are short and amounts fit their column.
    const qreal rowHeight =
        QFontMetricsF(pdfFont(9, true), document.painter().device()).height() + 2 * pdf_style::kCellPadding;
    // Because ensureSpace does nothing when the cursor is already at the page's content top, a
    // table taller than a page starts there and does not loop through new pages.
    document.ensureSpace(pdf_elements::sectionTitleHeight(document) +
                         printedLineCount(breakdown) * rowHeight);
    pdf_elements::sectionTitle(document, title);
    draw(document, breakdown);
}

void draw(PdfDocument& document, const LabourCostBreakdown& breakdown) {
    // The headers are empty. The label column is three parts wide and the right-aligned amount
    // column 1.4 parts.
    PdfTable table(document, {{QString(), 3, Qt::AlignLeft}, {QString(), 1.4, Qt::AlignRight}},
                   PdfTable::Style{9, 9, false});
    for (const Line& line : kTotalLines) {
        const double value = breakdown.*line.value;
        if (isShown(line, value))
            table.addRow({QString::fromUtf8(line.label), report_format::money(printed(line, value))});
    }
    for (const Line& line : kExcludedLines) {
        const double value = breakdown.*line.value;
        if (isShown(line, value))
            table.addRow({QString::fromUtf8(line.label), report_format::money(value)}, PdfRowFill::Plain);
    }
    // The total comes from breakdown.totalCost() and is not summed from the printed rows. Both
    // cells are bold.
    table.addRow(QList<PdfCell>{{QStringLiteral("TOTAL TRUE COST"), true},
                                {report_format::money(breakdown.totalCost()), true}},
                 PdfRowFill::LightBlueGrey);
    table.finish();
}

void drawTrueCostLine(PdfDocument& document, const LabourCostBreakdown& breakdown) {
    // Example: a costAboveBasePay formatted as 25.0 gives "True cost is 25.0% above base pay".
    pdf_elements::paragraph(document,
                            QStringLiteral("True cost is ") +
                                report_format::percent(breakdown.costAboveBasePay()) +
                                QStringLiteral("% above base pay"),
                            10, true);
}

} // namespace vexlow::pdf_cost_table

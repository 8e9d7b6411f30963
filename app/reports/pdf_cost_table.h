#pragma once

#include "core/costing/labour_cost_breakdown.h"
#include "reports/pdf_document.h"

namespace vexlow::pdf_cost_table {

// The breakdown as a two-column table of labels and amounts in pounds: the lines in their fixed order, those
// that only show when above 0 left out otherwise, the pay replaced by SSP as a negative amount, the two
// amounts kept out of the total on plain rows, and TOTAL TRUE COST in bold on light blue-grey.
void draw(PdfDocument& document, const LabourCostBreakdown& breakdown);
// A section title over the cost table, kept on one page together.
void drawSection(PdfDocument& document, const QString& title, const LabourCostBreakdown& breakdown);

// "True cost is 25.0% above base pay", in bold 10.
void drawTrueCostLine(PdfDocument& document, const LabourCostBreakdown& breakdown);

} // namespace vexlow::pdf_cost_table

/*
 * Builds the layers of stacked cost bars and their legend from the same label and colour
 * constants, so a layer and its legend entry share name and colour. Each bar adds one value to
 * each layer, in bar order.
 */
#include "shared/charts/cost_bars.h"

#include "shared/charts/chart_style.h"

namespace vexlow {
namespace {

const QString kBasePay = QStringLiteral("Base Pay");
const QString kEmployerNi = QStringLiteral("Employer NI");
const QString kPension = QStringLiteral("Pension");
const QString kHoliday = QStringLiteral("Holiday");
const QString kOverheads = QStringLiteral("Overheads");
const QString kSspPaid = QStringLiteral("SSP paid");

} // namespace

QList<BarPart> costBarParts(const QList<CostStack>& bars, bool withSsp) {
    QList<BarPart> parts{{kBasePay, chart_colours::kBasePay, {}},
                         {kEmployerNi, chart_colours::kEmployerNi, {}},
                         {kPension, chart_colours::kPension, {}},
                         {kHoliday, chart_colours::kHoliday, {}},
                         {kOverheads, chart_colours::kOverheads, {}}};
    // Appended last, so it sits at index 5 and on top of the stack; the loop writes there only
    // when it exists.
    if (withSsp)
        parts.append({kSspPaid, chart_colours::kSspPaid, {}});
    // Every layer ends with one value per bar, which is one per category of the chart. An empty
    // list gives layers with no values.
    for (const CostStack& bar : bars) {
        parts[0].values.append(bar.pay);
        parts[1].values.append(bar.employerNi);
        parts[2].values.append(bar.pension);
        parts[3].values.append(bar.holiday);
        parts[4].values.append(bar.overheads);
        if (withSsp)
            parts[5].values.append(bar.ssp);
    }
    return parts;
}

LegendItems costLegend(bool withSsp) {
    // SSP paid is listed second here, though it is the top layer of the bars.
    LegendItems items{{chart_colours::kBasePay, kBasePay}};
    if (withSsp)
        items.append({chart_colours::kSspPaid, kSspPaid});
    items.append({{chart_colours::kEmployerNi, kEmployerNi},
                  {chart_colours::kPension, kPension},
                  {chart_colours::kHoliday, kHoliday},
                  {chart_colours::kOverheads, kOverheads}});
    return items;
}

} // namespace vexlow

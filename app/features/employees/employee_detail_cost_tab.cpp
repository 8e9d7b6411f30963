/*
 * Builds the employee's cost tab. At the top are a period chooser and a note on the cost model.
 * Then come parts drawn from the LabourCostBreakdown: SSP notices, the cost table, the percentage
 * above base pay, the under-21 relief panel and the productive-hour group. The minimum wage line
 * comes last. costLines decides which cost components become table rows and in what order. The tab
 * reads everything from EmployeeDetail and keeps no state of its own, so a new period goes out
 * through periodChosen and the screen is reloaded.
 */
#include "features/employees/employee_detail_cost_tab.h"

#include "core/models/stored_codes.h"
#include "core/utils/number_format.h"
#include "features/employees/employee_detail_queries.h"
#include "features/employees/employee_minimum_wage_line.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/panels.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/productive_hour_group.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vexlow::employee_detail {
namespace {

// Stands in when the dropdown hands back an empty value, so periodChosen never receives an empty
// period.
const QString kDefaultPeriod = codes::kPeriodMonthly;

// Every paragraph wraps and carries an object name, so it can be found with findChild.
QLabel* paragraph(const QString& text, const char* name) {
    auto* label = plainLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QWidget* periodRow(const QString& period, std::function<void(const QString&)> periodChosen) {
    // The dropdown stores the period codes and shows the words. `period` picks the entry selected
    // at start.
    auto* dropdown = new VxDropdown({{codes::kPeriodWeekly, QStringLiteral("Weekly")},
                                     {codes::kPeriodFortnightly, QStringLiteral("Fortnightly")},
                                     {codes::kPeriodMonthly, QStringLiteral("Monthly")},
                                     {codes::kPeriodAnnual, QStringLiteral("Annual")}},
                                    period);
    dropdown->setObjectName(QStringLiteral("cost-period"));
    // The connection's context is the dropdown itself, so the lambda and the periodChosen it owns
    // are dropped together with the dropdown.
    QObject::connect(dropdown, &VxDropdown::valueChosen, dropdown,
                     [periodChosen = std::move(periodChosen)](const QVariant& value) {
                         const QString chosen = value.toString();
                         // An empty value becomes the monthly code; any other code passes through
                         // unchanged.
                         periodChosen(chosen.isEmpty() ? kDefaultPeriod : chosen);
                     });
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plainLabel(QStringLiteral("Show as:")));
    layout->addWidget(dropdown);
    layout->addStretch(1);
    return row;
}

QWidget* under21Panel() {
    auto* panel = new RaisedPanel;
    panel->setObjectName(QStringLiteral("under-21-panel"));
    auto* icon = new QLabel;
    icon->setPixmap(icons::tinted(icons::info(), 16, QColor(AppTheme::kAmber)));
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    // The threshold is fixed text; no figure from the breakdown feeds it.
    row->addWidget(plainLabel(QStringLiteral("Under-21 employer NI relief applies up to £50,270/year")), 1);
    panel->contentLayout()->addLayout(row);
    return panel;
}

QWidget* costAbovePanel(const LabourCostBreakdown& cost) {
    auto* panel = new RaisedPanel;
    auto* text = paragraph(costAboveBaseText(cost), "cost-above-base");
    AppTheme::setTextStyle(text, AppTheme::TextStyle::Headline);
    panel->contentLayout()->addWidget(text);
    return panel;
}

void addBreakdown(QVBoxLayout* layout, const EmployeeDetail& detail, const LabourCostBreakdown& cost) {
    // Both SSP notices sit above the table and appear only when their amount is above 0.
    if (cost.unpaidSspEstimate > 0)
        layout->addWidget(paragraph(QStringLiteral("Unpaid SSP estimate (excluded): ") +
                                        formatMoney(cost.unpaidSspEstimate) +
                                        QStringLiteral(" per selected average period"),
                                    "ssp-estimate"));
    if (cost.unmatchedSspPaid > 0)
        layout->addWidget(
            paragraph(QStringLiteral("Some older SSP payments need exact paid dates and matching "
                                     "pay history before normal pay can be replaced. Check those "
                                     "entries in Sickness & SSP."),
                      "ssp-unmatched"));
    // The table's total comes from cost.totalCost() rather than being added up from the rows that
    // costLines chose to show.
    layout->addWidget(new CostBreakdownTable(costLines(cost), cost.totalCost()));
    layout->addWidget(costAbovePanel(cost));
    // The relief panel depends only on the employee's age check, not on any figure in the
    // breakdown.
    if (detail.employee.isUnder21())
        layout->addWidget(under21Panel());
    if (detail.productiveRate)
        layout->addWidget(new ProductiveHourGroup(*detail.productiveRate, detail.productiveBasis));
}

} // namespace

// Each row carries its own visibility flag. Base pay, employer NI, pension and holiday always
// show; every other row shows only when its amount is above 0. The pay replaced by SSP is negated
// so it reads as a deduction: a normalPayReplacedBySsp of 120 gives a row of -120, and 0 gives no
// row.
QList<CostLine> costLines(const LabourCostBreakdown& cost) {
    struct Line {
        const char* label;
        double amount;
        bool shown;
    };
    const Line lines[] = {
        {"Base pay before SSP", cost.basePay, true},
        {"Normal pay replaced by SSP", -cost.normalPayReplacedBySsp, cost.normalPayReplacedBySsp > 0},
        {"Confirmed SSP paid", cost.sspCost, cost.sspCost > 0},
        {"Overtime", cost.overtime, cost.overtime > 0},
        {"Employer NI", cost.employerNi, true},
        {"Pension contribution", cost.pension, true},
        {"Holiday provision", cost.holiday, true},
        {"Bonus provision", cost.bonuses, cost.bonuses > 0},
        {"Uniform / PPE", cost.uniformPpe, cost.uniformPpe > 0},
        {"Training", cost.training, cost.training > 0},
        {"Tools / equipment", cost.tools, cost.tools > 0},
        {"Recruitment", cost.recruitment, cost.recruitment > 0},
        {"Travel / mileage", cost.travel, cost.travel > 0},
        {"Other overheads", cost.otherOverhead, cost.otherOverhead > 0},
    };
    QList<CostLine> shown;
    // Rows keep the array's order, so reordering the array reorders the table.
    for (const Line& line : lines) {
        if (line.shown)
            shown.append({QString::fromUtf8(line.label), line.amount});
    }
    return shown;
}

QString costAboveBaseText(const LabourCostBreakdown& cost) {
    // The percentage is given to one decimal: a costAboveBasePay() of 34.06 reads "True cost is
    // 34.1% above base pay".
    return QStringLiteral("True cost is ") + QString::number(cost.costAboveBasePay(), 'f', 1) +
           QStringLiteral("% above base pay");
}

CostSummaryTab::CostSummaryTab(const EmployeeDetail& detail, const QString& period,
                               std::function<void(const QString&)> periodChosen, QWidget* parent)
    : QWidget(parent) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    // Without a current record there is nothing to cost, so the tab shows only the empty state,
    // with no period chooser.
    if (!detail.currentRecord) {
        page->addWidget(
            new EmptyState(QStringLiteral("No employment record found for this company"), icons::inbox()));
        return;
    }
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(periodRow(period, std::move(periodChosen)));
    // This note appears for every employee with a current record, whether or not a cost was
    // computed.
    layout->addWidget(
        paragraph(QStringLiteral("Annual cost model including confirmed SSP for this tax year to "
                                 "date. Weekly/monthly figures are averages of that model."),
                  "cost-model-note"));
    // A current record can still lack a cost or a minimum wage result, and each part is left out
    // on its own.
    if (detail.cost)
        addBreakdown(layout, detail, *detail.cost);
    if (detail.minimumWage)
        layout->addWidget(minimumWageLine(*detail.minimumWage));
    layout->addStretch(1);
    // Everything above scrolls together vertically inside the tab.
    page->addWidget(verticalScrollPage(content));
}

} // namespace vexlow::employee_detail

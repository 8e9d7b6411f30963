/*
 * Builds the Labour tab from one ProjectLabourReportData snapshot, stacking an employee section, a
 * subcontractor section and a cost summary panel. Each section is a header with an assign button,
 * followed by either a grey line for no rows or a fixed-height table of texts formatted here. The
 * table's last column holds Edit and Remove buttons. A press is mapped back by row index into the
 * stored m_labour lists and calls the matching Actions callback, so table rows must keep the order
 * of those lists. The summary grid sets the totals at base pay, true cost and productive cost side
 * by side, and adds the quoted labour cost and the variances when a quote is set.
 */
#include "features/projects/project_labour_tab.h"

#include "core/utils/number_format.h"
#include "features/projects/row_buttons_delegate.h"
#include "shared/controls/card_list.h"
#include "shared/controls/panels.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/section_header.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Used both as each row's fixed height and in the table's overall height, so the two stay in step.
constexpr int kRowHeight = 28;
constexpr int kActionsWidth = 120;
constexpr int kAmountPixelSize = 12;

// A read-only table of texts with a last, untitled column of row buttons.
class TextTableModel final : public QAbstractTableModel {
public:
    TextTableModel(QStringList titles, QList<QStringList> rows, QObject* parent)
        : QAbstractTableModel(parent), m_titles(std::move(titles)), m_rows(std::move(rows)) {
        // The extra untitled entry makes columnCount one more than the caller's titles; that last
        // column is where the buttons are drawn.
        m_titles.append(QString());
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // Flat table: no index has children, so any valid parent gets zero rows and zero columns.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_titles.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // value() gives an empty string for the buttons column, which no row text reaches, instead
        // of indexing past the row's end.
        return m_rows.at(index.row()).value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Only horizontal display titles come from the list; everything else falls back to the
        // base class.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_titles.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    QStringList m_titles;
    QList<QStringList> m_rows;
};

// A table as tall as its rows (the tab scrolls as a whole), with "Edit" and "Remove" on every row.
QTableView* labourTable(const char* name, const QStringList& titles, const QList<QStringList>& rows,
                        QList<ColumnWidth> widths, std::function<void(int row, int button)> pressed) {
    auto* table = new QTableView;
    table->setObjectName(QLatin1String(name));
    setUpReadOnlyTable(table);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->setModel(new TextTableModel(titles, rows, table));
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->horizontalHeader()->setSectionsClickable(false);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // All rows fit with no inner scrolling. For example, a 30-pixel header, 3 rows and a 1-pixel
    // frame give 30 + 3 × 28 + 2 = 116 pixels.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + int(rows.size()) * kRowHeight +
                          2 * table->frameWidth());
    // The model appended one column, so the buttons column's index equals the title count: 8 for
    // employees, 3 for subcontractors.
    const int actionColumn = int(titles.size());
    // widths is taken by value, so adding the fixed buttons width here leaves the caller's list
    // untouched; callers pass one share per title.
    widths.append(ColumnWidth::fixed(kActionsWidth));
    new ColumnShares(table, widths);
    const QStringList buttonNames{QStringLiteral("Edit"), QStringLiteral("Remove")};
    auto* buttons = new RowButtonsDelegate(buttonNames, table);
    table->setItemDelegateForColumn(actionColumn, buttons);
    // The card list is given the buttons' rectangles within a cell of the action column, so it can
    // tell which button a press landed on.
    auto* cards = new CardList(
        table, [buttons](const QRect& cell, const QModelIndex&) { return buttons->buttonRects(cell); },
        actionColumn);
    cards->setButtonNames([buttonNames](const QModelIndex&) { return buttonNames; });
    QObject::connect(cards, &CardList::buttonPressed, table,
                     [pressed](const QModelIndex& index, int button) { pressed(index.row(), button); });
    return table;
}

QLabel* greyText(const QString& text, const char* name) {
    auto* label = plainLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("color: #666666; padding: 8px;"));
    return label;
}

QString orDash(const std::optional<QString>& text) {
    // An empty string shows the dash just as a missing one does.
    return text && !text->isEmpty() ? *text : QStringLiteral("—");
}

QString moneyOrDash(const std::optional<double>& amount) {
    return amount ? formatMoney(*amount) : QStringLiteral("—");
}

QString hoursText(double hours) {
    // The figure from hoursFigure with an "h" suffix, for example "7.5h" when hoursFigure gives
    // "7.5".
    return hoursFigure(hours) + QStringLiteral("h");
}

QWidget* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* amountLabel(double amount, const char* name, bool bold) {
    auto* label = plainLabel(formatMoney(amount));
    label->setObjectName(QLatin1String(name));
    label->setFont(AppTheme::monospaceFont(kAmountPixelSize, bold));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A dash for an amount that cannot be had (an employee without productive hours).
QLabel* amountLabel(const std::optional<double>& amount, const char* name, bool bold) {
    if (amount)
        return amountLabel(*amount, name, bold);
    // The dash gets neither the monospace font nor bold; only its alignment matches the amounts.
    auto* label = plainLabel(QStringLiteral("—"));
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* varianceLabel(const std::optional<double>& variance, const char* name) {
    QLabel* label = amountLabel(variance, name, true);
    // With no variance, the dash keeps the default colour.
    if (!variance)
        return label;
    label->setStyleSheet(
        QStringLiteral("color: %1;").arg(ProjectLabourTab::varianceColour(*variance).name()));
    return label;
}

QLabel* summaryTitle(const QString& text, bool bold) {
    auto* label = plainLabel(text);
    if (bold)
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

} // namespace

ProjectLabourTab::ProjectLabourTab(const ProjectLabourReportData& labour, Actions actions, QWidget* parent)
    : QWidget(parent), m_labour(labour), m_actions(std::move(actions)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(employeeSection());
    layout->addWidget(subcontractorSection());
    layout->addWidget(summary());
    layout->addStretch(1);
}

QColor ProjectLabourTab::varianceColour(double variance) {
    // Any side other than Over, including exactly on the quote, takes the green.
    return QColor(quoteSide(variance) == QuoteSide::Over ? AppTheme::kError : AppTheme::kGreen);
}

QWidget* ProjectLabourTab::employeeSection() {
    auto* assign = new ToolbarButton(QStringLiteral("Assign Employee"), m_actions.assignEmployee,
                                     icons::personAdd(), true);
    assign->setObjectName(QStringLiteral("assign-employee"));
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new SectionHeader(QStringLiteral("Employees"), assign));
    // With no employees, the section stops at the grey line and no table or row callback is
    // created.
    if (m_labour.employees.isEmpty()) {
        layout->addWidget(greyText(QStringLiteral("No employees assigned"), "no-employees"));
        return section;
    }
    QList<QStringList> rows;
    // Allocated hours and productive cost show a dash when unset. Actual and overtime hours and
    // both costs are always figures.
    for (const ProjectEmployeeLabour& employee : m_labour.employees)
        rows.append({employee.name(), orDash(employee.roleOnProject),
                     employee.allocatedHours ? hoursText(*employee.allocatedHours) : QStringLiteral("—"),
                     hoursText(employee.actualHours), hoursText(employee.overtimeHours),
                     formatMoney(employee.cost()), formatMoney(employee.trueCost()),
                     moneyOrDash(employee.productiveCost())});
    layout->addWidget(
        labourTable("employee-labour",
                    {QStringLiteral("Name"), QStringLiteral("Role"), QStringLiteral("Allocated"),
                     QStringLiteral("Actual"), QStringLiteral("Overtime"), QStringLiteral("Cost"),
                     QStringLiteral("True cost"), QStringLiteral("Productive cost")},
                    rows, {3, 2, 1, 1, 1, 1.2, 1.2, 1.4}, [this](int row, int button) {
                        // The row index is used directly in m_labour.employees, which works
                        // because the rows were built from that list in the same order. The
                        // reference passed on points into this tab's own copy.
                        const ProjectEmployeeLabour& employee = m_labour.employees.at(row);
                        (button == 0 ? m_actions.editEmployee : m_actions.removeEmployee)(employee);
                    }));
    return section;
}

QWidget* ProjectLabourTab::subcontractorSection() {
    auto* assign = new ToolbarButton(QStringLiteral("Assign Subcontractor"), m_actions.assignSubcontractor,
                                     icons::addBusiness(), true);
    assign->setObjectName(QStringLiteral("assign-subcontractor"));
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new SectionHeader(QStringLiteral("Subcontractors"), assign));
    if (m_labour.subcontractors.isEmpty()) {
        layout->addWidget(greyText(QStringLiteral("No subcontractors assigned"), "no-subcontractors"));
        return section;
    }
    QList<QStringList> rows;
    // Subcontractors carry one cost only, shown in the single Cost column.
    for (const ProjectSubcontractorLabour& subcontractor : m_labour.subcontractors)
        rows.append(
            {subcontractor.name, orDash(subcontractor.scopeOfWork), formatMoney(subcontractor.actualCost)});
    layout->addWidget(labourTable(
        "subcontractor-labour", {QStringLiteral("Name"), QStringLiteral("Scope"), QStringLiteral("Cost")},
        rows, {3, 3, 2}, [this](int row, int button) {
            // Same row-to-list mapping as the employee table, with button 0 for edit and any other
            // for remove.
            const ProjectSubcontractorLabour& subcontractor = m_labour.subcontractors.at(row);
            (button == 0 ? m_actions.editSubcontractor : m_actions.removeSubcontractor)(subcontractor);
        }));
    return section;
}

// Labels on the left; the amounts at base pay and, beside them, at true cost and at the cost per productive
// hour; what each one costs an hour at is said under them.
QWidget* ProjectLabourTab::summary() const {
    // Column 0 holds labels; columns 1 to 3 hold amounts at base pay, true cost and productive
    // cost.
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(4);
    int row = 0;
    auto* title = summaryTitle(QStringLiteral("COST SUMMARY"), true);
    grid->addWidget(title, row, 0);
    for (const auto& [column, text] : {std::pair{1, QStringLiteral("Base pay")},
                                       {2, QStringLiteral("True cost")},
                                       {3, QStringLiteral("Productive cost")}}) {
        auto* heading = greyText(text, "summary-heading");
        // This replaces greyText's style, keeping the grey but dropping its padding so the
        // headings sit level with the amounts.
        heading->setStyleSheet(QStringLiteral("color: #666666;"));
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(heading, row, column);
    }
    // Each call takes the next grid row and fills columns 1, 2, 3 with the amounts in the order
    // given.
    const auto line = [&](const QString& label, std::initializer_list<QLabel*> amounts, bool bold = false) {
        ++row;
        grid->addWidget(summaryTitle(label, bold), row, 0);
        int column = 0;
        for (QLabel* amount : amounts)
            grid->addWidget(amount, row, ++column);
    };
    // A divider spans all four columns on its own row.
    const auto rule = [&] { grid->addWidget(divider(), ++row, 0, 1, 4); };
    line(QStringLiteral("Employee costs:"),
         {amountLabel(m_labour.employeeTotal, "employee-total", false),
          amountLabel(m_labour.employeeTrueTotal, "employee-true-total", false),
          amountLabel(m_labour.employeeProductiveTotal, "employee-productive-total", false)});
    // The one subcontractor total fills all three columns, so each column's total includes the
    // same subcontractor amount.
    line(QStringLiteral("Subcontractor costs:"),
         {amountLabel(m_labour.subcontractorTotal, "subcontractor-total", false),
          amountLabel(m_labour.subcontractorTotal, "subcontractor-true-total", false),
          amountLabel(m_labour.subcontractorTotal, "subcontractor-productive-total", false)});
    rule();
    line(QStringLiteral("TOTAL LABOUR COST:"),
         {amountLabel(m_labour.totalLabourCost(), "total-labour-cost", true),
          amountLabel(m_labour.totalTrueLabourCost(), "true-total-labour-cost", true),
          amountLabel(m_labour.totalProductiveLabourCost(), "productive-total-labour-cost", true)},
         true);
    // The quoted rows and variances appear only when a quoted labour cost is set; the single quote
    // is repeated under each column so each total has a figure to be compared with.
    if (const std::optional<double> quoted = m_labour.project.quotedLabourCost) {
        rule();
        line(QStringLiteral("Quoted labour cost:"),
             {amountLabel(*quoted, "quoted-labour-cost", false),
              amountLabel(*quoted, "true-quoted-labour-cost", false),
              amountLabel(*quoted, "productive-quoted-labour-cost", false)});
        // Each variance is optional; a missing one shows as an uncoloured dash.
        line(QStringLiteral("Variance:"),
             {varianceLabel(m_labour.variance(), "variance"),
              varianceLabel(m_labour.trueVariance(), "true-variance"),
              varianceLabel(m_labour.productiveVariance(), "productive-variance")});
    }
    // The cost-basis text wraps across all four columns below the last row.
    auto* basis = greyText(projectLabourCostBasisNote(), "cost-basis-note");
    basis->setWordWrap(true);
    grid->addWidget(basis, ++row, 0, 1, 4);
    // Only the label column stretches, pushing the amounts to the right edge.
    grid->setColumnStretch(0, 1);
    auto* panel = new RaisedPanel(content);
    panel->setObjectName(QStringLiteral("cost-summary"));
    return panel;
}

} // namespace vexlow

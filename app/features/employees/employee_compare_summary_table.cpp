/*
 * Builds a read-only table with one row per cost component and a bold grey total row, plus a label
 * column followed by one amount column per selected entry, headed by the first word of its name.
 * The table is sized to show every row with no vertical scroll bar, and the label column gets
 * twice the width share of each amount column.
 */
#include "features/employees/employee_compare_summary_table.h"

#include "shared/charts/chart_labels.h"
#include "shared/controls/read_only_table.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace vexlow {
namespace {

constexpr int kRowHeight = 24;

// Rounded to whole pounds with no thousands separator, e.g. 1234.56 shows as "£1235".
QStandardItem* amountItem(double amount) {
    auto* item = new QStandardItem(QStringLiteral("£") + QString::number(amount, 'f', 0));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

SummaryTable::SummaryTable(const QList<CmpEntry>& selected, QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("compare-summary"));
    // Each component pairs a label with a pointer to the CmpEntry member it reads, so row r,
    // column c shows selected[c − 1].*parts[r].second.
    const QList<std::pair<QString, double CmpEntry::*>> parts{
        {QStringLiteral("Base Pay"), &CmpEntry::payPart},
        {QStringLiteral("Employer NI"), &CmpEntry::niPart},
        {QStringLiteral("Pension"), &CmpEntry::pensionPart},
        {QStringLiteral("Holiday"), &CmpEntry::holidayPart},
        {QStringLiteral("Overheads"), &CmpEntry::overheadPart}};
    const int columns = static_cast<int>(selected.size()) + 1;
    auto* model = new QStandardItemModel(static_cast<int>(parts.size()) + 1, columns, this);
    QStringList headings{QString()};
    for (const CmpEntry& entry : selected)
        headings.append(chart_labels::firstWord(entry.name));
    model->setHorizontalHeaderLabels(headings);
    for (int column = 1; column < columns; ++column)
        model->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int row = 0; row < parts.size(); ++row) {
        model->setItem(row, 0, new QStandardItem(parts[row].first));
        for (int column = 1; column < columns; ++column)
            model->setItem(row, column, amountItem(selected[column - 1].*parts[row].second));
    }
    const int totalRow = static_cast<int>(parts.size());
    model->setItem(totalRow, 0, new QStandardItem(QStringLiteral("TOTAL (annual)")));
    for (int column = 1; column < columns; ++column)
        model->setItem(totalRow, column, amountItem(selected[column - 1].total()));
    QFont bold = font();
    bold.setBold(true);
    for (int column = 0; column < columns; ++column) {
        model->item(totalRow, column)->setFont(bold);
        model->item(totalRow, column)->setBackground(QColor(0xE4, 0xE4, 0xE4));
    }
    setModel(model);
    setUpReadOnlyTable(this, true);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed height: the header, one 24-pixel row for each of the five components and the total
    // (144 pixels), and the frame on both sides.
    setFixedHeight(horizontalHeader()->sizeHint().height() + kRowHeight * (totalRow + 1) + 2 * frameWidth());
    QList<ColumnWidth> widths{2.0};
    for (int column = 1; column < columns; ++column)
        widths.append(1.0);
    new ColumnShares(this, widths);
}

} // namespace vexlow

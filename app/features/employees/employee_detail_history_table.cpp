/*
 * Builds the read-only table of an employee's pay versions at a company. HistoryTableModel serves
 * one row per record: text for each column, and IsCurrentRole to mark the current record.
 * HistoryActionsDelegate paints edit and delete buttons in the Actions column of non-current rows.
 * Its buttonRects gives tooltips and CardList clicks the same rectangles that painting uses.
 * historyTable wires up the model, both delegates, the column shares and the CardList, then sends
 * button 0 to edit and any other button to delete.
 */
#include "features/employees/employee_detail_history_table.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"
#include "shared/controls/active_badge_delegate.h"
#include "shared/controls/card_list.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/read_only_table.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace vexlow::employee_detail {
namespace {

// Matches the employment tab's default, so both show the same multiplier for a record without one.
constexpr double kDefaultOvertimeMultiplier = 1.5;
constexpr int kButtonGap = 6;
constexpr int kIconSize = 14;
// The table grows with its rows up to this many, then scrolls inside a fixed height.
constexpr int kMostVisibleRows = 10;

QString regularOvertimeText(const EmploymentRecord& record) {
    // Zero or negative overtime shows a dash. Five hours with no stored multiplier shows the 1.5
    // default.
    if (record.regularOvertimeHoursPerWeek <= 0)
        return QStringLiteral("—");
    return shortestDecimal(record.regularOvertimeHoursPerWeek) + QStringLiteral(" hrs @ ") +
           shortestDecimal(record.overtimeRateMultiplier.value_or(kDefaultOvertimeMultiplier)) +
           QStringLiteral("x");
}

QString cellText(const EmploymentRecord& record, int column) {
    switch (column) {
    case HistoryTableModel::EffectiveFrom:
        return formatDisplayDate(record.effectiveDate.date());
    case HistoryTableModel::JobTitle:
        return record.jobTitle;
    case HistoryTableModel::PayRate:
        return formatMoney(record.payRate);
    case HistoryTableModel::RegularOvertime:
        return regularOvertimeText(record);
    case HistoryTableModel::Period:
        return record.payPeriod;
    // The Actions column and any column out of range get no text; the delegate paints the buttons
    // there.
    default:
        return {};
    }
}

bool isCurrentRow(const QModelIndex& index) {
    return index.data(HistoryTableModel::IsCurrentRole).toBool();
}

void paintButton(QPainter* painter, const QRect& rect, const QIcon& icon, bool danger) {
    // The delete button is filled with the error colour and the edit button with the panel colour;
    // each gets a matching border and icon ink.
    painter->fillRect(rect, QColor(danger ? AppTheme::kError : AppTheme::kPanelFace));
    painter->setPen(QColor(danger ? AppTheme::kErrorPressed : AppTheme::kBorderGrey));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    const QColor ink = danger ? QColor(AppTheme::kWhite) : QColor(AppTheme::kSecondaryText);
    // QRect::center() rounds down, so for a button 24 pixels wide at x 0 the centre is 11 and the
    // icon starts at 5. That leaves 5 pixels on each side.
    const QRect iconRect(rect.center() - QPoint(kIconSize / 2 - 1, kIconSize / 2 - 1),
                         QSize(kIconSize, kIconSize));
    painter->drawPixmap(iconRect, icons::tinted(icon, kIconSize, ink));
}

} // namespace

HistoryTableModel::HistoryTableModel(QList<EmploymentRecord> history, QObject* parent)
    : QAbstractTableModel(parent), m_history(std::move(history)) {}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows; any valid parent has none, which keeps the model flat.
    return parent.isValid() ? 0 : int(m_history.size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Rows map one-to-one onto m_history in the order the list was given.
    const EmploymentRecord& record = m_history.at(index.row());
    if (role == Qt::DisplayRole)
        return cellText(record, index.column());
    if (role == IsCurrentRole)
        return record.isCurrent;
    return {};
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList kTitles{QStringLiteral("Pay eff. from"), QStringLiteral("Job Title"),
                                     QStringLiteral("Pay Rate"),      QStringLiteral("Regular OT"),
                                     QStringLiteral("Period"),        QStringLiteral("Actions")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // QStringList::value gives an empty string for a section past the six titles, instead of
    // failing.
    return kTitles.value(section);
}

QRect HistoryActionsDelegate::editButtonRect(const QRect& cell) {
    // The +1 nudges the button one pixel down from the cell's centred position, and kButtonGap
    // keeps it off the left edge.
    const int top = cell.center().y() - kButtonSize / 2 + 1;
    return {cell.left() + kButtonGap, top, kButtonSize, kButtonSize};
}

QRect HistoryActionsDelegate::deleteButtonRect(const QRect& cell) {
    // The delete button sits one button and one gap to the right of edit, at the same height.
    return editButtonRect(cell).translated(kButtonSize + kButtonGap, 0);
}

QList<QRect> HistoryActionsDelegate::buttonRects(const QRect& cell, const QModelIndex& index) {
    // The current row has no buttons, so clicks and tooltips over it find nothing.
    if (isCurrentRow(index))
        return {};
    return {editButtonRect(cell), deleteButtonRect(cell)};
}

void HistoryActionsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The default painting runs first, so the background and selection lie under the buttons.
    QStyledItemDelegate::paint(painter, option, index);
    if (isCurrentRow(index))
        return;
    // save and restore keep the pen and brush set by paintButton from reaching later cells.
    painter->save();
    paintButton(painter, editButtonRect(option.rect), icons::edit(), false);
    paintButton(painter, deleteButtonRect(option.rect), icons::trash(), true);
    painter->restore();
}

bool HistoryActionsDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                       const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The current row and any event other than a tooltip go to the default handling.
    if (event->type() != QEvent::ToolTip || isCurrentRow(index))
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The index CardList::buttonAt finds in buttonRects picks the name from buttonNames, so both
    // lists must stay in the same order.
    if (const std::optional<int> button = CardList::buttonAt(buttonRects(option.rect, index), event->pos()))
        QToolTip::showText(event->globalPos(), buttonNames().at(*button), view);
    else
        QToolTip::hideText();
    // Returning true marks the event handled even when the tooltip is only hidden.
    return true;
}

QStringList HistoryActionsDelegate::buttonNames() {
    return {QStringLiteral("Edit historical record"), QStringLiteral("Delete historical record")};
}

QTableView* historyTable(const QList<EmploymentRecord>& history, HistoryActionsDelegate::RowAction edit,
                         HistoryActionsDelegate::RowAction remove) {
    auto* view = new QTableView;
    view->setObjectName(QStringLiteral("history-table"));
    auto* model = new HistoryTableModel(history, view);
    view->setModel(model);
    // The Period column draws its badge from IsCurrentRole, the same role that hides the action
    // buttons.
    view->setItemDelegateForColumn(HistoryTableModel::Period,
                                   new ActiveBadgeDelegate(HistoryTableModel::IsCurrentRole, view));
    view->setItemDelegateForColumn(HistoryTableModel::Actions, new HistoryActionsDelegate(view));
    setUpReadOnlyTable(view);
    // With mouse tracking on, the view receives mouse moves even when no button is held.
    view->setMouseTracking(true);
    // Rows are the button height plus 8 pixels.
    view->verticalHeader()->setDefaultSectionSize(HistoryActionsDelegate::kButtonSize + 8);
    // The five text columns share the width in the ratio 2 : 2 : 1.5 : 1.5 : 1.5, and Actions
    // keeps a fixed width.
    new ColumnShares(view, {2, 2, 1.5, 1.5, 1.5, ColumnWidth::fixed(HistoryActionsDelegate::kColumnWidth)});
    // The CardList places buttons only in the Actions column, through the same buttonRects the
    // delegate uses.
    auto* cards = new CardList(view, &HistoryActionsDelegate::buttonRects, HistoryTableModel::Actions);
    cards->setButtonNames([](const QModelIndex&) { return HistoryActionsDelegate::buttonNames(); });
    cards->setDefaultButton(0);
    QObject::connect(
        cards, &CardList::buttonPressed, view,
        [model, edit = std::move(edit), remove = std::move(remove)](const QModelIndex& index, int button) {
            // Button 0 edits; any other index deletes the record in the pressed row.
            const EmploymentRecord record = model->recordAt(index.row());
            button == 0 ? edit(record) : remove(record);
        });
    // The height covers the header, up to kMostVisibleRows rows and the frame on both sides. With
    // 14 records only 10 rows fit, and the rest scroll.
    const int rows = int(qMin<qsizetype>(history.size(), kMostVisibleRows));
    view->setFixedHeight(view->horizontalHeader()->sizeHint().height() +
                         rows * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth());
    return view;
}

} // namespace vexlow::employee_detail

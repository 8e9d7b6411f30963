#include "features/employees/employee_detail_history_table.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"
#include "features/employees/employee_detail_rows.h"
#include "shared/controls/status_badge.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace vexlow::employee_detail {
namespace {

constexpr double kDefaultOvertimeMultiplier = 1.5;
constexpr int kButtonGap = 6;
constexpr int kIconSize = 14;
constexpr int kMostVisibleRows = 10;
constexpr int kBadgeGap = 6;

QString regularOvertimeText(const EmploymentRecord& record) {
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
    default:
        return {};
    }
}

bool isCurrentRow(const QModelIndex& index) {
    return index.data(HistoryTableModel::IsCurrentRole).toBool();
}

void paintButton(QPainter* painter, const QRect& rect, const QIcon& icon, bool danger) {
    painter->fillRect(rect, QColor(danger ? AppTheme::kError : AppTheme::kPanelFace));
    painter->setPen(QColor(danger ? AppTheme::kErrorPressed : AppTheme::kBorderGrey));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    const QColor ink = danger ? QColor(AppTheme::kWhite) : QColor(AppTheme::kSecondaryText);
    const QRect iconRect(rect.center() - QPoint(kIconSize / 2 - 1, kIconSize / 2 - 1),
                         QSize(kIconSize, kIconSize));
    painter->drawPixmap(iconRect, icons::tinted(icon, kIconSize, ink));
}

} // namespace

HistoryTableModel::HistoryTableModel(QList<EmploymentRecord> history, QObject* parent)
    : QAbstractTableModel(parent), m_history(std::move(history)) {}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_history.size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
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
    return kTitles.value(section);
}

HistoryActionsDelegate::HistoryActionsDelegate(RowAction edit, RowAction remove, QObject* parent)
    : QStyledItemDelegate(parent), m_edit(std::move(edit)), m_remove(std::move(remove)) {}

QRect HistoryActionsDelegate::editButtonRect(const QRect& cell) {
    const int top = cell.center().y() - kButtonSize / 2 + 1;
    return {cell.left() + kButtonGap, top, kButtonSize, kButtonSize};
}

QRect HistoryActionsDelegate::deleteButtonRect(const QRect& cell) {
    return editButtonRect(cell).translated(kButtonSize + kButtonGap, 0);
}

void HistoryActionsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (isCurrentRow(index))
        return;
    painter->save();
    paintButton(painter, editButtonRect(option.rect), icons::edit(), false);
    paintButton(painter, deleteButtonRect(option.rect), icons::trash(), true);
    painter->restore();
}

bool HistoryActionsDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                         const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease || isCurrentRow(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* history = qobject_cast<const HistoryTableModel*>(model);
    if (mouse->button() != Qt::LeftButton || !history)
        return false;
    const EmploymentRecord record = history->recordAt(index.row());
    if (editButtonRect(option.rect).contains(mouse->position().toPoint())) {
        m_edit(record);
        return true;
    }
    if (deleteButtonRect(option.rect).contains(mouse->position().toPoint())) {
        m_remove(record);
        return true;
    }
    return false;
}

bool HistoryActionsDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                       const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || isCurrentRow(index))
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (editButtonRect(option.rect).contains(event->pos()))
        QToolTip::showText(event->globalPos(), QStringLiteral("Edit historical record"), view);
    else if (deleteButtonRect(option.rect).contains(event->pos()))
        QToolTip::showText(event->globalPos(), QStringLiteral("Delete historical record"), view);
    else
        QToolTip::hideText();
    return true;
}

void PeriodBadgeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!isCurrentRow(index))
        return;
    StatusBadge badge(QStringLiteral("active"));
    const QSize size = badge.sizeHint();
    badge.resize(size);
    const int textWidth = option.fontMetrics.horizontalAdvance(index.data().toString());
    const QPoint at(option.rect.left() + textWidth + 2 * kBadgeGap,
                    option.rect.center().y() - size.height() / 2);
    painter->save();
    painter->translate(at);
    badge.render(painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter->restore();
}

QTableView* historyTable(const QList<EmploymentRecord>& history, HistoryActionsDelegate::RowAction edit,
                         HistoryActionsDelegate::RowAction remove) {
    auto* view = new QTableView;
    view->setObjectName(QStringLiteral("history-table"));
    view->setModel(new HistoryTableModel(history, view));
    view->setItemDelegateForColumn(HistoryTableModel::Period, new PeriodBadgeDelegate(view));
    view->setItemDelegateForColumn(HistoryTableModel::Actions,
                                   new HistoryActionsDelegate(std::move(edit), std::move(remove), view));
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::NoFocus);
    view->setAlternatingRowColors(true);
    view->setShowGrid(false);
    view->setMouseTracking(true);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->verticalHeader()->setDefaultSectionSize(HistoryActionsDelegate::kButtonSize + 8);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepColumnRatios(view, {2, 2, 1.5, 1.5, 1.5}, HistoryActionsDelegate::kColumnWidth);
    const int rows = int(qMin<qsizetype>(history.size(), kMostVisibleRows));
    view->setFixedHeight(view->horizontalHeader()->sizeHint().height() +
                         rows * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth());
    return view;
}

} // namespace vexlow::employee_detail

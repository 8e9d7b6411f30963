#pragma once

#include "core/models/employment_record.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

namespace vexlow::employee_detail {

// The pay versions of the employee at the company, one row each, greatest effective date first.
class HistoryTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { EffectiveFrom, JobTitle, PayRate, RegularOvertime, Period, Actions, ColumnCount };
    // True for the current version, which carries the "active" badge and no actions.
    static constexpr int IsCurrentRole = Qt::UserRole + 1;

    explicit HistoryTableModel(QList<EmploymentRecord> history, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const EmploymentRecord& recordAt(int row) const { return m_history.at(row); }

private:
    QList<EmploymentRecord> m_history;
};

// The edit and delete buttons of a historical row; the current row has none. The table's CardList
// answers them.
class HistoryActionsDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kColumnWidth = 64;
    static constexpr int kButtonSize = 22;

    using RowAction = std::function<void(const EmploymentRecord&)>;
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the buttons sit in a cell, and the buttons of a row in keyboard order (edit, delete).
    static QRect editButtonRect(const QRect& cell);
    static QRect deleteButtonRect(const QRect& cell);
    static QList<QRect> buttonRects(const QRect& cell, const QModelIndex& index);
    // What the buttons do, in their order.
    static QStringList buttonNames();

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

// The table of pay versions with its delegates and column ratios.
QTableView* historyTable(const QList<EmploymentRecord>& history, HistoryActionsDelegate::RowAction edit,
                         HistoryActionsDelegate::RowAction remove);

} // namespace vexlow::employee_detail

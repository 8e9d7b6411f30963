#pragma once

#include "features/employees/employee_compare_selection.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

namespace vexlow {

// The comparison's employees with their annual totals and whether each is selected.
class CompareListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { JobTitleRole = Qt::UserRole + 1, TotalRole, SelectedRole, EmployeeIdRole };

    explicit CompareListModel(QList<CmpEntry> entries, QObject* parent = nullptr);

    const QList<CmpEntry>& entries() const { return m_entries; }
    const CompareSelection& selection() const { return m_selection; }
    // The click on a row: false when it changed nothing (a sixth employee).
    bool toggle(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void selectionChanged();

private:
    QList<CmpEntry> m_entries;
    CompareSelection m_selection;
};

// A row: the tick box, the name with the job title below it in smaller grey text, and "£32.5k" on the
// right; selected rows tinted, others alternating white and light grey.
class CompareRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 44;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The list: a click or Space on a row selects or deselects its employee.
class CompareListView final : public QListView {
    Q_OBJECT

public:
    explicit CompareListView(CompareListModel* model, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CompareListModel* m_model;
};

// "£" + the total in thousands with one decimal + "k".
QString thousandsText(double amount);

} // namespace vexlow

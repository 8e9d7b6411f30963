#pragma once

#include "shared/controls/read_only_table.h"

#include <QPointer>
#include <QTableView>

namespace vexlow {

// A long list shown as a table: fixed-height rows, alternately white and grey, columns sharing the
// width, and a "View" text button in the action column. A click anywhere on a row or on its button, and
// Enter or Space on the current row (see CardList), report the row's id, read through `idRole`.
class ListTableView : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListTableView)

public:
    static constexpr int kRowHeight = 28;

    ListTableView(const QList<ColumnWidth>& columns, int actionColumn, int idRole, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // A widget over the rows area, under the header, such as a busy indicator or an empty state. The
    // view takes it and deletes the one before; null removes it.
    void setPlaceholder(QWidget* placeholder);
    QWidget* placeholder() const { return m_placeholder; }

signals:
    void rowOpened(qint64 id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ColumnShares* m_columns;
    QPointer<QWidget> m_placeholder;
};

} // namespace vexlow

/*
 * Helpers for tables that only display rows. setUpReadOnlyTable() fixes the look and turns off
 * editing, selection and focus. ColumnShares, a child of the view, watches the viewport for resize
 * events and recomputes widths in apply(). Fixed columns take their pixels first, and shared
 * columns split the rest by their shares.
 */
#include "shared/controls/read_only_table.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace vexlow {

void makeReadOnly(QAbstractItemView* view) {
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
}

void setUpReadOnlyTable(QTableView* view, bool grid) {
    makeReadOnly(view);
    view->setFocusPolicy(Qt::NoFocus);
    view->setAlternatingRowColors(true);
    view->setShowGrid(grid);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setHighlightSections(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

ColumnWidth ColumnWidth::fixed(int columnPixels) {
    // A share of 0 with nonzero pixels marks a fixed column; apply() tells the two kinds apart by
    // pixels alone.
    ColumnWidth width(0);
    width.pixels = columnPixels;
    return width;
}

ColumnShares::ColumnShares(QTableView* view, QList<ColumnWidth> columns, int remainderColumn,
                           bool atLeastTitle)
    : QObject(view), m_view(view), m_columns(std::move(columns)), m_remainderColumn(remainderColumn),
      m_atLeastTitle(atLeastTitle) {
    // Without a given remainder, the last column with 0 pixels takes it. If there is no such
    // column it stays -1, and no column absorbs the rounding.
    if (m_remainderColumn < 0) {
        for (int column = 0; column < m_columns.size(); ++column) {
            if (m_columns[column].pixels == 0)
                m_remainderColumn = column;
        }
    }
    // Sections are fixed and the last one does not stretch, so only apply() sets widths and the
    // header never resizes them itself.
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setStretchLastSection(false);
    // The filter is on the viewport because its width is the one being divided.
    m_view->viewport()->installEventFilter(this);
    apply();
}

bool ColumnShares::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

void ColumnShares::apply() {
    // Without a model there are no columns to size.
    if (!m_view->model())
        return;
    double totalShares = 0;
    int shared = m_view->viewport()->width();
    for (const ColumnWidth& column : m_columns) {
        totalShares += column.share;
        shared -= column.pixels;
    }
    // Fixed columns wider than the viewport leave zero for the shared ones, never a negative
    // amount.
    shared = qMax(0, shared);
    int used = 0;
    for (int column = 0; column < m_columns.size(); ++column) {
        if (column == m_remainderColumn)
            continue;
        int width = m_columns[column].pixels;
        if (width == 0) {
            // Example: 600 px shared, shares 1 and 2, with the second column as the remainder. The
            // first gets int(600 * 1 / 3) = 200, and the remainder gets 600 - 200 = 400.
            width = int(shared * m_columns[column].share / totalShares);
            if (m_atLeastTitle)
                width = qMax(width, m_view->horizontalHeader()->sectionSizeHint(column));
            used += width;
        }
        m_view->setColumnWidth(column, width);
    }
    if (m_remainderColumn >= 0)
        m_view->setColumnWidth(m_remainderColumn, qMax(0, shared - used));
}

} // namespace vexlow

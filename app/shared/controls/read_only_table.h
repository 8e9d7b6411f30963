#pragma once

#include <QList>
#include <QObject>

class QAbstractItemView;
class QTableView;

namespace vexlow {

// A view that only shows its rows: they can be neither edited nor selected.
void makeReadOnly(QAbstractItemView* view);

// A read-only table as the screens show one: alternating rows, no grid unless asked, no vertical
// header, titles on the left, no horizontal scroll bar and no focus (a table with row buttons takes
// focus through its CardList).
void setUpReadOnlyTable(QTableView* view, bool grid = false);

// One column's width: a share of what the fixed columns leave, or a fixed number of pixels.
struct ColumnWidth {
    // Implicit, so that a plain number in a list of widths reads as a share.
    ColumnWidth(double columnShare) : share(columnShare) {}
    static ColumnWidth fixed(int columnPixels);

    double share = 0;
    int pixels = 0;
};

// Keeps a table's columns at their widths whenever its viewport changes width. The shared columns are
// rounded down and one of them, the last unless `remainderColumn` names another, takes what rounding
// leaves, so the row fills the width exactly. With `atLeastTitle` no other shared column gets narrower
// than its title needs.
class ColumnShares final : public QObject {
public:
    ColumnShares(QTableView* view, QList<ColumnWidth> columns, int remainderColumn = -1,
                 bool atLeastTitle = false);

    // Divides the width again, for when the table's columns were rebuilt (a new model).
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* m_view;
    QList<ColumnWidth> m_columns;
    int m_remainderColumn;
    bool m_atLeastTitle;
};

} // namespace vexlow

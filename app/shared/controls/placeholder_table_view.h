#pragma once

#include <QPointer>
#include <QTableView>
#include <functional>

namespace vexlow {

// A read-only list table whose rows open something, and that can cover its rows area, under the header,
// with a widget such as a busy indicator or an empty state.
class PlaceholderTableView : public QTableView {
    Q_OBJECT

public:
    explicit PlaceholderTableView(QWidget* parent = nullptr);

    // The view takes `placeholder` and deletes the one before; null removes it.
    void setPlaceholder(QWidget* placeholder);
    QWidget* placeholder() const { return m_placeholder; }

protected:
    // Fixed-height rows (scrolling through thousands stays instant) that elide, scroll by the pixel and show
    // the pointing hand.
    void setUpOpenableRows(int rowHeight);
    // The cell's text as a text button in `column` of every row; pressing it, clicking elsewhere on the row,
    // or Enter and Space on the current row (see CardList) call `open` with an index of the row.
    void addRowButton(int column, std::function<void(const QModelIndex&)> open);
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_placeholder;
};

} // namespace vexlow

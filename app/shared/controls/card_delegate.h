#pragma once

#include <QStyledItemDelegate>

class QAbstractItemModel;
class QListView;

namespace vexlow {

// Draws each row of a list as a flat box with a grey border, optionally on alternating white and
// light grey, and leaves the box's content to the subclass. Heights follow the list's width, so
// wrapped text always fits.
class CardDelegate : public QStyledItemDelegate {
public:
    static constexpr int kPadding = 8;

    CardDelegate(QListView* view, bool alternating);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The content area of a box whose row occupies `rowRect`.
    static QRect contentRect(const QRect& rowRect);

protected:
    virtual void paintContent(QPainter* painter, const QRect& content, const QModelIndex& index) const = 0;
    virtual int contentHeight(const QModelIndex& index, int contentWidth) const = 0;

private:
    QListView* m_view;
    bool m_alternating;
};

// A list of boxes drawn by `delegate` (which the list then owns): no selection, smooth scrolling, and
// rows laid out again whenever the width changes.
QListView* cardList(QAbstractItemModel* model, CardDelegate* delegate, QListView* view);

// Lays `tab` out as a toolbar with `actions` on the left and `count` (when given) on the right, above
// `list`.
void layOutListTab(QWidget* tab, const QList<QWidget*>& actions, QWidget* count, QWidget* list);

// Height of `text` wrapped to `width` in `font`.
int wrappedHeight(const QFont& font, const QString& text, int width);

} // namespace vexlow

/*
 * Paints each list row as a bordered box and sizes it from the viewport's width, leaving the
 * inside to a subclass's paintContent and contentHeight. Helpers set up a read-only card list
 * view, measure wrapped text, and lay out a tab with a toolbar over its list.
 */
#include "shared/controls/card_delegate.h"

#include "shared/controls/read_only_table.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_theme.h"

#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kBorder = 1;

} // namespace

CardDelegate::CardDelegate(QListView* view, bool alternating)
    : QStyledItemDelegate(view), m_view(view), m_alternating(alternating) {}

void CardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    painter->save();
    // Row 0 is white; with alternating on, rows 1, 3, 5 and so on are grey.
    const bool grey = m_alternating && index.row() % 2 == 1;
    // Shrinks the box by the border so its outline is drawn inside the row's rectangle.
    const QRect box = option.rect.adjusted(0, 0, -kBorder, -kBorder);
    painter->fillRect(box, QColor(grey ? AppTheme::kAlternateRow : AppTheme::kWhite));
    painter->setPen(QColor(AppTheme::kFrameGrey));
    painter->drawRect(box);
    painter->restore();

    painter->save();
    // The clip keeps a subclass's content from spilling into the neighbouring rows.
    painter->setClipRect(option.rect);
    paintContent(painter, contentRect(option.rect), index);
    painter->restore();
}

QSize CardDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const {
    const int width = m_view->viewport()->width();
    // Content width is the viewport width less padding on both sides and one border. For a
    // 400-pixel viewport, content is 383 wide and the row is its content height plus 17.
    const int contentWidth = qMax(1, width - 2 * kPadding - kBorder);
    return {width, contentHeight(index, contentWidth) + 2 * kPadding + kBorder};
}

QRect CardDelegate::contentRect(const QRect& rowRect) {
    // Takes off the same padding and border that sizeHint allows for, so the content sits exactly
    // in the space it was measured for.
    return rowRect.adjusted(kPadding, kPadding, -kPadding - kBorder, -kPadding - kBorder);
}

QListView* cardList(QAbstractItemModel* model, CardDelegate* delegate, QListView* view) {
    // The view becomes the model's parent and deletes it.
    model->setParent(view);
    view->setModel(model);
    view->setItemDelegate(delegate);
    makeReadOnly(view);
    view->setFocusPolicy(Qt::NoFocus);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Adjust lays the rows out again on resize. Non-uniform sizes make the view ask each row for
    // its own sizeHint.
    view->setResizeMode(QListView::Adjust);
    view->setUniformItemSizes(false);
    view->setMouseTracking(true);
    return view;
}

int wrappedHeight(const QFont& font, const QString& text, int width) {
    // The very tall rectangle keeps the measured height from being cut short.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

void layOutListTab(QWidget* tab, const QList<QWidget*>& actions, QWidget* count, QWidget* list) {
    auto* toolbar = new VxToolbar(actions);
    toolbar->addStretch();
    // Added after the stretch, so the count sits at the right end of the toolbar.
    if (count)
        toolbar->addControl(count);

    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    // A stretch of 1 gives the list all the height the toolbar does not use.
    layout->addWidget(list, 1);
}

} // namespace vexlow

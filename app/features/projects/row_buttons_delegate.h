#pragma once

#include <QList>
#include <QStringList>
#include <QStyledItemDelegate>

namespace vexlow {

class WidgetStampDelegate;

// Text buttons painted side by side in every cell of a column, such as a row's "Edit" and "Remove",
// without a widget per row; a CardList over the view turns clicks and keys on them into presses.
class RowButtonsDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit RowButtonsDelegate(QStringList labels, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where the buttons sit, left to right, in `cell`.
    QList<QRect> buttonRects(const QRect& cell) const;

private:
    QStringList m_labels;
    WidgetStampDelegate* m_button;
};

} // namespace vexlow

#pragma once

#include <QStyledItemDelegate>

namespace vexlow {

// Draws a saved calculation as one line, alternately white and light grey: the label in bold over the
// description, the monthly and annual totals, the date saved and a red delete button at the right end;
// the list's CardList answers the button.
class SavedCalculationDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 48;
    static constexpr int kButtonSize = 24;

    explicit SavedCalculationDelegate(QObject* parent = nullptr);

    // Where the delete button sits in a line drawn in `itemRect`.
    static QRect deleteButtonRect(const QRect& itemRect);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace vexlow

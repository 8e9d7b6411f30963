#pragma once

#include "core/database/sqlite_connection.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <optional>

class QAbstractItemView;

namespace vexlow {

// Paints a sickness record as a card: the date range as title, the subtitle, the notes, and the edit
// and delete buttons at the right; the list's CardList answers the buttons.
class SicknessCardDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum class CardButton { Edit, Delete };
    static constexpr int kButtonSize = 24;
    static constexpr int kMaxNoteLines = 3;

    // Draws the cards of `view`, which owns it.
    explicit SicknessCardDelegate(QAbstractItemView* view);

    // The card drawn in an item of the view, and where it has its buttons.
    static QRect cardRect(const QRect& itemRect);
    static QRect buttonRect(const QRect& itemRect, CardButton button);
    // Both buttons in keyboard order: edit, delete.
    static QList<QRect> buttonRects(const QRect& itemRect);
    // What the buttons do, in their order.
    static QStringList buttonNames();
    static std::optional<CardButton> buttonAt(const QRect& itemRect, const QPoint& position);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void paintButton(QPainter* painter, const QRect& itemRect, const QModelIndex& index,
                     CardButton button) const;
    void setHovered(const QModelIndex& card, std::optional<CardButton> button);

    QAbstractItemView* m_view;
    QPersistentModelIndex m_hoveredCard;
    std::optional<CardButton> m_hoveredButton;
};

} // namespace vexlow

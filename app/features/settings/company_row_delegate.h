#pragma once

#include <QStyledItemDelegate>

namespace vexlow {

// Draws a company as a framed line (icon, name, industry, registration, "active" badge) with the text
// buttons "Current"/"Switch" and "Edit" at its right; the list's CardList answers the buttons.
class CompanyRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum class Button { Switch, Edit };

    explicit CompanyRowDelegate(QObject* parent = nullptr);

    // Where `button` sits inside a line drawn in `itemRect`, and both buttons in that order.
    static QRect buttonRect(const QRect& itemRect, Button button);
    static QList<QRect> buttonRects(const QRect& itemRect);
    // What the buttons of the company at `index` say, in their order.
    static QStringList buttonNames(const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintFrame(QPainter* painter, const QRect& rect, bool active) const;
    void paintTexts(QPainter* painter, const QRect& rect, const QModelIndex& index) const;
    void paintButtons(QPainter* painter, const QRect& rect, bool active) const;
};

} // namespace vexlow

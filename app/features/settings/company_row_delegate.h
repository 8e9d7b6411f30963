#pragma once

#include <QStyledItemDelegate>

namespace vexlow {

// Draws a company as a framed line (icon, name, industry, registration, "active" badge) with the text
// buttons "Current"/"Switch" and "Edit" at its right, and reports clicks on those buttons.
class CompanyRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum class Button { Switch, Edit };

    explicit CompanyRowDelegate(QObject* parent = nullptr);

    // Where `button` sits inside a line drawn in `itemRect`.
    static QRect buttonRect(const QRect& itemRect, Button button);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void switchRequested(int row);
    void editRequested(int row);

private:
    void paintFrame(QPainter* painter, const QRect& rect, bool active) const;
    void paintTexts(QPainter* painter, const QRect& rect, const QModelIndex& index) const;
    void paintButtons(QPainter* painter, const QRect& rect, bool active) const;
};

} // namespace vexlow

#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>

namespace vexlow {

// A cell's background (white, alternate grey or selected) without its text, for delegates that draw
// their own content.
void paintCellBackground(QPainter* painter, QStyleOptionViewItem option);

// Draws a control in every cell of a column without creating one widget per row: a single hidden
// stamp widget is set to the cell's text, rendered once into a picture, and the picture is reused.
class WidgetStampDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Sets the stamp to show a cell's text.
    using Prepare = std::function<void(const QString& text)>;

    WidgetStampDelegate(std::unique_ptr<QWidget> stamp, Prepare prepare, Qt::Alignment alignment,
                        QObject* parent = nullptr);
    ~WidgetStampDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The stamp showing `text`, drawn for a device pixel ratio, made once and kept.
    QPixmap picture(const QString& text, qreal ratio) const;

private:
    std::unique_ptr<QWidget> m_stamp;
    Prepare m_prepare;
    Qt::Alignment m_alignment;
    mutable QHash<QString, QPixmap> m_pictures;
};

// The cell's status text ("active", "inactive") as a StatusBadge.
WidgetStampDelegate* statusBadgeDelegate(QObject* parent);
// The cell's text as a text button, such as a row's "View"; the view handles the click.
WidgetStampDelegate* textButtonDelegate(QObject* parent);

} // namespace vexlow

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace vexlow {

// The under-21 or apprentice marker of a row, centred in its cell.
class IndicatorDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kIconSize = 16;

    explicit IndicatorDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QPixmap pixmapFor(int indicator, qreal ratio) const;

    QIcon m_under21;
    QIcon m_apprentice;
};

} // namespace vexlow

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace vexlow {

// The under-21 or apprentice marker of a row and its minimum wage warning (red when below today, amber when
// below at the next change), side by side and centred in the cell.
class IndicatorDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kIconSize = 16;
    static constexpr int kIconGap = 2;

    explicit IndicatorDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QPixmap pixmapFor(int indicator, qreal ratio) const;
    QPixmap warningFor(int level, qreal ratio) const;

    QIcon m_under21;
    QIcon m_apprentice;
    QIcon m_warning;
};

} // namespace vexlow

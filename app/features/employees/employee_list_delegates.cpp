/*
 * Paints the indicator column of the employee list. For each cell it draws the normal background,
 * then up to two icons side by side: the under-21 or apprentice marker and the minimum wage
 * warning. Both are read as integers from the model's IndicatorRole and MinimumWageRole. A kind
 * with no icon gives a null pixmap and is skipped, so the remaining icons are centred as one
 * group.
 */
#include "features/employees/employee_list_delegates.h"

#include "features/employees/employee_list_model.h"
#include "shared/controls/widget_stamp_delegate.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QPainter>

namespace vexlow {

IndicatorDelegate::IndicatorDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_under21(icons::info()), m_apprentice(icons::graduationCap()),
      m_warning(icons::warningOutline()) {}

void IndicatorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    paintCellBackground(painter, cell);
    // Icons are rendered at the icon size times this ratio and then tagged with it, so they stay
    // sharp on dense screens: at ratio 2, a 16-pixel icon is drawn from 32 real pixels.
    const qreal ratio = painter->device()->devicePixelRatioF();
    QList<QPixmap> pixmaps;
    for (const QPixmap& pixmap : {pixmapFor(index.data(EmployeeListModel::IndicatorRole).toInt(), ratio),
                                  warningFor(index.data(EmployeeListModel::MinimumWageRole).toInt(), ratio)})
        if (!pixmap.isNull())
            pixmaps.append(pixmap);
    if (pixmaps.isEmpty())
        return;
    // The width of the whole group: two icons give 2*(16+2)-2 = 34 pixels and one gives 16, so the
    // group is centred as a unit.
    const int width = static_cast<int>(pixmaps.size()) * (kIconSize + kIconGap) - kIconGap;
    QRect target = QStyle::alignedRect(cell.direction, Qt::AlignCenter, QSize(width, kIconSize), cell.rect);
    // The centred box is narrowed to one icon, then moved right by size plus gap for each icon
    // drawn.
    target.setWidth(kIconSize);
    for (const QPixmap& pixmap : pixmaps) {
        painter->drawPixmap(target, pixmap);
        target.translate(kIconSize + kIconGap, 0);
    }
}

QPixmap IndicatorDelegate::warningFor(int level, qreal ratio) const {
    const auto flag = static_cast<MinimumWageFlag::Level>(level);
    if (flag == MinimumWageFlag::Level::None)
        return {};
    // BelowToday is tinted with the error colour; any other level except None is tinted amber.
    QPixmap pixmap = icons::tinted(
        m_warning, qRound(kIconSize * ratio),
        QColor(flag == MinimumWageFlag::Level::BelowToday ? AppTheme::kError : AppTheme::kAmber));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// Amber information sign for under 21, blue graduation cap for an apprentice, nothing otherwise.
QPixmap IndicatorDelegate::pixmapFor(int indicator, qreal ratio) const {
    const int size = qRound(kIconSize * ratio);
    QPixmap pixmap;
    // A value outside the enum matches no case and leaves the pixmap null; setting its ratio still
    // returns a null pixmap, which paint drops.
    switch (static_cast<EmployeeListModel::Indicator>(indicator)) {
    case EmployeeListModel::Indicator::Under21:
        pixmap = icons::tinted(m_under21, size, QColor(AppTheme::kAmber));
        break;
    case EmployeeListModel::Indicator::Apprentice:
        pixmap = icons::tinted(m_apprentice, size, QColor(AppTheme::kBrandBlue));
        break;
    case EmployeeListModel::Indicator::None:
        return {};
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace vexlow

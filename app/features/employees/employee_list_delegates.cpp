#include "features/employees/employee_list_delegates.h"

#include "features/employees/employee_list_model.h"
#include "shared/controls/widget_stamp_delegate.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QPainter>

namespace vexlow {

IndicatorDelegate::IndicatorDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_under21(icons::info()), m_apprentice(icons::graduationCap()) {}

void IndicatorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    paintCellBackground(painter, cell);
    const QPixmap pixmap = pixmapFor(index.data(EmployeeListModel::IndicatorRole).toInt(),
                                     painter->device()->devicePixelRatioF());
    if (pixmap.isNull())
        return;
    const QRect target =
        QStyle::alignedRect(cell.direction, Qt::AlignCenter, QSize(kIconSize, kIconSize), cell.rect);
    painter->drawPixmap(target, pixmap);
}

// Amber information sign for under 21, blue graduation cap for an apprentice, nothing otherwise.
QPixmap IndicatorDelegate::pixmapFor(int indicator, qreal ratio) const {
    const int size = qRound(kIconSize * ratio);
    QPixmap pixmap;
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

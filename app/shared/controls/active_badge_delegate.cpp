/*
 * Draws a cell as usual and then, on the row the model marks current, paints an "active" badge
 * just after the cell's text.
 */
#include "shared/controls/active_badge_delegate.h"

#include "shared/controls/status_badge.h"

#include <QPainter>

namespace vexlow {
namespace {

constexpr int kTextPadding = 4; // the cell's own margin before its text
constexpr int kBadgeGap = 8;

} // namespace

ActiveBadgeDelegate::ActiveBadgeDelegate(int currentRole, QObject* parent)
    : QStyledItemDelegate(parent), m_currentRole(currentRole) {}

void ActiveBadgeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(m_currentRole).toBool())
        return;
    // Measured with the cell's font: a cell at left 0 with text 60 pixels wide gets its badge at x
    // = 4 + 60 + 8 = 72, centred vertically.
    const int textWidth = option.fontMetrics.horizontalAdvance(index.data().toString());
    paintStatusBadge(painter,
                     QPoint(option.rect.left() + kTextPadding + textWidth + kBadgeGap,
                            option.rect.top() + (option.rect.height() - statusBadgeHeight()) / 2),
                     QStringLiteral("active"));
}

} // namespace vexlow
